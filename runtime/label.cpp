/*
 * Shows a caption as wrapped text from the top left corner of a widget, which turns a mouse press
 * and release over it into its owner's click.
 */
#include "label.h"

#include <QLabel>
#include <QMouseEvent>

namespace rt {
namespace {

class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, Control* owner) : QLabel(parent), owner_(owner)
    {
        setAutoFillBackground(true);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Left to itself QLabel guesses the format, and a caption that looks like HTML would lose
        // its tags.
        setTextFormat(Qt::PlainText);
    }

protected:
    // A label takes its own presses: they are not the form's.
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Both halves must happen here: a press let go outside the label raises nothing, and the
        // flag is cleared either way.
        const bool click = pressed_ && rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click)
            owner_->raiseClick();
    }

private:
    Control* owner_;
    bool pressed_ = false;
};

} // namespace

Label::Label(Container& parent, const QString& name, int index) : CaptionedControl(parent, name, index)
{
    setWidget(new LabelWidget(parent.clientWidget(), this));
}

void Label::applyCaption()
{
    if (auto* w = static_cast<QLabel*>(widget()))
        w->setText(Caption());
}

} // namespace rt
