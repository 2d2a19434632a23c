/*
 * Opens the design window over a running board and checks that styles, switches, colours and
 * background pictures reach the board. The fixture fills a folder with photos, and the tests work
 * on it through the window's folder list, file list and address bar. Choices pass through the
 * shared state in basVariables, and style changes show on the board after a tick, so tests wait
 * 100 ms before looking. Later tests cover the settings file, a failed save and a restart that
 * leaves the design window without a board.
 */
#include "settings/design_window.h"
#include "shell/menu_window.h"
#include "support/game.h"

namespace zorvalta::test {
namespace {

constexpr QColor boardBlue{110, 160, 255};
constexpr QColor photoGrey{100, 100, 100};

class DesignWindow : public Game {
protected:
    // The folder gets one good photo, one .jpg that is no picture, one text file and a subfolder
    // with a non-Latin name. The path in photos is a member, so it is ready before this body runs.
    DesignWindow() {
        writePhoto(photos + "/Mar.JPG", photoGrey);
        writeFile(photos + "/rota.jpg", "not a picture");
        writeFile(photos + "/texto.txt", "");
        writePhoto(photos + "/año 写真/nieve.jpg", Qt::white);
    }

    static frmDiseño& design() { return loaded<frmDiseño>(windows.frmDiseño); }

    void open(Settings settings = {}) {
        // emplace adds the folder only if the caller gave none, so a test can start from a folder
        // of its own.
        settings.emplace(ConfRecord::BackgroundFolder, photos);
        openBoard(settings);
        choose(board().mnuMenuColors);
    }

    // Home goes to the first style and Down walks on from there. The loop ends only at a match, so
    // the initials must belong to a style in the list.
    void pickStyle(const QString& initials) {
        design().Estilo.setFocus();
        press(Qt::Key_Home);
        while (!design().Estilo.currentText().startsWith(initials))
            press(Qt::Key_Down);
        wait(100ms);
    }

    // The name must be in the list, as the first match is taken unchecked. Scrolling comes before
    // measuring because the item's rectangle depends on the scroll position, and list.pos() turns
    // list coordinates into window coordinates.
    static QPoint placeOf(ListBox& list, const QString& name) {
        const QListWidgetItem* item = list.findItems(name, Qt::MatchExactly).at(0);
        list.scrollToItem(item);
        return list.pos() + list.visualItemRect(item).center();
    }
    static void pickFile(const QString& name) { clickAt(design(), placeOf(design().File1, name)); }

    static void goTo(const QString& address) {
        // The double click selects the old address, so the typing replaces it rather than adding
        // to it.
        doubleClick(design().txtDireccion);
        type(address + "\r");
    }

    static QColor boardBackground() { return paintedColour(board().client); }

    const QString photos = path("fotos");
};

TEST_F(DesignWindow, EachStyleReachesTheBoardWithinATickAndLocksItsSwitches) {
    struct Case {
        QString style;
        QColor back;
        QColor letter;
        bool opaque;
    };
    open();
    for (const Case& c : {Case{"Normal", Qt::white, Qt::black, false}, Case{"Colores", Qt::blue, Qt::black, true},
                          Case{"Negro", Qt::black, Qt::white, true}, Case{"Libre", Qt::white, Qt::black, true}}) {
        SCOPED_TRACE(qPrintable(c.style));
        pickStyle(c.style);
        // One letter on the board and one in the preview stand for the rest, and both have to
        // follow the style.
        for (const Label* cell : {&board().lblLetter[15], &design().previewLetters[5]}) {
            EXPECT_EQ(cell->backColor(), c.back);
            EXPECT_EQ(cell->foreColor(), c.letter);
            EXPECT_EQ(cell->isTransparent(), !c.opaque);
        }
        EXPECT_EQ(design().cmdOpaco.isChecked(), c.opaque);
        // The switch can be used only under Libre; under the other three the style decides.
        EXPECT_EQ(design().cmdLetter.isEnabled(), c.style == "Libre");
        // The white letters that come with the style Negro leave the board white, unlike the
        // switch tested next.
        EXPECT_EQ(boardBackground(), colours::white);
    }
}

TEST_F(DesignWindow, WhiteLettersOrLinesTurnTheBoardBlue) {
    open({{ConfRecord::WhiteLetters, "1"}});
    EXPECT_TRUE(design().cmdLetter.isChecked());
    EXPECT_EQ(boardBackground(), boardBlue);
    click(design().cmdLetter);
    wait(100ms);
    EXPECT_EQ(boardBackground(), colours::white);
    // Letters are off again by now, so the white lines alone must turn the board blue.
    click(design().cmdWhite);
    wait(100ms);
    EXPECT_EQ(boardBackground(), boardBlue);
    EXPECT_EQ(board().lnLetter[42].color(), colours::white);

    const PaintCounter onBoard(board());
    const PaintCounter here(design());
    // One second covers ten intervals of 100 ms, and with nothing changed none of them may repaint
    // either window.
    wait(1s);
    EXPECT_EQ(onBoard.paints + here.paints, 0);
}

TEST_F(DesignWindow, APictureIsChosenRemovedAndChosenAgainAndABrokenOneChangesNothing) {
    open();
    // Mar.JPG and rota.jpg are listed: the extension may be in capitals, a broken picture still
    // appears, and the text file and the subfolder do not.
    EXPECT_EQ(design().File1.count(), 2);
    pickFile("Mar.JPG");
    EXPECT_EQ(boardBackground(), photoGrey);
    // Picking a file stores the folder with a slash at the end, whereas opening a folder stores it
    // without one.
    EXPECT_EQ(basVariables.BackgroundFolder, photos + "/");
    click(design().cmdNormal);
    EXPECT_EQ(boardBackground(), colours::white);
    EXPECT_EQ(basVariables.BackgroundPath, "");

    pickFile("Mar.JPG");
    pickFile("rota.jpg");
    EXPECT_EQ(messages(), QStringList{"No se pudo abrir la imagen."});
    // The broken file was picked last, but the photo chosen before it stays in force.
    EXPECT_EQ(basVariables.BackgroundPath, photos + "/Mar.JPG");

    EXPECT_EQ(paintedColour(board().Shape10), photoGrey);
    // At its own size the photo no longer reaches Shape10 but still covers the corner of the
    // board; the second click stretches it again.
    click(design().cmdSize);
    EXPECT_EQ(paintedColour(board().Shape10), colours::white);
    EXPECT_EQ(boardBackground(), photoGrey);
    click(design().cmdSize);
    EXPECT_EQ(board().imgFondo.box().height, 6885);
}

TEST_F(DesignWindow, AFolderWithAnyNameSurvivesTheSettingsFile) {
    open();
    doubleClickAt(design(), placeOf(design().Dir1, "año 写真"));
    EXPECT_EQ(design().txtDireccion.text(), photos + "/año 写真");
    pickFile("nieve.jpg");
    click(design().cmdOk);
    EXPECT_TRUE(board().cmdGame.hasFocus());

    choose(board().mnuMenuBack);
    // Clearing the shared state makes sure that the path checked below can only have come from the
    // settings file.
    basVariables = {};
    openBoard();
    EXPECT_EQ(board().imgFondo.picture().path(), photos + "/año 写真/nieve.jpg");
    choose(board().mnuMenuColors);
    // The folder list also shows the parent, so a double click on it goes back up.
    doubleClickAt(design(), placeOf(design().Dir1, "fotos"));
    EXPECT_EQ(basVariables.BackgroundFolder, photos);
}

TEST_F(DesignWindow, TheAddressBarJumpsRefreshesAndTurnsRedOnFailure) {
    open({{ConfRecord::BackgroundFolder, path("gone")}});
    // A saved folder that no longer exists is replaced by the root.
    EXPECT_EQ(design().Dir1.path(), "/");
    goTo(path("gone"));
    EXPECT_EQ(design().shpWeb.backColor(), colours::lightRed);
    EXPECT_EQ(design().cmdGo.toolTip(), " Ir a Esta Dirección ");
    EXPECT_EQ(basVariables.BackgroundFolder, "/");

    goTo(photos);
    EXPECT_EQ(design().txtDireccion.backColor(), colours::white);
    // Once the address equals the folder shown, the same button refreshes, which is how the new
    // photo becomes the third file.
    EXPECT_EQ(design().cmdGo.toolTip(), " Actualizar Dirección ");
    writePhoto(photos + "/nueva.jpg", Qt::red);
    click(design().cmdGo);
    EXPECT_EQ(design().File1.count(), 3);

    QDir(photos).removeRecursively();
    // Refreshing a folder that has been deleted falls back to the root and marks the address as
    // failed.
    click(design().cmdGo);
    EXPECT_EQ(design().txtDireccion.text(), "/");
    EXPECT_EQ(design().shpWeb.backColor(), colours::lightRed);
}

TEST_F(DesignWindow, AFailedSaveSaysSoAndClosesAllTheSame) {
    open();
    makeSettingsUnwritable();
    click(design().cmdOk);
    EXPECT_EQ(messages(), QStringList{"El diseño no se guardó, para ver la causa vealo en Ayuda."});
    EXPECT_EQ(windows.frmDiseño.get(), nullptr);
}

TEST_F(DesignWindow, AfterARestartItCreatesNoBoardAndStylesTheNext) {
    open();
    choose(board().mnuReBoot);
    wait(2s);
    pickFile("Mar.JPG");
    pickStyle("Negro");
    // Changing picture and style without a board must not bring one into being; the choices wait
    // for the next board.
    EXPECT_EQ(windows.frmZorvalta.get(), nullptr);

    click(loaded<frmMenu>(windows.frmMenu).cmdOption1);
    wait(100ms);
    EXPECT_EQ(board().lblLetter[1].backColor(), colours::black);
    EXPECT_EQ(boardBackground(), photoGrey);

    press(Qt::CTRL | Qt::Key_J);
    close(design());
    EXPECT_EQ(windows.frmDiseño.get(), nullptr);
    // Closing the design window must leave the names window active, not the board beneath it.
    EXPECT_TRUE(windows.frmNames.get()->isActiveWindow());
}

} // namespace
} // namespace zorvalta::test
