#include "runtime/controls/buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "runtime/controls/caption_style.h"
#include "runtime/language/errors.h"

namespace rt {
namespace {

// Hears of a key before the widget does; true if it dealt with it.
using KeyHandler = std::function<bool(int key)>;

template <typename Base>
class ButtonWidget : public Base {
public:
    ButtonWidget(QWidget* parent, KeyHandler keyHandler) : Base(parent), keyHandler_(std::move(keyHandler))
    {
        this->setStyle(captionStyle());
        this->setAutoFillBackground(true);
    }

protected:
    // Qt's own take a click only on mark and caption.
    bool hitButton(const QPoint& pixel) const override { return this->rect().contains(pixel); }
    // The control decides what a click does to the mark.
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!keyHandler_ || !keyHandler_(event->key()))
            Base::keyPressEvent(event);
    }

private:
    KeyHandler keyHandler_;
};

class CommandWidget : public ButtonWidget<QPushButton> {
public:
    using ButtonWidget::ButtonWidget;

protected:
    // The flat appearance is the face in the back colour inside a single dark line.
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!isFlat())
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The widget of an option button or a check box. `activate` is the learner's click, or a screen
// reader's, which toggles the widget instead and so leaves it at odds with `marked`.
template <typename Standard>
QAbstractButton* markWidget(const Button& owner, std::function<bool()> marked, std::function<void()> activate,
                            KeyHandler keyHandler = {})
{
    QWidget* parent = owner.Parent().clientWidget();
    QAbstractButton* w = nullptr;
    if (owner.Style() == vbButtonGraphical)
        w = new ButtonWidget<QPushButton>(parent, std::move(keyHandler));
    else
        w = new ButtonWidget<Standard>(parent, std::move(keyHandler));
    w->setCheckable(true);
    QObject::connect(w, &QAbstractButton::clicked, activate);
    QObject::connect(w, &QAbstractButton::toggled, [marked, activate](bool checked) {
        if (checked != marked())
            activate();
    });
    return w;
}

} // namespace

Button::Button(Container& parent, const QString& name, int index, int style)
    : CaptionedControl(parent, name, index), style_(style)
{
}

QAbstractButton& Button::button() const { return *static_cast<QAbstractButton*>(widget()); }

void Button::applyCaption()
{
    button().setText(Caption());
    // A button without a name would be read out by the caption of its frame.
    button().setAccessibleName(Caption().isEmpty() ? u"空欄"_s : QString());
}

// --- CommandButton -----------------------------------------------------------------------

CommandButton::CommandButton(Container& parent, const QString& name, int index, int style)
    : Button(parent, name, index, style)
{
    auto* w = new CommandWidget(parent.clientWidget(), [this](int key) {
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter)
            button().click();
        return enter;
    });
    QObject::connect(w, &QPushButton::clicked, [this] { raiseClick(); });
    setWidget(w);
}

void CommandButton::setAppearance(int appearance)
{
    if (appearance != vbFlat && appearance != vb3D)
        raise(ErrorNumber::InvalidPropertyValue);
    appearance_ = appearance;
    static_cast<QPushButton&>(button()).setFlat(appearance == vbFlat);
}

// --- OptionButton ------------------------------------------------------------------------

OptionButton::OptionButton(Container& parent, const QString& name, int index, int style)
    : Button(parent, name, index, style)
{
    const auto arrowKeys = [this](int key) {
        const bool next = key == Qt::Key_Down || key == Qt::Key_Right;
        const bool previous = key == Qt::Key_Up || key == Qt::Key_Left;
        if (next || previous)
            selectNeighbour(next);
        return next || previous;
    };
    // A learner's click raises Click on the selected button too, where Value true from code raises nothing.
    const auto clicked = [this] {
        if (!value_)
            return setValue(true);
        showGroup(); // a screen reader's toggle has cleared the mark
        raiseClick();
    };
    QAbstractButton* w = markWidget<QRadioButton>(
        *this, [this] { return value_; }, clicked, arrowKeys);
    // Only an auto-exclusive button is an option button to a screen reader. Alone in a group that
    // is not exclusive, it leaves the excluding to setValue all the same.
    w->setAutoExclusive(true);
    auto* alone = new QButtonGroup(w);
    alone->setExclusive(false);
    alone->addButton(w);
    setWidget(w);
    showGroup();
}

std::vector<OptionButton*> OptionButton::group() const
{
    std::vector<OptionButton*> options;
    for (Control* control : Parent().controls())
        if (auto* option = dynamic_cast<OptionButton*>(control))
            options.push_back(option);
    return options;
}

void OptionButton::setValue(bool on)
{
    const bool newlySelected = on && !value_;
    if (newlySelected)
        for (OptionButton* option : group())
            option->value_ = false;
    value_ = on;
    showGroup();
    if (newlySelected)
        raiseClick();
}

void OptionButton::showGroup()
{
    const std::vector<OptionButton*> options = group();
    const auto selected = std::ranges::find_if(options, &OptionButton::value_);
    const OptionButton* tabStop = selected != options.end() ? *selected : options.front();
    for (OptionButton* option : options) {
        option->button().setChecked(option->value_);
        option->button().setFocusPolicy(option == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void OptionButton::selectNeighbour(bool next)
{
    std::vector<OptionButton*> options = group();
    if (!next)
        std::ranges::reverse(options);
    std::ranges::rotate(options, std::ranges::find(options, this) + 1);
    const auto neighbour = std::ranges::find_if(
        options, [](const OptionButton* option) { return option->Enabled() && option->Visible(); });
    if (neighbour == options.end())
        return;
    (*neighbour)->button().setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    (*neighbour)->setValue(true);
}

// --- CheckBox ----------------------------------------------------------------------------

CheckBox::CheckBox(Container& parent, const QString& name, int index, int style) : Button(parent, name, index, style)
{
    setWidget(markWidget<QCheckBox>(
        *this, [this] { return value_ != vbUnchecked; },
        [this] { setValue(value_ == vbUnchecked ? vbChecked : vbUnchecked); }));
}

void CheckBox::setValue(int value)
{
    if (value < vbUnchecked || value > vbGrayed)
        raise(ErrorNumber::InvalidPropertyValue);
    const bool changed = value != value_;
    value_ = value;
    button().setChecked(value != vbUnchecked);
    if (changed)
        raiseClick();
}

} // namespace rt
