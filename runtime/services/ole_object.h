#pragma once
// What an OLE container holds: a picture, of the one class whose server we have.
#include <QImage>
#include <QString>

#include "runtime/language/literals.h"

namespace rt {

inline const QString kPaintClass = u"Paint.Picture"_s;
inline const QString kPaintClassTitle = u"ペイントブラシの絵"_s;

// Keeps a whole picture within one message to or from the server.
inline constexpr int kLongestPictureSide = 4096;

struct OleObject {
    QImage picture;   // opaque RGB32; of a link, the source as it was last seen
    QString source{}; // the Windows path that a link leads to; empty for an embedded object

    bool isLink() const { return !source.isEmpty(); }
    OleObject embedded() const { return {picture}; }

    // A white picture.
    static OleObject blank();
    // The image on white. No image, or one that is too large, is run-time error 481.
    static OleObject fromImage(const QImage& image);
    // With the errors of LoadPicture and fromImage. The path was typed: blanks and line ends
    // around it, which the learner cannot see, do not count.
    static OleObject linkTo(const QString& windowsPath);
};

} // namespace rt
