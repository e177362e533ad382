/*
 * Looks up drag data by format number and copies its text and picture into a QMimeData for Qt.
 */
#include "runtime/services/dataobject.h"

#include <QImage>

namespace rt {

QVariant DataObject::GetData(int format) const
{
    const auto it = data_.find(format);
    return it == data_.end() ? QVariant() : it->second;
}

QMimeData* DataObject::toMimeData() const
{
    auto* mime = new QMimeData;
    // The map runs in ascending order, so a vbCFDIB picture replaces a vbCFBitmap one; other
    // formats are skipped.
    for (const auto& [format, value] : data_) {
        if (format == vbCFText)
            mime->setText(value.toString());
        else if (format == vbCFBitmap || format == vbCFDIB)
            mime->setImageData(value.value<QImage>());
    }
    return mime;
}

} // namespace rt
