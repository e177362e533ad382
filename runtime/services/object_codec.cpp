/*
 * Writes an object as one block with a checksum at the end, and reads it back only if the lengths
 * add up and the checksum matches. Decoding checks the signature and minimum size first, then
 * version and picture sides, total size and digest, so that later steps work on numbers already
 * checked.
 */
#include "runtime/services/object_codec.h"

#include <QCryptographicHash>
#include <QtEndian>

#include "runtime/language/errors.h"

namespace rt {
namespace {

constexpr QByteArrayView kSignature = "MLOBJECT";
constexpr qsizetype kHeaderSize = 24, kDigestSize = 32, kPixelSize = 3;

QByteArray digest(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

void require(bool condition)
{
    if (!condition)
        raise(ErrorNumber::InvalidFileFormat);
}

} // namespace

QByteArray encodeObject(const OleObject& object, ObjectVersion version)
{
    const QImage rgb = object.picture.convertToFormat(QImage::Format_RGB888);
    const QByteArray source = object.source.toUtf8();
    QByteArray bytes = kSignature.toByteArray();
    for (const int number : {int(version), rgb.width(), rgb.height(), int(source.size())}) {
        char field[4];
        qToBigEndian<quint32>(number, field);
        bytes.append(field, sizeof field);
    }
    bytes += source;
    // Row by row, because QImage pads rows to four bytes: at width 3 a row has 12 bytes and 9 are
    // written.
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(QByteArrayView(rgb.constScanLine(y), rgb.width() * kPixelSize));
    return bytes + digest(bytes);
}

OleObject decodeObject(const QByteArray& bytes)
{
    require(bytes.size() >= kHeaderSize && bytes.startsWith(kSignature));
    const auto field = [&](int n) -> qint64 {
        return qFromBigEndian<quint32>(bytes.constData() + kSignature.size() + 4 * n);
    };
    const qint64 version = field(0), width = field(1), height = field(2), sourceSize = field(3);
    require(version == int(ObjectVersion::Ole1) || version == int(ObjectVersion::Current));
    require(std::min(width, height) >= 1 && std::max(width, height) <= kLongestPictureSide);
    // An embedded 2 by 1 picture needs 24 + 0 + 6 + 32 = 62 bytes. The fields are qint64 and the
    // sides already limited, so the sum can't overflow.
    require(bytes.size() == kHeaderSize + sourceSize + width * height * kPixelSize + kDigestSize);
    require(bytes.endsWith(digest(QByteArrayView(bytes).chopped(kDigestSize))));

    const char* source = bytes.constData() + kHeaderSize;
    const QImage rgb(reinterpret_cast<const uchar*>(source + sourceSize), int(width), int(height), width * kPixelSize,
                     QImage::Format_RGB888);
    // rgb only points into bytes; the change of format copies the pixels, so the result outlives
    // them.
    return {rgb.convertToFormat(QImage::Format_RGB32), QString::fromUtf8(source, sourceSize)};
}

} // namespace rt
