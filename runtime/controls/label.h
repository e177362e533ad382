#pragma once
// A label: a caption on an opaque back colour, word-wrapped within its width.
#include "runtime/controls/control.h"

namespace rt {

class Label : public CaptionedControl {
public:
    Label(Container& parent, const QString& name, int index = -1);

protected:
    void applyCaption() override;
};

} // namespace rt
