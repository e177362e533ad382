#pragma once
// Pictures: what LoadPicture reads from a file and what an Image or a drawing surface shows.
#include <QImage>
#include <QString>

namespace rt {

// A picture as the language holds it: a bitmap, or nothing. Copies share the pixels. The bitmap
// keeps the depth of its file, 8 bits for the sample pictures: it is only drawn, never drawn on.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)) {}

    bool isEmpty() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// LoadPicture(path): reads the file that a Windows path names through the path service.
// With no path it is the empty picture. A file that is not there, or a path that leads
// nowhere we may go, is run-time error 53; a file that is not a picture, error 481.
Picture LoadPicture(const QString& path = QString());

// Replaces the file with the picture, in the format that its ending names or else as a bitmap.
// With the errors of replaceFile.
void SavePicture(const Picture& picture, const QString& path);

} // namespace rt
