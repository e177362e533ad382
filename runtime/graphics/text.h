#pragma once
// Measuring and drawing the text of Print, in pixels. Line breaks start new lines.
#include <QFont>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace rt {

// A font size outside 1 to 2160 points is error 380.
void checkFontSize(float points);

// The widest line by the height of all lines.
QSizeF textSize(const QFont& font, const QString& text);

// Draws in the painter's pen what falls on its device; the rest costs next to nothing.
void drawText(QPainter& painter, const QFont& font, QPointF topLeft, const QString& text);

} // namespace rt
