/*
 * Measures and draws text of several lines without antialiasing. Both jobs split the text into the
 * same lines and short runs and add up the same run widths, so that what textSize reports fits
 * what drawText puts on the surface. A change to the splitting or to the line height must stay
 * common to both.
 */
#include "runtime/graphics/text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "runtime/language/errors.h"
#include "runtime/language/literals.h"

namespace rt {
namespace {

QFont withoutAntialiasing(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QStringList linesOf(QString text) { return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').split(u'\n'); }

// Qt lays text out in fixed-point numbers, which a long line in a large font overflows.
QStringList shortRunsOf(const QString& line)
{
    QStringList runs;
    for (qsizetype from = 0; from < line.size(); from += runs.last().size()) {
        // 100 characters make runs of 64 and 36. If a surrogate pair lies across the cut, the run
        // takes 65, so that the pair stays whole.
        const bool splitsCharacter = from + 64 < line.size() && line[from + 64].isLowSurrogate();
        runs << line.mid(from, splitsCharacter ? 65 : 64);
    }
    return runs;
}

// Whole pixels, so that every line starts at the same fraction of a pixel.
double lineHeight(const QFontMetricsF& metrics) { return std::ceil(metrics.height()); }

} // namespace

void checkFontSize(float points)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(points >= 1 && points <= 2160))
        raise(ErrorNumber::InvalidPropertyValue);
}

QSizeF textSize(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(withoutAntialiasing(font));
    const QStringList lines = linesOf(text);
    double widest = 0;
    for (const QString& line : lines) {
        double width = 0;
        for (const QString& run : shortRunsOf(line))
            width += metrics.horizontalAdvance(run);
        widest = std::max(widest, width);
    }
    // An empty line has no runs and no width but counts for the height: empty text is one line
    // high, and a closing line break adds a line.
    return {std::round(widest), lineHeight(metrics) * double(lines.size())};
}

void drawText(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text)
{
    painter.setFont(withoutAntialiasing(font));
    const QFontMetricsF metrics(painter.font());
    const QRectF device = painter.viewport();
    const double height = lineHeight(metrics);
    double top = topLeft.y();
    for (const QString& line : linesOf(text)) {
        // Lines and runs wholly outside the viewport are skipped, but top and left still move on
        // past them.
        if (top + height > 0 && top < device.height()) {
            double left = topLeft.x();
            for (const QString& run : shortRunsOf(line)) {
                const double width = metrics.horizontalAdvance(run);
                if (left + width > 0 && left < device.width())
                    painter.drawText(QPointF(left, top + metrics.ascent()), run);
                // Qt draws from the baseline, hence the ascent added to the top of the line.
                left += width;
            }
        }
        top += height;
    }
}

} // namespace rt
