/*
 * Builds the controls shared by the phrase windows and links the theme carousel to the drawing of
 * phrases. A carousel step moves the selection, BotonTema shows it, and the derived window's
 * cmdOther_Click then draws a phrase. Drawing starts Timer2, which confirms through the derived
 * cmdOk_Click while AutoPhrase is on.
 */
#include "phrases/phrase_window.h"

#include "phrases/bank.h"
#include "phrases/draw.h"
#include "state/look.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

constexpr int panelWidth = 1800;

// The theme row lies along the bottom, with its buttons at the right, whatever the size of the window.
constexpr int themeRowTop(int height) { return height - 495; }

Design rowButton(int left, int width, int height, const QString& caption, const QString& tip) {
    return {.at = {left, themeRowTop(height), width, 375}, .caption = caption, .font = rounded(12), .tip = tip};
}

} // namespace

// Positions follow from the size given by the derived window: at 9015 by 1575, the theme row lies
// at 1080 and "OK" runs from 7785 to 8880. The phrase box starts disabled, so a window that wants
// typing must enable it.
PhraseWindow::PhraseWindow(int width, int height)
    : Form({.width = width, .height = height, .border = Border::Dialog}),
      Label1(client, {.at = {120, 90, 2400, 285}, .caption = "LA FRASE ES:", .font = rounded(12)}),
      txtWord(client, {.at = {120, 405, width - 255, 465}, .font = rounded(15), .fore = colours::ink, .enabled = false},
              {.maxLength = maxPhraseLength, .passwordChar = u'?'}),
      panel(client, {.at = {0, bandTop, panelWidth, height - bandTop}, .back = colours::black}),
      shpFond(client, {.at = {panelWidth, bandTop, width - panelWidth, height - bandTop},
                       .back = colours::blue,
                       .border = colours::blue}),
      lblCartel2(client, rowTitle(themeRowTop(height), "EL TEMA ES:")),
      cmdIzq(client, rowButton(rowLeft, 375, height, "<", " Izquierda ")),
      themeStrip(client, {.at = {rowLeft + 360, themeRowTop(height), width - 4725, 375},
                          .back = colours::white,
                          .border = colours::darkGrey}),
      lblTheme(client, {.at = {rowLeft + 405, themeRowTop(height) + 30, width - 4815, 315},
                        .caption = "COMIDA MEXICANA",
                        .font = rounded(12),
                        .align = Qt::AlignHCenter,
                        .fore = colours::ink}),
      cmdDer(client, rowButton(width - 2460, 375, height, ">", " Derecha ")),
      cmdOther(client, rowButton(width - 1965, 615, height, "", " Otra Frase "), artwork("other-phrase")),
      cmdOk(client, rowButton(width - 1230, 1095, height, "OK", "")) {
    showThemeInTitle(noTheme);
    txtWord.setMasked(true);
    cmdOk.setBackColor(colours::red);

    cmdIzq.on.Click = [this] { turnCarousel(-1); };
    cmdDer.on.Click = [this] { turnCarousel(1); };
    cmdOther.on.Click = [this] { cmdOther_Click(); };
    cmdOk.on.Click = [this] { cmdOk_Click(); };
    // The button is green under the pointer and turns red again once the pointer moves over the
    // window's own area.
    cmdOk.on.MouseMove = [this] { cmdOk.setBackColor(colours::green); };
    client.on.MouseMove = [this] { cmdOk.setBackColor(colours::red); };
    // AutoPhrase is read at each tick, so switching it on while the timer runs confirms the phrase
    // at the next one.
    Timer2.Tick = [this] {
        if (basVariables.AutoPhrase)
            cmdOk_Click();
    };
}

// Being static, it can be called from the initialisers of the derived window's members as well as
// from those here.
Design PhraseWindow::rowTitle(int top, const QString& caption) {
    return {.at = {120, top, panelWidth - 180, 375},
            .caption = caption,
            .font = rounded(11.25),
            .fore = colours::white,
            .transparent = true};
}

void PhraseWindow::showThemeInTitle(const QString& theme) {
    setCaption("Tema: " + (theme.isEmpty() ? noTheme : theme));
}

// The names must be loaded before one is shown. selectedTheme reads both RandomTheme and
// ThemeIndex, so its result is taken before either is written. Writing both back makes them agree:
// an index that is no theme becomes 0 and switches RandomTheme on.
void PhraseWindow::BotonTema() {
    basWords::CargarTemas();
    const int theme = selectedTheme();
    basVariables.ThemeIndex = theme;
    basVariables.RandomTheme = theme == 0;
    lblTheme.setCaption(basVariables.RandomTheme ? "????" : basVariables.ThemeName[theme]);
}

void PhraseWindow::draw() {
    txtWord.setText(drawPhrase());
    basVariables.ThemeText = lblTheme.caption();
    showThemeInTitle(basVariables.ThemeText);
    Timer2.start();
}

void PhraseWindow::turnCarousel(int step) {
    stepTheme(step);
    BotonTema();
    // The warning of a failed save can stay open for longer than the automatic "OK" takes.
    if (isLoaded())
        cmdOther_Click();
}

// The cancel flag is left untouched, so closing is not refused here.
void PhraseWindow::Form_Unload(bool& /*cancel*/) { returnToBoard(); }

} // namespace zorvalta
