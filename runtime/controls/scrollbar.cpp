#include "runtime/controls/scrollbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>

#include "runtime/events/application.h"
#include "runtime/language/errors.h"

namespace rt {
namespace {

constexpr int kMax = 32767;

// The application's style, but with the scroll box never narrower than an arrow: over the
// standard range with steps of 1 the box is at its smallest, and the style's own minimum is
// a sliver.
class SquareBoxStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarSliderMin)
            return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* squareBoxStyle()
{
    static QPointer<QProxyStyle> style;
    if (!style) {
        style = new SquareBoxStyle(newClassicStyle());
        style->setParent(qApp);
    }
    return style;
}

// Qt's own bar steps back on Right and forward on Left.
class Bar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right: triggerAction(SliderSingleStepAdd); break;
        default: QScrollBar::keyPressEvent(event);
        }
    }
};

} // namespace

ScrollBar::ScrollBar(Container& parent, const QString& name, int index, Qt::Orientation orientation)
    : Control(parent, name, index)
{
    auto* w = new Bar(orientation, parent.clientWidget());
    w->setRange(0, kMax);
    w->setPageStep(1);
    w->setFocusPolicy(Qt::StrongFocus); // a bar takes the focus, as SetFocus asks
    w->setStyle(squareBoxStyle());
    // What the widget shows is the Value: the learner's scrolling overtakes one held back.
    QObject::connect(w, &QScrollBar::valueChanged, [this](int value) { value_ = value; });
    setWidget(w);
}

void ScrollBar::setValue(int value)
{
    if (value < 0 || value > kMax)
        raise(ErrorNumber::InvalidPropertyValue);
    value_ = value;
    // The widget would paint its new box with the next repaint of anything in the window.
    if (!holdBackWhileHandlerRuns())
        showPending();
}

void ScrollBar::showPending()
{
    Control::showPending();
    if (auto* w = static_cast<QScrollBar*>(widget()))
        w->setValue(value_);
}

} // namespace rt
