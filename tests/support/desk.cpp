/*
 * Acts as the user for the tests: it sends mouse and key events to the program's windows, moves
 * the fake computer's clock and answers message boxes. Input goes through Qt's platform windows,
 * so activation, shortcuts and disabled windows act as they would for a person. Most actions end
 * with settle, which lets posted events and deletions run before the test looks at the result. An
 * event filter on the application spots message boxes as they appear, records their text and
 * clicks a button.
 */
#include "support/desk.h"

#include "platform/application.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

// GoogleTest finds these two by their argument types, so they stand in the global namespace beside
// QString and QColor.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }

namespace zorvalta::test {
namespace {

// Qt creates the window handle when a window is first shown, so the control's window must have
// been shown by then.
QWindow* windowOf(const QWidget& control) { return control.window()->windowHandle(); }

void sendMouse(QTest::MouseAction action, const QWidget& control, QPoint inWindow) {
    const auto button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // An earlier event may have hidden the window, and then nothing is sent.
    if (QWindow* window = windowOf(control); window->isVisible())
        QTest::mouseEvent(action, window, button, {}, inWindow);
}

// A real keyboard gives control characters for these, and the key filters have to cope with them.
QString controlText(QKeyCombination keys) {
    const int key = keys.key();
    // Ctrl+A gives character 1 and Ctrl+Z gives 26; with a further modifier held this does not
    // apply.
    if (keys.keyboardModifiers() == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(key - Qt::Key_A + 1);
    static const QHash<int, QString> texts{
        {Qt::Key_Tab, "\t"}, {Qt::Key_Backtab, "\t"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Delete, "\x7f"}};
    return texts.value(key);
}

} // namespace

// The cast is unchecked, so the host must already be a FakeHost. It is shared by successive tests,
// hence the resetting of its records here.
Desk::Desk() : computer(static_cast<FakeHost&>(host())) {
    // Settings then land in the test's own folder and not in the user's.
    qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
    computer.sounds.clear();
    computer.pages.clear();
    computer.network = true;
    computer.ended = false;
    qApp->installEventFilter(this);
}

Desk::~Desk() {
    // A message box that the test did not ask about makes it fail here.
    EXPECT_EQ(messages(), QStringList());
    Application::instance().end();
    // Windows closed by end() are deleted only once their events have run.
    settle();
}

// One pass can post the events of the next: a window is shown, then activated, then painted.
void Desk::settle() {
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // processEvents does not reliably carry out deleteLater, so those deletions are asked for by
    // name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Desk::wait(std::chrono::milliseconds span) {
    computer.advance(span);
    settle();
}

// Qt numbers its Latin letter keys like the capitals, so "a" is sent as key 0x41 while its text
// stays small.
void Desk::type(const QString& text) {
    for (const QChar character : text) {
        const int key = character == u'\r'   ? int{Qt::Key_Return}
                        : character == u'\b' ? int{Qt::Key_Backspace}
                                             : character.toUpper().unicode();
        press(static_cast<Qt::Key>(key), character);
    }
}

void Desk::press(QKeyCombination keys, const QString& text) {
    for (const bool down : {true, false}) {
        settle();
        // The focus window is looked up again for the release, since the press may have closed one
        // window or opened another.
        if (QWindow* window = QGuiApplication::focusWindow())
            qt_handleKeyEvent(window, down ? QEvent::KeyPress : QEvent::KeyRelease, keys.key(),
                              keys.keyboardModifiers(), text.isEmpty() ? controlText(keys) : text);
    }
    settle();
}

// Text arrives as from an input method, without key events, so a filter on keys does not see it.
// Some object must have the focus.
void Desk::compose(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void Desk::paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    press(Qt::SHIFT | Qt::Key_Insert);
}

QPoint Desk::middleOf(const QWidget& control) { return control.mapTo(control.window(), control.rect().center()); }

// Two steps, as a real mouse never arrives in one.
void Desk::hoverAt(const QWidget& control, QPoint inWindow) {
    sendMouse(QTest::MouseMove, control, inWindow + QPoint(1, 0));
    sendMouse(QTest::MouseMove, control, inWindow);
}

void Desk::clickAt(const QWidget& control, QPoint inWindow) {
    // The press may destroy the control, and the release must then not touch it.
    const QPointer<const QWidget> alive = &control;
    if (!control.window()->isActiveWindow())
        control.window()->activateWindow();
    settle();
    sendMouse(QTest::MousePress, control, inWindow);
    if (alive)
        sendMouse(QTest::MouseRelease, control, inWindow);
    settle();
}

// The events are built by hand with timestamps 1 ms apart, so Qt takes the second press as part of
// a double click. The extra 1000 ms before and after keep neighbouring clicks from being joined to
// it.
void Desk::doubleClickAt(const QWidget& control, QPoint inWindow) {
    // The first click may close the window, so the rest of the sequence is sent only while it
    // exists.
    const QPointer<QWindow> window = windowOf(control);
    const QPoint onScreen = window->mapToGlobal(inWindow);
    QTest::lastMouseTimestamp += 1000;
    for (const bool down : {true, false, true, false}) {
        if (window)
            qt_handleMouseEvent(window, inWindow, onScreen, down ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                                down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, {},
                                ++QTest::lastMouseTimestamp);
        settle();
    }
    QTest::lastMouseTimestamp += 1000;
}

void Desk::mouseDown(const QWidget& control) { sendMouse(QTest::MousePress, control, middleOf(control)); }

void Desk::mouseUp(const QWidget& control) { sendMouse(QTest::MouseRelease, control, middleOf(control)); }

void Desk::choose(QAction& menuItem) {
    // The item's parent must be a QMenu whose own parent widget contains the menu bar.
    auto& menu = *qobject_cast<QMenu*>(menuItem.parent());
    const auto& bar = *menu.parentWidget()->findChild<QMenuBar*>();
    clickAt(bar, bar.actionGeometry(menu.menuAction()).center());
    // The menu does not open if the bar ignores the click, and then there is nothing to choose.
    if (!menu.isVisible())
        return;
    const QPointer<QMenu> alive = &menu;
    const QPoint item = menu.actionGeometry(&menuItem).center();
    // Moving over the item first makes it the active one, which the menu triggers on release.
    hoverAt(menu, item);
    sendMouse(QTest::MousePress, menu, item);
    sendMouse(QTest::MouseRelease, menu, item);
    // The chosen action may have destroyed the menu along with its window; otherwise a menu still
    // open is closed.
    if (alive)
        alive->close();
    settle();
}

void Desk::close(QWidget& window) {
    // Closing by way of the platform window sends the form a close event that it can refuse, as a
    // disabled one does.
    window.windowHandle()->close();
    settle();
}

QColor Desk::paintedColour(QWidget& control) {
    // grab() renders the whole window, so the pixel shows whatever lies on top there. It also
    // causes paint events, so keep it out of a stretch measured by PaintCounter.
    return control.window()->grab().toImage().pixelColor(control.mapTo(control.window(), QPoint(4, 4)));
}

void Desk::writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failure leaves only this function; the test goes on but is marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, so the result does not tell those
// cases apart.
QByteArray Desk::readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Desk::writePhoto(const QString& path, QColor colour, QSize size) {
    QDir().mkpath(QFileInfo(path).path());
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(colour);
    ASSERT_TRUE(photo.save(path, "JPEG", 100));
}

bool Desk::eventFilter(QObject* watched, QEvent* event) {
    // The box is only about to open at this point. The zero timer puts the answer off until the
    // box runs its own event loop, and is dropped if the box is destroyed first.
    if (event->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            QTimer::singleShot(0, box, [this, box] { answer(*box); });
    return false;
}

void Desk::answer(QMessageBox& box) {
    // The text is noted first, so it counts even if the hook below closes the box.
    messages_ << box.text();
    whileBoxIsOpen(box);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    // The hook may have answered already, for example with Escape. Otherwise Ok is clicked if
    // there is one, and if not, answerYes decides between Yes and No.
    if (box.isVisible())
        (ok != nullptr ? ok : box.button(answerYes ? QMessageBox::Yes : QMessageBox::No))->click();
    // What a window manager would do.
    if (QWidget* owner = box.parentWidget(); owner != nullptr && owner->isVisible())
        owner->activateWindow();
    settle();
}

// Only widgets that exist now are watched, and the window itself is not among them.
PaintCounter::PaintCounter(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Each widget's paint event counts, so one redraw of the window can add several.
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
}

} // namespace zorvalta::test
