#include "runtime/controls/scrollbar.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

#include "runtime/language/errors.h"

namespace rt {
namespace {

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
        style = new SquareBoxStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

} // namespace

ScrollBar::ScrollBar(Container& parent, const QString& name, int index, Qt::Orientation orientation)
    : Control(parent, name, index)
{
    auto* w = new QScrollBar(orientation, parent.clientWidget());
    w->setRange(min_, max_);
    w->setPageStep(1);
    w->setFocusPolicy(Qt::StrongFocus); // a bar takes the focus, as SetFocus asks
    w->setStyle(squareBoxStyle());
    QObject::connect(w, &QScrollBar::valueChanged, [this](int v) {
        if (!settingValue_)
            learnerScrolled(v);
    });
    setWidget(w);
}

void ScrollBar::setValue(int value)
{
    if (value < min_ || value > max_)
        raise(ErrorNumber::InvalidPropertyValue);
    value_ = value;
    // The widget would paint its new box with the next repaint of anything in the window.
    if (holdBackWhileHandlerRuns())
        valuePending_ = true;
    else
        applyValue();
}

void ScrollBar::learnerScrolled(int value)
{
    // The widget already shows what the learner did; a value held back is overtaken by it.
    value_ = value;
    valuePending_ = false;
}

void ScrollBar::showPending()
{
    Control::showPending();
    if (!valuePending_)
        return;
    valuePending_ = false;
    applyValue();
}

void ScrollBar::applyValue()
{
    auto* w = static_cast<QScrollBar*>(widget());
    if (!w)
        return;
    settingValue_ = true;
    w->setValue(value_);
    settingValue_ = false;
}

} // namespace rt
