/*
 * Prepares Picture50 for the two text lessons: its place, its background and a small chart icon
 * drawn in memory, so no picture file is needed.
 */
#include "lessons/text_dde/text_link_lesson.h"

#include <QPainter>

namespace lessons {
namespace {

// A sheet of paper with a bar chart, in colours of the classic sixteen.
rt::Picture chartIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const auto block = [&](const QRect& place, Qt::GlobalColor colour) {
        painter.setBrush(colour);
        painter.drawRect(place);
    };
    // The white sheet comes first, or it would cover the bars. The bars share a base line: 14 + 8,
    // 9 + 13 and 4 + 18 each give 22.
    block({1, 1, 29, 24}, Qt::white);
    block({5, 14, 5, 8}, Qt::red);
    block({13, 9, 5, 13}, Qt::yellow);
    block({21, 4, 5, 18}, Qt::blue);
    // Painting has to be finished before the image is handed on.
    painter.end();
    return rt::Picture(icon);
}

} // namespace

TextLinkLesson::TextLinkLesson(const QString& controlName, float pictureHeight)
    : LinkLesson({.controlName = controlName, .headingLeft = 240, .methodFrame = {50, 50, 130, 255}})
{
    placePicture50({410, 360, 180, pictureHeight});
    Picture50.setBackColor(0xFFFFC0);
    Picture50.setPicture(chartIcon());
    combos.fill();
}

} // namespace lessons
