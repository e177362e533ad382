#include "runtime/controls/caption_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QtMath>
#include <algorithm>
#include <array>
#include <map>

#include "runtime/events/application.h"
#include "runtime/language/literals.h"

namespace rt {
namespace {

constexpr double kHardlyNoticed = 0.9;
constexpr double kStillLegible = 0.55;

// The factor by which to narrow a caption so that all of it, wrapped, fits the room; 1 if none does.
double narrowing(const QFontMetrics& metrics, QSize room, int flags, const QString& text)
{
    const double unwrapped = double(room.width()) / std::max(1, metrics.size(flags & ~Qt::TextWordWrap, text).width());
    if (unwrapped >= kHardlyNoticed)
        return std::min(unwrapped, 1.0);
    for (double factor = 1; factor > std::max(unwrapped, kStillLegible); factor -= 0.05) {
        const int width = qCeil(room.width() / factor);
        const QRect wrapped = metrics.boundingRect(0, 0, width, room.height(), flags, text);
        if (wrapped.width() <= width && wrapped.height() <= room.height())
            return factor;
    }
    return unwrapped >= kStillLegible ? unwrapped : 1;
}

// The factor by which to flatten a line so that it fits the height, underline and all; 1 if none does.
double flattening(const QFont& font, const QFontMetrics& metrics, int height)
{
    const int underline = font.underline() ? metrics.underlinePos() + 2 * metrics.lineWidth() : 0;
    const double factor = double(height) / (metrics.ascent() + std::max(metrics.descent(), underline));
    return factor >= kStillLegible ? std::min(factor, 1.0) : 1;
}

class CaptionStyle : public QProxyStyle {
public:
    CaptionStyle() : QProxyStyle(newClassicStyle()) { setParent(qApp); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The classic indicators are drawn line by line, which costs more than the caption beside them:
    // each look is drawn once, and copied after that.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
        const auto colour = [option](QPalette::ColorRole role) { return option->palette.color(role).rgba(); };
        const LookKey key{uint(element),
                          uint(option->state & (State_On | State_NoChange | State_Sunken | State_Enabled)),
                          uint(option->rect.width()),
                          uint(option->rect.height()),
                          uint(ratio * 100),
                          colour(QPalette::Light),
                          colour(QPalette::Midlight),
                          colour(QPalette::Dark),
                          colour(QPalette::Shadow),
                          colour(QPalette::Button),
                          colour(QPalette::Base),
                          colour(QPalette::Text)};
        QPixmap& look = looks_[key];
        if (look.isNull()) {
            look = QPixmap(option->rect.size() * ratio);
            look.setDevicePixelRatio(ratio);
            look.fill(Qt::transparent);
            QStyleOption atOrigin(*option);
            atOrigin.rect.moveTo(0, 0);
            QPainter lookPainter(&look);
            QProxyStyle::drawPrimitive(element, &atOrigin, &lookPainter, widget);
        }
        painter->drawPixmap(option->rect.topLeft(), look);
    }

    void drawItemText(QPainter* painter, const QRect& room, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        if (room.isEmpty())
            return;
        flags |= Qt::TextWordWrap;
        const QFontMetrics metrics = painter->fontMetrics();
        const double x = narrowing(metrics, room.size(), flags, text);
        const double y = flattening(painter->font(), metrics, room.height());
        painter->save();
        // Most lines start with a blank row of pixels, which a label close above a text box needs below.
        const bool lift = flags & Qt::AlignTop && metrics.ascent() + metrics.tightBoundingRect(text).top() > 0;
        painter->translate(room.left(), lift ? room.top() - 1 : room.top());
        painter->scale(x, y);
        const QRect scaled(0, 0, qCeil(room.width() / x), qCeil(room.height() / y));
        QProxyStyle::drawItemText(painter, scaled, flags, palette, enabled, text, role);
        painter->restore();
    }

private:
    // What an indicator's look depends on: element, state, size, pixel ratio and colours.
    using LookKey = std::array<uint, 12>;
    mutable std::map<LookKey, QPixmap> looks_;
};

} // namespace

QStyle* captionStyle()
{
    static QStyle* const style = new CaptionStyle;
    return style;
}

} // namespace rt
