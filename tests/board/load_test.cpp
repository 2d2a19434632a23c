/*
 * Opens the board on settings files and picture paths of many kinds and checks what it then shows.
 * openBoard or writeFile sets the case up, the widgets are read back, and expectPlayable plays a
 * round to a win where the load itself might have done harm. That helper also goes back to the
 * menu, so a loop can open the next board.
 */
#include "support/game.h"

#include <random>
#include <sys/stat.h>

namespace zorvalta::test {
namespace {

class Load : public Game {
protected:
    void expectPlayable(const QString& status) {
        EXPECT_EQ(board().lblStatus.toolTip(), status);
        // The same theme twice running switches the automatic phrase on, which would change what
        // the two Returns do; forgetting the last theme keeps the cases of a loop alike.
        basVariables.PrevDrawnThemeText.clear();
        type("\r\r");
        type(basVariables.Phrase);
        EXPECT_EQ(board().lblGame.caption(), "¡SALVADO!");
        choose(board().mnuMenuBack);
    }

    const QString loadedWell = " La personalización se cargó correctamente. ";
    const QString withoutPicture = "La personalización se cargó sin imágen. ";
};

TEST_F(Load, TheFirstStartSwitchesSoundsOnAndCreatesTheFile) {
    openBoard();
    EXPECT_EQ(board().lblStatus.toolTip(), " No existe archivo de guardado. ");
    EXPECT_EQ(board().lblTheme.box().width, 6135);
    // Fourteen lines, of which the eighth, the sounds switch, is the only 1.
    EXPECT_EQ(readFile(path("config/Zorvalta4.txt")),
              "\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n\r\n0\r\n0\r\n0\r\n");

    choose(board().mnuMenuBack);
    openBoard();
    EXPECT_EQ(board().lblStatus.backColor(), colours::pureBlue);
    EXPECT_EQ(board().lblTheme.box().width, 8295);

    // With the file gone but the program still running, the sounds stay on and no new file is
    // written, unlike at the first start.
    QFile::remove(settingsPath());
    choose(board().mnuMenuBack);
    openBoard();
    EXPECT_TRUE(board().mnuSounds.isChecked());
    EXPECT_EQ(board().cmdVoz.picture(), board().imgON);
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(Load, TheSavedDesignAndSwitchesAreShown) {
    writePhoto(path("a.jpg"), Qt::black);
    openBoard({{ConfRecord::BackgroundPath, path("a.jpg")},
               {ConfRecord::LetterStyle, "2"},
               {ConfRecord::WhiteLines, "1"},
               {ConfRecord::RealSizeBackground, "1"},
               {ConfRecord::AutoPhrase, "1"}});
    EXPECT_EQ(paintedColour(board().client), colours::black);
    EXPECT_EQ(paintedColour(board().Shape10), QColor(110, 160, 255));
    EXPECT_EQ(board().lblLetter[42].backColor(), QColor(255, 128, 0));
    EXPECT_TRUE(board().mnuMenuAuto.isChecked());
    EXPECT_FALSE(board().mnuSounds.isChecked() || board().mnuMenuTime.isChecked());
}

TEST_F(Load, WhateverThePicturePathNamesTheBoardIsPlayable) {
    ASSERT_EQ(mkfifo(qPrintable(path("pipe.jpg")), 0600), 0);
    writePhoto(path("good.jpg"), Qt::red);
    QByteArray photo = readFile(path("good.jpg"));
    writeFile(path("cut.jpg"), photo.left(100));
    // In a JPEG the marker FF C0 is followed by two bytes of length and one of precision, so
    // height and width start at + 5; FD E8 is 65000, which makes the file claim 65000 by 65000
    // pixels.
    writeFile(path("vast.jpg"), photo.replace(photo.indexOf("\xff\xc0") + 5, 4, "\xfd\xe8\xfd\xe8"));

    // Opening a pipe that has no writer would block, and /dev/zero never ends, so it is not enough
    // that a path exists.
    for (const QString& name : {path("missing.jpg"), path(""), QString("/dev/zero"), path("pipe.jpg"), path("cut.jpg"),
                                path("vast.jpg"), QString(3'000'000, 'x')}) {
        SCOPED_TRACE(qPrintable(name.left(80)));
        openBoard({{ConfRecord::BackgroundPath, name}, {ConfRecord::LetterStyle, "3"}});
        EXPECT_EQ(board().lblLetter[1].backColor(), colours::black);
        expectPlayable(withoutPicture);
    }
}

TEST_F(Load, WhateverTheFileHoldsTheBoardIsPlayable) {
    std::mt19937 random(1);
    QByteArray noise(5000, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    for (const auto& [bytes, status] :
         {std::pair{QByteArray(), loadedWell}, {"\n\n1\n1", loadedWell}, {noise, withoutPicture}}) {
        writeFile(settingsPath(), bytes);
        openBoard();
        expectPlayable(status);
    }
}

} // namespace
} // namespace zorvalta::test
