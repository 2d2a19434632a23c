/*
 * Works the options window with mouse and keyboard and checks what it ticks, corrects, saves and
 * reports. Tests open it from the menu, which stays disabled until the window closes, and then
 * compare ticked rows, number boxes, message boxes and the settings file. Several go on to start a
 * board, to see that the choices hold in the game itself.
 */
#include "settings/options_window.h"
#include "shell/menu_window.h"
#include "support/game.h"

namespace zorvalta::test {
namespace {

using enum frmOptions::Check;
using enum frmOptions::Number;

const QString noSuchStyle = "No existen más estilos en los diseños.";

class Options : public Game {
protected:
    static frmOptions& options() { return loaded<frmOptions>(windows.frmOptions); }

    // A menu is opened only when none exists, so this works at the start of a test as well as
    // after an earlier window has closed.
    void open() {
        if (windows.frmMenu.get() == nullptr)
            openMenu();
        click(loaded<frmMenu>(windows.frmMenu).cmdOption5);
    }

    static void turnTo(int page) {
        const ListBox& list = options().lstOptions;
        clickAt(list, list.pos() + list.visualItemRect(list.item(page)).center());
    }

    // The double click selects the old number and the backspace clears it, so the text starts from
    // an empty box.
    static void retype(frmOptions::Number box, const QString& text) {
        doubleClick(options().txtChk[box]);
        type("\b" + text);
    }

    // Rows come back in the order of the enumeration, so expected lists must be written in that
    // order too.
    static std::vector<int> ticked() {
        std::vector<int> rows;
        for (int row = Points; row <= HardCountdown; ++row)
            if (options().isTicked(row))
                rows.push_back(row);
        return rows;
    }
};

TEST_F(Options, WhatIsChosenIsSavedAndShownAgain) {
    open();
    EXPECT_FALSE(windows.frmMenu.get()->isFormEnabled());
    EXPECT_EQ(ticked(), std::vector<int>{Sound});
    retype(Theme, "5");
    turnTo(0);
    for (const int row : {Points, Survival, Countdown, HardCountdown})
        click(options().imgChk[row]);
    turnTo(1);
    retype(Style, "2");
    click(options().lblSave);
    EXPECT_EQ(readFile(settingsPath()), "\r\n\r\n2\r\n1\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n5\r\n1\r\n1\r\n2\r\n");

    open();
    // The window opens again on the page that was showing when it was saved.
    EXPECT_TRUE(options().pages[1].isVisible());
    EXPECT_EQ(ticked(), (std::vector<int>{Points, Survival, Countdown, Opaque, Sound, HardCountdown}));
    EXPECT_EQ(options().txtChk[Theme].text(), "5");
    turnTo(0);
    click(options().imgChk[Points]);
    click(options().imgChk[Countdown]);
    click(options().imgChk[Survival]);
    click(options().imgChk[HardCountdown]);
    EXPECT_EQ(ticked(), (std::vector<int>{Opaque, Sound}));
    EXPECT_EQ(options().lblG[0].box().top, 1800);

    close(options());
    // Closing without saving discards the clicks, so the file still has the points switched on.
    EXPECT_EQ(savedLine(ConfRecord::PointsSystem), "1");
    EXPECT_TRUE(windows.frmMenu.get()->isFormEnabled());
}

TEST_F(Options, EverythingCanBeDoneWithTheKeyboard) {
    openMenu();
    const auto tabThen = [](int tabs, const QString& text) {
        for (int i = 0; i < tabs; ++i)
            press(Qt::Key_Tab);
        type(text);
    };
    // Enter opens the options, Space flips two rows, Backspace empties the theme and the last
    // Enter saves. The emptied theme is written as 0.
    tabThen(1, "\r");
    tabThen(1, " ");
    tabThen(2, " ");
    tabThen(1, "\b");
    tabThen(1, "\r");
    EXPECT_EQ(savedLine(ConfRecord::SoundOn), "0");
    EXPECT_EQ(savedLine(ConfRecord::AnimatedStatus), "1");
    EXPECT_EQ(savedLine(ConfRecord::ThemeIndex), "0");
}

TEST_F(Options, AStyleOtherThanTheFreeOneDecidesItsTwoRows) {
    saveSettings({});
    open();
    turnTo(1);
    retype(Style, "5");
    EXPECT_EQ(messages(), QStringList{noSuchStyle});
    // A style that is too high is set to the highest one, 3, which ticks both rows.
    EXPECT_EQ(options().txtChk[Style].text(), "3");
    click(options().imgChk[Letters]);
    EXPECT_EQ(messages(),
              QStringList{"Lo siento, pero para cambiar estas opciones debe tener el diseño en estilo libre."});
    // The refused click must leave the row as the style set it.
    EXPECT_EQ(ticked(), (std::vector<int>{Opaque, Letters}));

    // Style 0 is the free one. It takes over the rows as they stand, so one click on Opaque leaves
    // Letters ticked alone; style 1 then clears both.
    retype(Style, "0");
    click(options().imgChk[Opaque]);
    EXPECT_EQ(ticked(), std::vector<int>{Letters});
    retype(Style, "1");
    EXPECT_EQ(ticked(), std::vector<int>{});
}

TEST_F(Options, NumbersOutOfRangeAreCorrectedWithAMessage) {
    saveSettings({{ConfRecord::LetterStyle, "12"}, {ConfRecord::ThemeIndex, "23"}});
    open();
    // Only the style draws a message on opening, since 23 is still a valid theme; 24 is the first
    // that is not.
    EXPECT_EQ(messages(), QStringList{noSuchStyle});
    retype(Theme, "24");
    EXPECT_EQ(messages(), QStringList{"No existen más temas para jugar."});
    EXPECT_EQ(options().txtChk[Theme].text(), "23");
}

TEST_F(Options, ASavedThemeReplacesTheRandomOne) {
    openBoard(Settings{});
    type("\r\r");
    // Question marks show that the theme was drawn at random, so the named theme further down must
    // come from the saved number.
    ASSERT_EQ(board().lblTheme.caption(), "????");
    choose(board().mnuMenuBack);

    open();
    retype(Theme, "22");
    click(options().lblSave);
    EXPECT_EQ(savedLine(ConfRecord::ThemeIndex), "22");
    click(loaded<frmMenu>(windows.frmMenu).cmdOption1);
    type("\r\r");
    EXPECT_EQ(board().lblTheme.caption(), "MATEMÁTICAS");
}

TEST_F(Options, AFailedSaveAlwaysWarnsAndTheChoicesStayInForce) {
    makeSettingsUnwritable();
    // Saving here warns on both passes, unlike saves made in passing, which warn once in a run.
    for (int attempt = 0; attempt < 2; ++attempt) {
        open();
        turnTo(0);
        click(options().imgChk[Points]);
        click(options().imgChk[Survival]);
        click(options().lblSave);
        EXPECT_EQ(messages(), QStringList{saveWarning});
    }
    click(loaded<frmMenu>(windows.frmMenu).cmdOption1);
    EXPECT_TRUE(board().lblScore.isVisible());
    // The score can only be showing because the points choice took effect without having reached
    // the file.
    EXPECT_EQ(board().lblScore.caption(), "2000");
}

TEST_F(Options, AFileThatCannotBeReadToItsEndIsReportedHereAndOnTheBoard) {
    // Twenty million characters without a line end make the read fail before it is complete.
    writeFile(settingsPath(), QByteArray(20'000'000, 'x'));
    open();
    EXPECT_EQ(
        messages(),
        QStringList{"Hubo una falla al cargar la configuración, tenga cuidado de no dar en guardar sin revisar."});
    close(options());
    click(loaded<frmMenu>(windows.frmMenu).cmdOption1);
    EXPECT_EQ(board().lblStatus.backColor(), colours::pureRed);
}

} // namespace
} // namespace zorvalta::test
