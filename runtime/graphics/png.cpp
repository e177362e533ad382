/*
 * Writes and reads PNG pictures in memory.
 */
#include "runtime/graphics/png.h"

#include <QBuffer>
#include <QImageReader>

namespace rt {

QByteArray toPng(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

QImage fromPng(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // The size comes from the header, so a picture too large is refused before its pixels are
    // decoded. The product is taken in 64 bits lest it overflow.
    if (size.isEmpty() || qint64(size.width()) * size.height() > 32'000'000)
        return {};
    return reader.read();
}

} // namespace rt
