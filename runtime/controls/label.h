#pragma once
// A label: a caption on an opaque back colour, word-wrapped within its width.
#include "runtime/controls/control.h"
#include "runtime/services/link.h"

namespace rt {

class Label : public CaptionedControl, public Link {
public:
    Label(Container& parent, const QString& name, int index = -1);

protected:
    void applyCaption() override;
    Contents linkContents() const override { return Caption(); }
    void setLinkContents(const Contents& contents) override { setCaption(std::get<QString>(contents)); }
};

} // namespace rt
