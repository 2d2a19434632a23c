/*
 * Drives a small form through simulated mouse, keyboard and clock, and checks how windows behave
 * when disabled, unloaded, repainted or blocked by a message box. Handlers append words to one
 * shared log, so a single comparison shows which of them ran, how often and in what order. The
 * fixture shows the form and settles before a test body starts, because input goes to whichever
 * window is active. Time passes only where a test calls wait, also from inside an open message
 * box.
 */
#include "platform/buttons.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/shapes.h"
#include "platform/textbox.h"
#include "support/desk.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

namespace zorvalta::test {
namespace {

// The controls are members, so they are built in the order written and destroyed before the Form
// they sit on. The cover fills the same strip as the label but is twice as wide, which the mouse
// test relies on.
struct Sample : Form {
    Sample() : Form({.width = 3000, .height = 3000}) {}

    Label label{client, {.at = {0, 0, 1500, 450}}};
    Shape cover{client, {.at = {0, 0, 3000, 450}}};
    TextBox box{client, {.at = {0, 600, 1500, 450}}};
    Button button{client, {.at = {0, 1200, 1500, 450}, .back = {1, 2, 3}}};
    Menu menu{*this, "Menu"};
    MenuItem item{menu, {.caption = "Item", .shortcut = Qt::Key_F2}};
    Timer timer{*this, 100ms};
};

class Forms : public Desk {
protected:
    Forms() {
        slot.createAs<Sample>();
        slot.show();
        settle();
    }

    Sample& form() { return *slot.get(); }
    // The handler keeps the pointer and not a copy of the text, so pass something that outlives
    // it, such as a literal.
    Handler note(const char* what) {
        return [this, what] { log += what; };
    }

    FormSlot<Sample> slot;
    QString log;
};

TEST_F(Forms, ADisabledWindowTakesNoInputButItsTimersRun) {
    form().label.on.Click = note("click ");
    form().item.Click = note("shortcut ");
    form().timer.Tick = note("tick ");
    form().timer.start();
    // The wait comes last, so a tick is logged after whatever the click and the shortcut add.
    const auto tryEverything = [this] {
        click(form().label);
        press(Qt::Key_F2);
        type("a");
        wait(100ms);
    };

    form().setFormEnabled(false);
    tryEverything();
    // The disabled form also has to refuse to close, which is why the slot must still hold it
    // afterwards.
    close(form());
    EXPECT_EQ(log, "tick ");
    ASSERT_NE(slot.get(), nullptr);

    form().setFormEnabled(true);
    tryEverything();
    EXPECT_EQ(log, "tick click shortcut tick ");
    // A single "a" shows that the letter typed while the form was disabled was dropped, not kept
    // for later.
    EXPECT_EQ(form().box.text(), "a");
}

TEST_F(Forms, TheWindowThatDisabledAnotherStaysAboveItAndKeepsTheKeyboard) {
    FormSlot<Sample> child;
    child.createAs<Sample>();
    form().setFormEnabled(false);
    child.show(&form());
    EXPECT_EQ(child.get()->windowHandle()->transientParent(), form().windowHandle());

    // The click lands on the disabled parent, yet the letter must turn up in the child's box.
    click(form().box);
    type("a");
    EXPECT_EQ(child.get()->box.text(), "a");
}

TEST_F(Forms, AWindowUnloadedDuringItsMessageBoxOutlivesTheHandlerAndThenEndsTheProgram) {
    // A QPointer turns null when the form is destroyed, so the handler and the test can both ask
    // whether it still exists.
    const QPointer<Sample> window = &form();
    window->timer.Tick = [&] {
        log += "tick ";
        window->unload();
        // Starting the timer again after the unload must have no effect: the box stays open for
        // ten intervals of 100 ms, yet the log holds one tick.
        window->timer.start();
    };
    window->button.on.Click = [&] {
        window->timer.start();
        showMessage(Icon::Information, "text");
        log += window && !computer.ended ? "alive" : "gone";
    };
    whileBoxIsOpen = [this](QMessageBox&) { wait(1s); };

    click(window->button);
    EXPECT_EQ(log, "tick alive");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(computer.ended);
}

// The second start comes 60 ms into a 100 ms interval. Had it restarted the timer, only 40 ms
// would have passed at the end and there would be no tick. The tick then opens a box for 1 s, and
// a handler that could be entered again would log more.
TEST_F(Forms, ATimerIsNeitherRestartedNorReentered) {
    form().timer.Tick = [this] {
        log += "tick ";
        showMessage(Icon::Information, "text");
    };
    whileBoxIsOpen = [this](QMessageBox&) { wait(1s); };
    form().timer.start();
    wait(60ms);
    form().timer.start();
    wait(40ms);
    EXPECT_EQ(log, "tick ");
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(Forms, ShapesPassTheMouseOnAndControlsKeepIt) {
    form().label.on.Click = note("label ");
    form().client.on.MouseDown = note("window ");
    doubleClick(form().label);
    EXPECT_EQ(log, "label label ");
    // The label covers the left half of the cover, so the cover's middle is at the label's edge
    // and 50 pixels further right only the cover lies under the pointer.
    clickAt(form(), middleOf(form().cover) + QPoint(50, 0));
    EXPECT_EQ(log, "label label window ");
}

TEST_F(Forms, TheFocusMovesOnFromAHiddenControlAndAtLastToTheWindow) {
    form().client.on.KeyPress = [this](char16_t& code) { log += QChar(code); };
    form().box.hide();
    EXPECT_TRUE(form().button.hasFocus());
    // The button has the focus here, so this letter must not reach the window's handler; only "b",
    // typed once both controls are hidden, does.
    type("a");
    form().button.hide();
    type("b");
    EXPECT_EQ(log, "b");
}

TEST_F(Forms, OnlyARealChangeRunsAHandlerOrRepaints) {
    form().box.on.Change = note("change ");
    form().box.setText("a");
    form().box.setText("a");
    EXPECT_EQ(log, "change ");

    form().button.setFocus();
    // Repaints caused by the new text and the moved focus have to be over before counting starts.
    settle();
    const PaintCounter counter(form());
    form().label.setCaption("");
    form().label.setBackColor(Qt::white);
    form().cover.setBorderColor(Qt::black);
    settle();
    EXPECT_EQ(counter.paints, 0);
    // A caption that does change must paint, which also proves that the counter can see paints at
    // all.
    form().label.setCaption("a");
    settle();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(paintedColour(form().button), QColor(1, 2, 3));
}

TEST_F(Forms, QuestionsAreInSpanishWithYesAsTheDefault) {
    whileBoxIsOpen = [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Zorvalta");
        // Qt marks the shortcut letter of a button with an ampersand, so it is taken out before
        // comparing.
        EXPECT_EQ(box.defaultButton()->text().remove('&'), "Sí");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        // Escape must count as No although Yes is the default button.
        press(Qt::Key_Escape);
    };
    EXPECT_FALSE(askYesNo("<b>"));
    EXPECT_EQ(messages(), QStringList{"<b>"});
}

} // namespace
} // namespace zorvalta::test
