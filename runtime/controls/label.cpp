#include "runtime/controls/label.h"

#include <QLabel>

#include "runtime/controls/caption_style.h"
#include "runtime/controls/click_widget.h"

namespace rt {
namespace {

class LabelWidget : public ClickOnRelease<QLabel> {
public:
    LabelWidget(QWidget* parent, Control* owner) : ClickOnRelease(parent, owner)
    {
        setStyle(captionStyle());
        setAutoFillBackground(true);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTextFormat(Qt::PlainText);
    }
};

} // namespace

Label::Label(Container& parent, const QString& name, int index) : CaptionedControl(parent, name, index)
{
    setWidget(new LabelWidget(parent.clientWidget(), this), Layer::Graphical);
}

void Label::applyCaption()
{
    if (auto* w = static_cast<QLabel*>(widget()))
        w->setText(Caption());
}

} // namespace rt
