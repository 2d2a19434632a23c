// The yardstick: a Qt window of the board's size that does nothing but change colour at a key.

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class EmptyWindow : public QWidget {
    void keyPressEvent(QKeyEvent* /*event*/) override {
        white_ = !white_;
        update();
    }
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).fillRect(rect(), white_ ? Qt::white : Qt::blue); }

    bool white_ = true;
};

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    EmptyWindow window;
    window.setFixedSize(769, 401);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
