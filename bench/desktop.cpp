/*
 * Stands in for the user at the X server: it reads pixels from the root window and sends keys and
 * clicks through XTest. All of it goes over the one connection that the constructor opens. Reading
 * waits for the server's reply, whereas press and click just flush their events, so a caller has
 * to poll for the effect.
 */
#include "desktop.h"

#include <cstring>
#include <stdexcept>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

struct Desktop::Connection {
    Display* display = XOpenDisplay(nullptr);
    Window root() const { return DefaultRootWindow(display); }
};

Desktop::Desktop() : x_(std::make_unique<Connection>()) {
    if (x_->display == nullptr)
        throw std::runtime_error("there is no X server");
    // A window may close between two questions about it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop() { XCloseDisplay(x_->display); }

QPoint Desktop::centre() const { return {DisplayWidth(x_->display, 0) / 2, DisplayHeight(x_->display, 0) / 2}; }

QRgb Desktop::pixel(QPoint at) const {
    QRgb colour = 0;
    // A QRect includes both of its corners, so this one covers a single pixel.
    std::memcpy(&colour, pixels({at, at}).constData(), sizeof colour);
    return colour & RGB_MASK;
}

QByteArray Desktop::pixels(QRect area) const {
    XImage* image = XGetImage(x_->display, x_->root(), area.x(), area.y(), static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    // The bytes are copied here, since destroying the image frees its data.
    QByteArray bytes(image->data, qsizetype{image->bytes_per_line} * image->height);
    XDestroyImage(image);
    return bytes;
}

QRect Desktop::focusedWindow() const {
    Window window = None;
    Window child = None;
    int revert = 0;
    XWindowAttributes shape{};
    XGetInputFocus(x_->display, &window, &revert);
    // Zero means that the window is gone or that no real window has the focus.
    if (XGetWindowAttributes(x_->display, window, &shape) == 0)
        return {};
    // The attributes give a place relative to the parent, which may be a window manager's frame,
    // so it is replaced by the place on the screen.
    XTranslateCoordinates(x_->display, window, x_->root(), 0, 0, &shape.x, &shape.y, &child);
    return {shape.x, shape.y, shape.width, shape.height};
}

void Desktop::press(const char* key) const {
    for (const int down : {True, False})
        XTestFakeKeyEvent(x_->display, XKeysymToKeycode(x_->display, XStringToKeysym(key)), down, CurrentTime);
    XFlush(x_->display);
}

void Desktop::click(QPoint at) const {
    XTestFakeMotionEvent(x_->display, 0, at.x(), at.y(), CurrentTime);
    for (const int down : {True, False})
        XTestFakeButtonEvent(x_->display, Button1, down, CurrentTime);
    XFlush(x_->display);
}
