#pragma once
// The data of an OLE drag, as OLEStartDrag receives it.
#include <QMimeData>
#include <QString>
#include <QVariant>
#include <map>

namespace rt {

enum ClipboardFormat { vbCFText = 1, vbCFBitmap = 2, vbCFDIB = 8 };
enum DropEffect { vbDropEffectNone = 0, vbDropEffectCopy = 1, vbDropEffectMove = 2 };

class DataObject {
public:
    void SetData(const QVariant& value, int format = vbCFText) { data_[format] = value; }
    QVariant GetData(int format) const;
    bool GetFormat(int format) const { return data_.count(format) != 0; }
    bool empty() const { return data_.empty(); }
    // The offered data for Qt's drag and drop.
    QMimeData* toMimeData() const;

private:
    std::map<int, QVariant> data_;
};

} // namespace rt
