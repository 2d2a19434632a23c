/*
 * Lets the player edit the saved settings on three pages and stores them on request. One table
 * describes the rows, and the constructor builds captions, check pictures and number boxes from
 * it. Loading goes from the file through ConfLine to the controls; saving goes from the controls
 * to basVariables and from there to the file. In between, the pictures and texts of the controls
 * hold the edited state. The menu is disabled while this window is open and is enabled again when
 * it unloads.
 */
#include "settings/options_window.h"

#include "platform/dialogs.h"
#include "settings/settings_file.h"
#include "state/windows.h"

namespace zorvalta {
namespace {

using enum frmOptions::Check;
using enum frmOptions::Number;

// The values serve as indexes of pages and lblG and are compared with the row chosen in
// lstOptions, so they must keep the order of that list.
enum Page { Personal, Visual, Functional };

// The top counts from the upper edge of the page's frame. The line says where the row's value
// stands in the settings file; both countdown rows name TimeMode, because one line holds off,
// normal and hard.
struct Row {
    Page page;
    int top;
    ConfRecord::Line line;
    const char* caption;
    const char* tip;
};

// In the order of lblOpts.
constexpr std::array<Row, 13> rows{{
    {Personal, 0, ConfRecord::PointsSystem, " Sistema de puntos",
     " Intenta superarte a ti mismo en un sistema de puntos. "},
    {Personal, 600, ConfRecord::SurvivalMode, " Modo supervivencia", " Juega ahorcado sin caer en los 0 puntos. "},
    {Personal, 1200, ConfRecord::TimeMode, " Modo contratiempo",
     " Intenta ganar el juego antes de que se termine el tiempo establecido. "},
    {Visual, 0, ConfRecord::LetterStyle, " Estilo de diseño", " Número clave del estilo de diseño de las letras. "},
    {Visual, 600, ConfRecord::OpaqueShading, " Sombreado opaco",
     " Has opaco o transparente el sombreado de las letras de la frase. "},
    {Visual, 1200, ConfRecord::WhiteLetters, " Letra blanca", " Has blanca la letra de la frase. "},
    {Visual, 1800, ConfRecord::WhiteLines, " Linea blanca", " Has blanca las lineas de la frase. "},
    {Visual, 2400, ConfRecord::RealSizeBackground, " Tamaño real",
     " Expande o encoge o ten el tamaño real del fondo del juego. "},
    {Functional, 0, ConfRecord::SoundOn, " Sonido",
     " Escucha los distintos sonidos que usa Zorvalta para divertirse más. "},
    {Functional, 600, ConfRecord::AutoPhrase, " Frase automática",
     " El juego te escoge la frase de un tema que jugaste seguido. "},
    {Functional, 1200, ConfRecord::AnimatedStatus, " Animación", " Has que el evento actual del juego se mueva. "},
    {Functional, 1800, ConfRecord::ThemeIndex, " Número de tema",
     " Número clave del tema de frase que está seleccionado.  "},
    {Personal, 1800, ConfRecord::TimeMode, " Contratiempo difícil",
     " ¡Juega más rápido!, el juego sólo te dará 5 segundos por cada letra que esté oculta. "},
}};

const Row& captionRow(int number) { return rows.at(static_cast<std::size_t>(number)); }

// Check numbers and caption numbers drift apart because captions 3 and 11 belong to number boxes.
// Check 2 is still caption 2, but Opaque, check 3, is caption 4, and HardCountdown, check 10, is
// caption 12. A new check needs an entry here at its own position.
const Row& checkRow(int check) {
    constexpr std::array captions{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12};
    return captionRow(captions.at(static_cast<std::size_t>(check)));
}

const Row& numberRow(int box) { return captionRow(box == Style ? 3 : 11); }

Design onBlue(Box at, const QString& caption = {}, Qt::Alignment align = Qt::AlignLeft, const QString& tip = {}) {
    return {.at = at,
            .caption = caption,
            .font = rounded(20.25),
            .align = align,
            .fore = colours::white,
            .back = colours::blue,
            .tip = tip};
}

// Ends flush with the page: 4320 + 495 = 4815, the width of the frame.
Box besideCaption(const Row& row) { return {4320, row.top, 495, 495}; }

} // namespace

// Members are constructed in the order in which the header declares them. The pages must come
// before the controls placed on them, and imgCheck0 before the pictures that start out with it.
frmOptions::frmOptions()
    : Form({.caption = "CONFIGURACIÓN", .width = 6855, .height = 4095, .border = Border::Dialog}),
      pages([this](int /*page*/) {
          // The three frames share one place, and lstOptions_Click shows one of them at a time.
          return Frame(client, {.at = {1920, 120, 4815, 3255}});
      }),
      lblOpts([this](int number) {
          const Row& row = captionRow(number);
          return Label(pages[row.page], onBlue({0, row.top, 4335, 495}, row.caption, Qt::AlignLeft, row.tip));
      }),
      lblG([this](int page) {
          return Label(pages[page], {.at = {4200, 0, 135, 495}, .back = colours::brightRed});
      }),
      imgChk([this](int check) {
          const Row& row = checkRow(check);
          return Image(pages[row.page], onBlue(besideCaption(row)), imgCheck0);
      }),
      txtChk([this](int box) {
          const Row& row = numberRow(box);
          return TextBox(pages[row.page], onBlue(besideCaption(row), "1", Qt::AlignHCenter), {.border = false});
      }),
      lblSave(client, onBlue({120, 3480, 6615, 495}, "Guardar y cerrar   ", Qt::AlignRight)) {
    // The marker lies on the end of a caption.
    for (Label& caption : lblOpts)
        caption.setContentsMargins(0, 0, lblG[0].width(), 0);
    wireRows();
    lstOptions.on.Click = [this] { lstOptions_Click(); };
    lblSave.on.Click = [this] { lblSave_Click(); };
    lblSave.on.MouseMove = [this] { lblSave.setBackColor(colours::green); };
    lblSave.borderWhilePressed();
    lblSave.makeTabStop();
    // Follows the rows as they are seen, page by page and top to bottom, not their numbers:
    // HardCountdown has the last check number but stands right below Countdown.
    chainTabOrder({&lstOptions, &imgChk[Points], &imgChk[Survival], &imgChk[Countdown], &imgChk[HardCountdown],
                   &txtChk[Style], &imgChk[Opaque], &imgChk[Letters], &imgChk[Lines], &imgChk[RealSize], &imgChk[Sound],
                   &imgChk[Auto], &imgChk[Animation], &txtChk[Theme], &lblSave});
}

void frmOptions::wireRows() {
    const auto restSave = [this] { lblSave.setBackColor(colours::blue); };
    // Each page has its own marker, which jumps to the height of the row under the mouse and stays
    // there when the mouse moves on.
    const auto mark = [this](const Row& row) { lblG[row.page].setTop(row.top); };

    client.on.MouseMove = restSave;
    for (Label& caption : lblOpts)
        caption.on.MouseMove = restSave;
    // The handlers capture the number by value, as the loop variable is gone by the time they run.
    for (int check = Points; check <= HardCountdown; ++check) {
        imgChk[check].on.Click = [this, check] { imgChk_Click(check); };
        imgChk[check].on.MouseMove = [mark, restSave, check] {
            mark(checkRow(check));
            restSave();
        };
        imgChk[check].borderWhilePressed();
        imgChk[check].makeTabStop();
    }
    for (const Number box : {Style, Theme}) {
        txtChk[box].on.Change = [this] { txtChk_Change(); };
        txtChk[box].on.MouseMove = [mark, box] { mark(numberRow(box)); };
    }
}

void frmOptions::Form_Load() {
    lstOptions.setCurrentRow(basVariables.OptionsPage);
    basWords::IniciarConstantes();
    switch (readSettingsFile()) {
    case ReadOutcome::Read:
        showSavedSettings();
        break;
    case ReadOutcome::CannotOpen:
        // With no file to open, sound is the one option ticked to begin with, and no message
        // appears.
        tick(Sound);
        break;
    case ReadOutcome::Failed:
        showMessage(Icon::Critical,
                    "Hubo una falla al cargar la configuración, tenga cuidado de no dar en guardar sin revisar.");
        break;
    }
    // Only now, or a saved "12" would be cut down to a style that exists.
    txtChk[Style].setMaxLength(1);
}

void frmOptions::showSavedSettings() {
    const auto& ConfLine = basVariables.ConfLine;
    basVariables.LetterStyle = ConfLine[ConfRecord::LetterStyle];
    switchOnSavedSettings();

    txtChk[Style].setText(basVariables.LetterStyle.text());
    // Stops before HardCountdown, which shares its line with Countdown. If it were included, a
    // saved "1" would tick the hard countdown as well.
    for (int check = Points; check < HardCountdown; ++check)
        if (ConfLine[checkRow(check).line] == "1")
            tick(check);
    // The loop above ticks on "1" alone, so the hard mode, stored as "2", has to tick both of its
    // rows here.
    if (ConfLine[ConfRecord::TimeMode] == "2") {
        tick(Countdown);
        tick(HardCountdown);
    }
    txtChk[Theme].setText(ConfLine[ConfRecord::ThemeIndex]);
}

void frmOptions::Form_Unload(bool& /*cancel*/) {
    // Undoes the disabling done by frmMenu::cmdOption5_Click; without it the menu would stay
    // locked after this window closes.
    if (Form* menu = windows.frmMenu.get())
        menu->setFormEnabled(true);
}

void frmOptions::lstOptions_Click() {
    // Remembered outside the window, so Form_Load can open the same page next time.
    basVariables.OptionsPage = lstOptions.listIndex();
    for (const Page page : {Personal, Visual, Functional})
        pages[page].setVisible(page == basVariables.OptionsPage);
}

// Shading and letter colour can be changed by hand just in style "0", because the other styles fix
// them. With "2" in the style box, a click on Opaque gives the message and changes nothing.
void frmOptions::imgChk_Click(int row) {
    if ((row == Opaque || row == Letters) && txtChk[Style].text() != "0")
        return showMessage(Icon::Exclamation,
                           "Lo siento, pero para cambiar estas opciones debe tener el diseño en estilo libre.");
    tick(row, !isTicked(row));
    // Survival depends on Points, and HardCountdown on Countdown. Clearing Points clears Survival
    // too, and ticking Survival without Points is undone at once.
    if (!isTicked(Points))
        tick(Survival, false);
    if (!isTicked(Countdown))
        tick(HardCountdown, false);
    lblSave.setBackColor(colours::blue);
}

void frmOptions::txtChk_Change() {
    checkStyleNumber();
    checkThemeNumber();
}

// Ticks what the style implies: "1" neither shading nor white letters, "2" shading, "3" both. An
// empty box is let through so that the player can retype, and "0" leaves the ticks as they are.
// Any other text, such as "7", is replaced by "3".
void frmOptions::checkStyleNumber() {
    const QString style = txtChk[Style].text();
    if (style == "1" || style == "2" || style == "3") {
        tick(Opaque, style != "1");
        tick(Letters, style == "3");
    } else if (!style.isEmpty() && style != "0") {
        showMessage(Icon::Exclamation, "No existen más estilos en los diseños.");
        txtChk[Style].setText("3");
    }
}

// The highest theme number is ThemeCount itself: with 20 themes, "20" is kept and "25" becomes
// "20".
void frmOptions::checkThemeNumber() {
    if (leadingNumber(txtChk[Theme].text()) <= basVariables.ThemeCount)
        return;
    showMessage(Icon::Exclamation, "No existen más temas para jugar.");
    txtChk[Theme].setText(QString::number(basVariables.ThemeCount));
}

void frmOptions::lblSave_Click() {
    // An empty box counts as 0, which for the style means the free one. This has to happen before
    // the texts are read below.
    for (TextBox& box : txtChk)
        if (box.text().isEmpty())
            box.setText("0");
    basVariables.LetterStyle = txtChk[Style].text();
    selectTheme(txtChk[Theme].text());

    // Unlike switchOnSavedSettings, these assignments also switch off what is not ticked.
    basVariables.PointsSystem = isTicked(Points);
    basVariables.SurvivalMode = isTicked(Survival);
    const TimeMode countdown = isTicked(HardCountdown) ? TimeModeHard : TimeModeNormal;
    // The hard mode counts only together with Countdown; if that is not ticked, the result is off.
    basVariables.TimeMode = isTicked(Countdown) ? countdown : TimeModeOff;
    basVariables.OpaqueShading = isTicked(Opaque);
    basVariables.WhiteLetters = isTicked(Letters);
    basVariables.WhiteLines = isTicked(Lines);
    basVariables.RealSizeBackground = isTicked(RealSize);
    basVariables.SoundOn = isTicked(Sound);
    basVariables.AutoPhrase = isTicked(Auto);
    basVariables.AnimatedStatus = isTicked(Animation);

    // Comes after the assignments because the file is written from basVariables, not from the
    // controls. A failure is reported, but the window closes and the settings stay live.
    if (!basExecute::GuardarConfiguracion())
        warnSettingsNotSaved();
    unload();
}

} // namespace zorvalta
