#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>

#include <memory>

/// The X server as a user has it: pixels to look at, a keyboard and a mouse.
class Desktop {
public:
    Desktop();
    ~Desktop();

    QPoint centre() const;
    QRgb pixel(QPoint at) const;
    QByteArray pixels(QRect area) const;

    /// Where the window with the keyboard is; empty if there is none.
    QRect focusedWindow() const;

    /// The key goes by its X name, such as "a" or "Return".
    void press(const char* key) const;
    void click(QPoint at) const;

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};
