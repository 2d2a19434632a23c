#include "platform/picture.h"

#include "platform/files.h"

#include <QGuiApplication>
#include <QImageReader>

#include <utility>

namespace zorvalta {
namespace {

// Beyond any camera: a header that claims more is damaged, and decoding it could exhaust the memory.
constexpr qint64 mostPixels = 256'000'000;

/// Reads a photo upright. Qt scales and clips before it turns, so sizes are translated to the photo as it is stored.
class PhotoReader {
public:
    explicit PhotoReader(const QString& path) {
        reader_.setAutoTransform(true);
        reader_.setDecideFormatFromContent(true);
        if (isOrdinaryFile(path))
            reader_.setFileName(path);
    }

    QSize size() const { return turned(reader_.size()); }

    QImage readScaled(QSize size) {
        reader_.setScaledSize(turned(size));
        return reader_.read();
    }

    QImage readCorner(QSize size) {
        const QSize stored = reader_.size();
        QRect clip({0, 0}, turned(size));
        if (is(QImageIOHandler::TransformationMirror))
            clip.moveRight(stored.width() - 1);
        if (is(QImageIOHandler::TransformationFlip) != is(QImageIOHandler::TransformationRotate90))
            clip.moveBottom(stored.height() - 1);
        reader_.setClipRect(clip);
        return reader_.read();
    }

private:
    bool is(QImageIOHandler::Transformation step) const { return reader_.transformation().testFlag(step); }
    QSize turned(QSize size) const { return is(QImageIOHandler::TransformationRotate90) ? size.transposed() : size; }

    QImageReader reader_;
};

QPixmap toScreen(const QImage& image, QSize area, double scale) {
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image.scaled(area * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace

Picture::Picture(QString path, QImage image, QSize fullSize)
    : path_(std::move(path)), image_(std::move(image)), fullSize_(fullSize) {}

Picture Picture::fromResource(const QString& path) {
    const QImage image(path, "PNG");
    return {path, image, image.size()};
}

std::optional<Picture> Picture::fromFile(const QString& path, QSize largest) {
    PhotoReader reader(path);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > mostPixels)
        return std::nullopt;
    const QImage image = reader.readScaled(size.boundedTo(largest * qGuiApp->devicePixelRatio()));
    if (image.isNull())
        return std::nullopt;
    return Picture(path, image, size);
}

QPixmap Picture::stretched(QSize area, double scale) const { return toScreen(image_, area, scale); }

QPixmap Picture::corner(QSize area, double scale) const {
    if (isEmpty())
        return {};
    const QSize shown = fullSize_.boundedTo(area);
    QImage part = image_.size() == fullSize_ ? QImage() : PhotoReader(path_).readCorner(shown);
    // What is held serves if it is the whole picture, and has to if the file has gone since.
    if (part.isNull())
        part = image_.copy(0, 0, shown.width() * image_.width() / fullSize_.width(),
                           shown.height() * image_.height() / fullSize_.height());
    return toScreen(part, shown, scale);
}

} // namespace zorvalta
