#pragma once
// A drive list box: a drop-down of this machine's drives, at first on the one that holds the
// program's current folder. It has a height of its own and no Click.
#include "runtime/controls/list_control.h"

namespace rt {

class DropDown;

class DriveListBox : public ListControl {
public:
    DriveListBox(Container& parent, const QString& name, int index = -1);

    // Reads the drives again and repaints at once. The chosen drive stays, if it is still there.
    void Refresh() override;

private:
    void read();

    DropDown* dropDown_;
};

} // namespace rt
