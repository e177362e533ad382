#include "scrollbar.h"

#include <QScrollBar>

#include "errors.h"

namespace rt {

ScrollBar::ScrollBar(Container& parent, const QString& name, int index, Qt::Orientation orientation)
    : Control(parent, name, index)
{
    auto* w = new QScrollBar(orientation, parent.clientWidget());
    w->setRange(min_, max_);
    w->setSingleStep(smallChange_);
    w->setPageStep(largeChange_);
    w->setFocusPolicy(Qt::StrongFocus);  // a bar takes the focus, as SetFocus asks
    QObject::connect(w, &QScrollBar::valueChanged, [this](int v) {
        if (!settingValue_)
            learnerScrolled(v);
    });
    setWidget(w);
}

void ScrollBar::setValue(int value)
{
    if (value < min_ || value > max_)
        raise(ErrorNumber::InvalidCall);
    value_ = value;
    settingValue_ = true;
    if (auto* w = static_cast<QScrollBar*>(widget()))
        w->setValue(value);
    settingValue_ = false;
}

} // namespace rt
