#include "runtime/controls/buttons.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "runtime/language/errors.h"

namespace rt {
namespace {

// A push button that reports its clicks to the runtime. `toggles` is false for buttons whose
// checked state only the runtime sets (graphical option buttons).
class PushButtonWidget : public QPushButton {
public:
    PushButtonWidget(QWidget* parent, bool checkable, bool toggles) : QPushButton(parent), toggles_(toggles)
    {
        setCheckable(checkable);
        setAutoFillBackground(true);
    }
    bool flatLook = false;

protected:
    bool hitButton(const QPoint& pixel) const override { return rect().contains(pixel); }
    void nextCheckState() override
    {
        if (toggles_)
            QPushButton::nextCheckState();
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (!flatLook) {
            QPushButton::paintEvent(event);
            return;
        }
        // Flat appearance: the face in the back colour inside a single dark line.
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }

private:
    bool toggles_;
};

// A mark with its caption. Qt's own take a click only on those two, ours in their whole area.
template <typename Base>
class MarkWidget : public Base {
public:
    explicit MarkWidget(QWidget* parent) : Base(parent) { this->setAutoFillBackground(true); }

protected:
    bool hitButton(const QPoint& pixel) const override { return this->rect().contains(pixel); }
};

class RadioWidget : public MarkWidget<QRadioButton> {
public:
    explicit RadioWidget(QWidget* parent) : MarkWidget(parent) { setAutoExclusive(false); }

protected:
    // The runtime decides what a click selects.
    void nextCheckState() override {}
};

// Our Japanese font runs a little wider than the one the lessons were laid out in: a
// standard option button or check box is drawn as wide as its caption needs, as far as its
// container allows, rather than cutting the caption off. Its Width stays as set.
void fitCaption(Control& c, int style)
{
    QWidget* w = c.widget();
    if (!w || style == vbButtonGraphical || !w->parentWidget())
        return;
    const int needed = w->sizeHint().width();
    const int room = w->parentWidget()->width() - w->x();
    if (needed > w->width() && room > w->width())
        w->resize(std::min(needed, room), w->height());
}

} // namespace

// --- CommandButton -----------------------------------------------------------------------

CommandButton::CommandButton(Container& parent, const QString& name, int index, int style)
    : CaptionedControl(parent, name, index), style_(style)
{
    auto* w = new PushButtonWidget(parent.clientWidget(), false, false);
    QObject::connect(w, &QPushButton::clicked, [this] { raiseClick(); });
    setWidget(w);
}

void CommandButton::setAppearance(int appearance)
{
    appearance_ = appearance;
    if (auto* w = static_cast<PushButtonWidget*>(widget())) {
        w->flatLook = appearance == vbFlat;
        w->update();
    }
}

void CommandButton::applyCaption()
{
    if (auto* w = static_cast<QPushButton*>(widget()))
        w->setText(Caption());
}

// --- OptionButton ------------------------------------------------------------------------

OptionButton::OptionButton(Container& parent, const QString& name, int index, int style)
    : CaptionedControl(parent, name, index), style_(style)
{
    QAbstractButton* w = nullptr;
    if (style == vbButtonGraphical)
        w = new PushButtonWidget(parent.clientWidget(), true, false);
    else
        w = new RadioWidget(parent.clientWidget());
    QObject::connect(w, &QAbstractButton::clicked, [this] { learnerClicked(); });
    setWidget(w);
}

void OptionButton::show(bool on)
{
    if (auto* w = static_cast<QAbstractButton*>(widget()))
        w->setChecked(on);
}

void OptionButton::setValue(bool on)
{
    if (!on) {
        value_ = false;
        show(false);
        return;
    }
    const bool wasSelected = value_;
    for (Control* c : Parent().controls())
        if (auto* other = dynamic_cast<OptionButton*>(c); other && other != this && other->value_) {
            other->value_ = false;
            other->show(false);
        }
    value_ = true;
    show(true);
    if (!wasSelected)
        raiseClick();
}

void OptionButton::learnerClicked() { setValue(true); }

void OptionButton::applyGeometry()
{
    Control::applyGeometry();
    fitCaption(*this, style_);
}

void OptionButton::applyCaption()
{
    if (auto* w = static_cast<QAbstractButton*>(widget()))
        w->setText(Caption());
    applyGeometry();
}

// --- CheckBox ----------------------------------------------------------------------------

CheckBox::CheckBox(Container& parent, const QString& name, int index, int style)
    : CaptionedControl(parent, name, index), style_(style)
{
    QAbstractButton* w = nullptr;
    if (style == vbButtonGraphical) {
        w = new PushButtonWidget(parent.clientWidget(), true, true);
    } else {
        w = new MarkWidget<QCheckBox>(parent.clientWidget());
    }
    QObject::connect(w, &QAbstractButton::clicked, [this](bool checked) { learnerToggled(checked); });
    setWidget(w);
}

void CheckBox::show()
{
    if (auto* w = static_cast<QAbstractButton*>(widget()))
        w->setChecked(value_ != vbUnchecked);
}

void CheckBox::setValue(int value)
{
    if (value < vbUnchecked || value > vbGrayed)
        raise(ErrorNumber::InvalidPropertyValue);
    const bool changed = value != value_;
    value_ = value;
    show();
    if (changed)
        raiseClick();
}

void CheckBox::learnerToggled(bool checked)
{
    value_ = checked ? vbChecked : vbUnchecked;
    raiseClick();
}

void CheckBox::applyCaption()
{
    if (auto* w = static_cast<QAbstractButton*>(widget()))
        w->setText(Caption());
    applyGeometry();
}

void CheckBox::applyGeometry()
{
    Control::applyGeometry();
    fitCaption(*this, style_);
}

} // namespace rt
