#pragma once
// Pictures as PNG bytes, the form in which they pass between programs.
#include <QByteArray>
#include <QImage>

namespace rt {

// No bytes for a null image.
QByteArray toPng(const QImage& image);

// A null image for bytes that are no PNG, are damaged, or claim a picture of over 32 million pixels.
QImage fromPng(const QByteArray& bytes);

} // namespace rt
