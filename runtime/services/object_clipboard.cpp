/*
 * Puts an object on the clipboard in two forms at once and reads back whichever is there. Asking
 * and pasting share one test of the clipboard's data, though decoding what passed it can still
 * fail.
 */
#include "runtime/services/object_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "runtime/language/errors.h"
#include "runtime/services/object_codec.h"

namespace rt {
namespace {

const QString kObjectFormat = u"application/x-methodlessons-object"_s;

// The clipboard's data, if it makes an object.
const QMimeData* pasteable()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasFormat(kObjectFormat) || data->hasImage()) ? data : nullptr;
}

} // namespace

void copyToClipboard(const OleObject& object)
{
    auto* data = new QMimeData;
    data->setData(kObjectFormat, encodeObject(object));
    data->setImageData(object.picture);
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool clipboardHasObject() { return pasteable() != nullptr; }

OleObject objectOnClipboard()
{
    const QMimeData* data = pasteable();
    if (!data)
        raise(ErrorNumber::NothingToPaste);
    // Our own format goes first because the image form carries no source path.
    if (data->hasFormat(kObjectFormat))
        return decodeObject(data->data(kObjectFormat));
    return OleObject::fromImage(data->imageData().value<QImage>());
}

} // namespace rt
