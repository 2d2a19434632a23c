/*
 * Checks that photos load upright for the eight EXIF orientations, and that a picture offers both
 * a stretched copy and a corner at its own size. Test images are painted, saved as JPEG in the
 * test's folder and loaded back through Picture::fromFile. Colours are compared loosely, since
 * JPEG does not keep them exactly.
 */
#include "platform/picture.h"
#include "support/desk.h"

#include <QPainter>

namespace zorvalta::test {
namespace {

using Pictures = Desk;

// The three channel differences are added up, so (250, 5, 5) still passes for pure red with a sum
// of 15.
bool alike(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
}

// Adds an EXIF block that holds nothing but the orientation.
QByteArray withOrientation(QByteArray jpeg, char orientation) {
    const QByteArray exif = QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 0112000300000001 00") +
                            orientation + QByteArray(6, '\0');
    // Offset 2 is just behind the two-byte marker that opens a JPEG file.
    return jpeg.insert(2, exif);
}

TEST_F(Pictures, APhotoIsUprightBothStretchedAndAtItsOwnSize) {
    QImage quarters(400, 240, QImage::Format_RGB32);
    quarters.fill(Qt::red);
    // Each painter is a temporary that ends with its statement, so the image is free again for the
    // next painter and for saving.
    QPainter(&quarters).fillRect(200, 0, 200, 240, Qt::green);
    QPainter(&quarters).fillRect(0, 120, 200, 120, Qt::blue);
    QPainter(&quarters).fillRect(200, 120, 200, 120, Qt::white);
    ASSERT_TRUE(quarters.save(path("plain.jpg")));

    // Entry n - 1 is the quarter that belongs at the upper left for orientation n. Orientation 3
    // is a half turn, for example, so the white lower right quarter comes there.
    const std::array<QColor, 8> topLeft{Qt::red, Qt::green, Qt::white, Qt::blue,
                                        Qt::red, Qt::blue,  Qt::white, Qt::green};
    char orientation = 0;
    for (const QColor expected : topLeft) {
        SCOPED_TRACE(int{++orientation});
        writeFile(path("turned.jpg"), withOrientation(readFile(path("plain.jpg")), orientation));
        const Picture picture = Picture::fromFile(path("turned.jpg"), {100, 60}).value_or(Picture());

        EXPECT_TRUE(alike(picture.stretched({100, 60}, 1).toImage().pixelColor(10, 10), expected));
        const QImage corner = picture.corner({100, 60}, 1).toImage();
        EXPECT_EQ(corner.size(), QSize(100, 60));
        // At its own size a quarter measures 200 by 120, or 120 by 200 when turned, so (95, 55) is
        // still in the first one. In a picture shrunk to 100 by 60 it would be in the last.
        EXPECT_TRUE(alike(corner.pixelColor(95, 55), expected));
        // A request larger than the picture is cut to its size, and orientations 5 to 8 swap width
        // and height.
        EXPECT_EQ(picture.corner({999, 999}, 1).size(), orientation < 5 ? QSize(400, 240) : QSize(240, 400));
    }
}

TEST_F(Pictures, ItsOwnSizeKeepsDetailThatTheStretchedCopyHasLost) {
    QImage stripes(800, 800, QImage::Format_RGB32);
    stripes.fill(Qt::white);
    for (int x = 0; x < stripes.width(); x += 2)
        QPainter(&stripes).fillRect(x, 0, 1, 800, Qt::black);
    ASSERT_TRUE(stripes.save(path("stripes.jpg"), "JPEG", 100));

    const Picture picture = Picture::fromFile(path("stripes.jpg"), {50, 50}).value_or(Picture());
    const QImage corner = picture.corner({50, 50}, 1).toImage();
    // The stripes are one pixel wide, so black at 20 and white at 21 survive only without scaling;
    // shrinking 800 to 50 would blend sixteen columns into grey.
    EXPECT_TRUE(alike(corner.pixelColor(20, 20), Qt::black));
    EXPECT_TRUE(alike(corner.pixelColor(21, 20), Qt::white));

    QFile::remove(path("stripes.jpg"));
    // The corner must still have its full size after the file has gone.
    EXPECT_EQ(picture.corner({50, 50}, 1).size(), QSize(50, 50));
}

} // namespace
} // namespace zorvalta::test
