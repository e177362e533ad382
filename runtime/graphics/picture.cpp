#include "runtime/graphics/picture.h"

#include <QBuffer>
#include <QImageReader>

#include "runtime/language/errors.h"
#include "runtime/language/paths.h"

namespace rt {

Picture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return Picture();
    // As a bitmap first: to guess a format, Qt loads every image plug-in that it has.
    QImageReader reader(existingFile(path), "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        image.load(reader.fileName());
    if (image.isNull())
        raise(ErrorNumber::InvalidPicture, path);
    return Picture(std::move(image));
}

void SavePicture(const Picture& picture, const QString& path)
{
    const auto encoded = [&picture](const char* format) {
        QBuffer bytes;
        return picture.image().save(&bytes, format) ? bytes.data() : QByteArray();
    };
    // A format that the ending names, or else a bitmap; never what a failed attempt left behind.
    QByteArray bytes = encoded(path.section(u'.', -1).toLatin1().constData());
    if (bytes.isEmpty())
        bytes = encoded("BMP");
    if (bytes.isEmpty())
        raise(ErrorNumber::InvalidPicture, path);
    replaceFile(path, bytes);
}

} // namespace rt
