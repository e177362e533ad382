/*
 * Builds a container's contents as opaque pictures, blank, from an image or from a file; linkTo
 * goes through fromImage and so keeps its checks.
 */
#include "runtime/services/ole_object.h"

#include <QPainter>

#include "runtime/graphics/picture.h"
#include "runtime/language/errors.h"

namespace rt {
namespace {

QImage whitePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

OleObject OleObject::blank() { return {whitePicture({189, 190})}; }

OleObject OleObject::fromImage(const QImage& image)
{
    if (image.isNull())
        raise(ErrorNumber::InvalidPicture);
    // The longer side counts: 4096 by 10 passes, 4097 by 1 does not.
    if (std::max(image.width(), image.height()) > kLongestPictureSide)
        raise(ErrorNumber::InvalidPicture, u"絵は縦横とも %1 ピクセルまでです。"_s.arg(kLongestPictureSide));
    QImage picture = whitePicture(image.size());
    // Transparent parts come out white, as the image is painted over the filled picture.
    QPainter(&picture).drawImage(picture.rect(), image);
    return {picture};
}

OleObject OleObject::linkTo(const QString& windowsPath)
{
    const QString path = windowsPath.trimmed();
    if (path.isEmpty())
        raise(ErrorNumber::FileNotFound);
    return {fromImage(LoadPicture(path).image()).picture, path};
}

} // namespace rt
