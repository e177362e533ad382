#pragma once
// A label: a caption on an opaque back colour, word-wrapped within its width.
#include <optional>

#include "runtime/controls/control.h"
#include "runtime/services/link.h"

namespace rt {

class Label : public CaptionedControl, public Link {
public:
    Label(Container& parent, const QString& name, int index = -1);

    // The caption is fitted into the first `width` units of the label, as a control in front
    // covers the rest; none: into the whole label. The label's place and size stay as they are.
    void setCaptionRoom(std::optional<float> width);

    void applyGeometry() override;
    void convertPlace(const QTransform& oldToNew) override;

protected:
    void applyCaption() override;
    Contents linkContents() const override { return Caption(); }
    void setLinkContents(const Contents& contents) override { setCaption(std::get<QString>(contents)); }

private:
    std::optional<float> captionRoom_;
};

} // namespace rt
