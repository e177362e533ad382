#pragma once
// An object as bytes: in the object file, on the clipboard, and to and from its server.
//
//   8 bytes   the signature "MLOBJECT"
//   4         the version: 1 from SaveToOle1File, else 2; what follows is the same in both
//   4, 4      the picture's width and height in pixels, each from 1 to 4096
//   4         the length of the source path in bytes; 0 for an embedded object
//   ...       the source path, a Windows path in UTF-8
//   ...       the picture's rows from the top, unpadded; a pixel is a red, a green and a blue byte
//   32        the SHA-256 of everything before
//
// Numbers are unsigned and big-endian. Nothing here names a class or a program, and nothing is
// compressed: a decoded picture is never much larger than the bytes that were handed in.
#include <QByteArray>

#include "runtime/services/ole_object.h"

namespace rt {

enum class ObjectVersion { Ole1 = 1, Current = 2 };

// More than any object takes.
inline constexpr qint64 kObjectSizeLimit = qint64(4) * kLongestPictureSide * kLongestPictureSide;

QByteArray encodeObject(const OleObject& object, ObjectVersion version = ObjectVersion::Current);
// Anything but one whole, undamaged object is run-time error 321.
OleObject decodeObject(const QByteArray& bytes);

} // namespace rt
