#pragma once
// An unsorted list box with a single selection. Click comes when the learner chooses an item.
#include "runtime/controls/list_control.h"

namespace rt {

class ListBox : public FilledList {
public:
    ListBox(Container& parent, const QString& name, int index = -1);
};

} // namespace rt
