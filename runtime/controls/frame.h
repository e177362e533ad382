#pragma once
// A frame: a captioned box that is also a container; the controls in it are placed in twips
// from its corner. Click comes from a click on the frame itself, not on a control in it.
#include "runtime/controls/control.h"

namespace rt {

class Frame : public CaptionedControl, public Container {
public:
    Frame(Container& parent, const QString& name, int index = -1);
    QWidget* clientWidget() override { return widget(); }
    QPointF toPixels(QPointF twips) const override;
    QPointF toUnits(QPointF pixels) const override;

protected:
    void applyCaption() override;
};

} // namespace rt
