#pragma once

#include "platform/form.h"
#include "support/fake_host.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QColor& colour, std::ostream* out);

namespace zorvalta::test {

/// A user at the computer. Input enters where the window system's would, so it finds its own way to a control.
class Desk : public testing::Test, public QObject {
protected:
    Desk();
    ~Desk() override;

    static void settle();
    void wait(std::chrono::milliseconds span);

    /// Types into whichever window has the keyboard. "\r" is Enter and "\b" Backspace.
    static void type(const QString& text);
    static void press(QKeyCombination keys, const QString& text = {});
    static void compose(const QString& text);
    static void paste(const QString& text);

    static QPoint middleOf(const QWidget& control);
    static void hover(const QWidget& control) { hoverAt(control, middleOf(control)); }
    static void hoverAt(const QWidget& control, QPoint inWindow);
    static void click(const QWidget& control) { clickAt(control, middleOf(control)); }
    static void clickAt(const QWidget& control, QPoint inWindow);
    static void doubleClick(const QWidget& control) { doubleClickAt(control, middleOf(control)); }
    static void doubleClickAt(const QWidget& control, QPoint inWindow);
    static void mouseDown(const QWidget& control);
    static void mouseUp(const QWidget& control);
    static void choose(QAction& menuItem);
    static void close(QWidget& window);

    /// The colour on screen just inside the control's top left corner.
    static QColor paintedColour(QWidget& control);

    /// The texts of the message boxes since the last call. A box that no test asks for fails the test.
    QStringList messages() { return std::exchange(messages_, {}); }

    QString path(const QString& name) const { return folder_.filePath(name); }
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);
    static void writePhoto(const QString& path, QColor colour, QSize size = {64, 48});

    FakeHost& computer;
    bool answerYes = true;
    std::function<void(QMessageBox&)> whileBoxIsOpen = [](QMessageBox&) {};

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void answer(QMessageBox& box);

    QTemporaryDir folder_;
    QStringList messages_;
};

/// Counts the repaints of a window and its controls.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window);
    int paints = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zorvalta::test
