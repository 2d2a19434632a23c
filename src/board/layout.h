/*
 * Declares the whole board as data: in-class initialisers give the controls their place, look and
 * parent, and the constructor only adds a text margin and the tab order. Members are built from
 * top to bottom, which matters for more than stacking, because several initialisers read a member
 * declared above them. The derived class supplies the behaviour through the controls' events,
 * while controls() hands out a chosen set of them as one BoardControls.
 */
#pragma once

#include "board/figure.h"
#include "board/keyboard.h"
#include "platform/textbox.h"
#include "state/board_controls.h"

namespace zorvalta {

/// The board's controls, menus and timers, without behaviour. Each control lies over those declared before it.
class BoardLayout : public Board {
public:
    BoardControls controls() override;

    // Declared ahead of cmdVoz, whose initialiser takes imgOFF.
    const Picture imgON = artwork("speaker-on");
    const Picture imgOFF = artwork("speaker-off");

    Image imgFondo{client, {.at = {0, 0, 11535, 6015}}};

    // Along the top: the strikes and the player.
    Numbered<Label, 1, fatalStrike> lblStrike{[this](int strike) { return Label(client, strikeBox(strike)); }};
    // Copies the boxes of lblStrike, so it must stay below it.
    Numbered<Shape, 1, fatalStrike> shpStrike{[this](int strike) { return outline(lblStrike[strike]); }};
    // The two strips overlap by 15 (5880 + 5295 = 11175 against 11160) and read as one; shpPlayer
    // frames both, up to 11415.
    Label lblPlayer1{client, strip({5880, 120, 5295, 495}, "JUGADOR 1", "")};
    Label lblPlayer2{client, strip({11160, 120, 255, 495}, "", " Puntos ")};
    Shape shpPlayer{client, {.at = {5880, 120, 5535, 495}}};

    // At the left: the gallows, the speaker and the status light.
    Figure figure{client};
    // Transparent and above the figure, so the drawing shows through while this label takes the
    // mouse and gives the tip.
    Label lblMono{client, {.at = {120, 720, 2655, 4095}, .transparent = true, .tip = " El Ahorcado "}};
    Shape Shape16 = outline(lblMono);
    Image cmdVoz{client, {.at = {240, 840, 375, 255}, .tip = " Mostrar Sonidos "}, imgOFF};
    Shape Shape13 = outline(cmdVoz);
    Label lblStatus{client, {.at = {240, 1200, 375, 255}}};
    Shape Shape9 = outline(lblStatus);

    // The answer: shown after a death, or typed to risk the whole phrase.
    Label lblRe1{client, solution({3000, 840, 1695, 255}, "RESPUESTA:")};
    Label lblRe2{client, solution({4680, 840, 6615, 255}, "")};
    // Lies over the solution labels. What it holds is placed relative to it, so cmdOk at 7200
    // stands at 10200 on the board.
    Frame frmeAnswer{client, {.at = {3000, 840, 8295, 415}, .visible = false}};
    TextBox txtWord{
        frmeAnswer,
        {.at = {0, 0, 8295, 420}, .font = rounded(12.75), .fore = colours::ink, .tip = " Introduzca Frase a Adivinar "},
        {.maxLength = maxPhraseLength}};
    Button cmdOk{frmeAnswer, answerButton(7200, "OK", {128, 255, 128}, " Aceptar ")};
    Button cmdCancel{frmeAnswer, answerButton(7680, "X", colours::lightRed, " Cancelar ")};

    // The phrase. A visible blank marks a character to guess; its cell is shown once it is uncovered.
    LetterCells lblLetter{[this](int cell) { return Label(client, letterCell(cell)); }};
    // Each line takes its place from the cell with the same number, so lblLetter must come first.
    LetterBlanks lnLetter{[this](int cell) { return Line(client, blankUnder(lblLetter[cell].box())); }};

    // The status row.
    Label lblGame{client,
                  {.at = {3000, 3840, 4335, 495},
                   .caption = "NUEVO JUEGO>>>",
                   .font = rounded(20.25, QFont::StyleItalic),
                   .fore = colours::navy,
                   .transparent = true}};
    // Lies across lblGame, whose box runs from 3000 to 7335; both are transparent, so status and
    // countdown share the row.
    Label lblTime{client,
                  {.at = {5400, 3840, 855, 495},
                   .caption = "0",
                   .font = rounded(20.25),
                   .align = Qt::AlignRight,
                   .fore = colours::navy,
                   .transparent = true,
                   .tip = " Segundos para que se acabe la partida del juego. ",
                   .visible = false}};
    Button cmdGame{client, {.at = {8280, 3840, 3060, 420}, .caption = "JUGAR", .font = rounded(12)}};
    Shape Shape10{client, {.at = {2880, 720, 8535, 3615}}};

    // The theme and the score.
    Shape shpTheme{client, {.at = {2880, 4320, 8535, 495}, .back = colours::blue}};
    Label lblTheme{
        client, {.at = {3000, 4380, 6135, 390}, .font = rounded(15.75), .fore = colours::white, .transparent = true}};
    TextBox txtTheme{
        client,
        {.at = lblTheme.box(), .font = rounded(15.75), .fore = colours::white, .tip = " Tema ", .visible = false},
        {.border = false}};
    Label lblScore{client, strip({9360, 4320, 1935, 495}, "0", " Puntos ", false)};
    Shape shpScore{client, {.at = {9240, 4320, 2175, 495}, .visible = false}};

    // Its frames begin at 4920 in a board designed 4935 high, so the window has to grow before the
    // keys can be seen.
    Keyboard keyboard{client};

    // A menu has to be declared ahead of its items, which take it as their parent.
    Menu mnuMenu{*this, "Menu"};
    MenuItem mnuMenuNew{mnuMenu, {.caption = "Nuevo juego", .shortcut = Qt::Key_F2, .enabled = false}};
    MenuItem mnuReBoot{mnuMenu, {.caption = "Reiniciar", .shortcut = Qt::Key_F3}};
    MenuItem mnuScore{mnuMenu, {.caption = "Borrar puntos", .visible = false}};
    MenuItem mnuMenuBack{mnuMenu, {.caption = "Volver al menu"}};
    MenuItem Space{mnuMenu, {.caption = "-"}};
    MenuItem mnuMenuExit{mnuMenu, {.caption = "Salir"}};

    Menu mnuOptions{*this, "Opciones"};
    MenuItem mnuSounds{mnuOptions, {.caption = "Mostrar sonidos", .shortcut = Qt::CTRL | Qt::Key_S, .checkable = true}};
    MenuItem mnuMenuAuto{mnuOptions,
                         {.caption = "Frase automática", .shortcut = Qt::CTRL | Qt::Key_A, .checkable = true}};
    MenuItem mnuMenuTime{mnuOptions, {.caption = "Estado animado", .checkable = true}};
    MenuItem Space2{mnuOptions, {.caption = "-"}};
    MenuItem mnuNames{mnuOptions, {.caption = "Editar jugadores", .shortcut = Qt::CTRL | Qt::Key_J}};
    MenuItem mnuMenuColors{mnuOptions, {.caption = "Cambiar diseño"}};

    Menu mnuHelp{*this, "Ayuda"};
    MenuItem mnuHelpAyuda{mnuHelp, {.caption = "Ver la Ayuda", .shortcut = Qt::Key_F1}};
    MenuItem Space3{mnuHelp, {.caption = "-"}};
    MenuItem mnuHelpAbout{mnuHelp, {.caption = "Acerca de Zorvalta"}};

    Timer tmrOver{*this, 1000ms};  ///< the countdown
    Timer tmrOpen{*this, 10ms};    ///< grows the window to reveal the keyboard
    // moveScore starts it with the new total already in Score; only the number shown lags behind.
    // A gain of 100 points needs 100 ticks, plus one that finds both equal and stops.
    Timer tmrScore{*this, 1ms};    ///< counts the score, a point at a time
    Timer tmrSound{*this, 50ms};   ///< plays the last sound queued
    Timer tmrStrike{*this, 400ms}; ///< ends a flash
    Timer tmrSusp{*this, 500ms};   ///< animates the status caption

protected:
    BoardLayout();

private:
    template <class Framed>
    Shape outline(const Framed& control) {
        // Returned as a temporary, so the shape is built straight into the member it initialises.
        return {client, {.at = control.box()}};
    }

    static Design strip(Box at, const QString& caption, const QString& tip, bool visible = true);
    static Design strikeBox(int strike);
    static Design solution(Box at, const QString& caption);
    static Design answerButton(int left, const QString& caption, QColor back, const QString& tip);
    static Design letterCell(int cell);
    static LineDesign blankUnder(Box cell);
};

} // namespace zorvalta
