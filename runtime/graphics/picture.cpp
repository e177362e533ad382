#include "runtime/graphics/picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "runtime/language/errors.h"
#include "runtime/language/paths.h"

namespace rt {

Picture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return Picture();
    const std::optional<QString> local = localPath(path);
    if (!local || !QFileInfo(*local).isFile())
        raise(ErrorNumber::FileNotFound, path);
    QImageReader reader(*local);
    QImage image = reader.read();
    if (image.isNull())
        raise(ErrorNumber::InvalidPicture, path);
    return Picture(std::move(image));
}

} // namespace rt
