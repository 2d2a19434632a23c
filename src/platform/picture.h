#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <optional>

namespace zorvalta {

/// A picture to show, upright, or none. Copies are cheap. A large photo is never held whole.
class Picture {
public:
    Picture() = default;

    /// One of the program's own pictures.
    static Picture fromResource(const QString& path);

    /// Decodes a file at no more than the largest size (in logical pixels) to which it will be stretched.
    /// Nothing if the path names anything but a readable picture.
    static std::optional<Picture> fromFile(const QString& path, QSize largest);

    bool isEmpty() const { return image_.isNull(); }
    QString path() const { return path_; }
    bool operator==(const Picture& other) const { return image_.cacheKey() == other.image_.cacheKey(); }

    /// The whole picture, filling the area, for a screen of that many device pixels to a logical one.
    QPixmap stretched(QSize area, double scale) const;

    /// As much of the top left corner as fits the area, pixel for pixel.
    QPixmap corner(QSize area, double scale) const;

private:
    Picture(QString path, QImage image, QSize fullSize);

    QString path_;
    QImage image_;
    QSize fullSize_;
};

} // namespace zorvalta
