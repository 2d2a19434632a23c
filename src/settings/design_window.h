/*
 * Lays out the design window and holds the state that its two halves share, the lettering and the
 * background picture. The controls are built by their member initialisers, so the order of
 * declaration is also the order of construction. Handlers put the choices into basVariables, and
 * the timer carries them on to the preview and the board. The pointer to the styled board tells
 * the timer whether the board has changed since its last tick.
 */
#pragma once

#include "platform/lists.h"
#include "platform/textbox.h"
#include "state/board_controls.h"
#include "state/look.h"

#include <QDir>

namespace zorvalta {

/// The design window: the board's background picture and lettering, shown on the board as they are chosen.
class frmDiseño : public Form {
public:
    frmDiseño();

    // Declared ahead of the controls because cmdGo receives imgAct as its first picture and must
    // find it already constructed.
    const Picture imgGo = artwork("go");
    const Picture imgAct = artwork("refresh");

    // Covers the whole client area. Qt stacks a later sibling above an earlier one, so this
    // picture has to come before the controls that lie on it.
    Image Image1{client, {.at = client.box(), .tip = " Fondo Del Juego "}};

    // The address bar.
    Shape shpWeb{client, {.at = {120, 120, 8175, 495}, .back = colours::white}};
    TextBox txtDireccion{client,
                         {.at = {240, 130, 7935, 465},
                          .caption = QDir::toNativeSeparators(QDir::rootPath()),
                          .font = rounded(18),
                          .tip = " Barra de Dirección "},
                         {.border = false}};
    Image cmdGo{client, {.at = {8280, 120, 495, 495}, .fore = colours::white}, imgAct};
    // Takes its place from cmdGo, so it has to be declared after it.
    Shape Shape6{client, {.at = cmdGo.box()}};

    // The style row.
    Shape shpBar{client, {.at = {120, 600, 8655, 615}, .back = colours::blue}};
    // The order of the entries is the numbering of LetterStyle: the chosen index is stored as the
    // style and also picks Option0 to Option3. Moving an entry would change what saved numbers
    // mean.
    DropDown Estilo{client,
                    {.at = {240, 720, 2415, 375}, .font = rounded(11.25), .tip = " Estilo de las letras "},
                    {"Libre", "Normal", "Colores", "Negro"}};
    CheckBox cmdSize{client,
                     {.at = {2760, 720, 1995, 285},
                      .caption = "Tamaño Real",
                      .font = rounded(12),
                      .fore = colours::white,
                      .back = colours::blue}};
    Label cmdNormal{client,
                    {.at = {4800, 720, 1815, 270},
                     .caption = "Quitar imágen",
                     .font = rounded(12),
                     .align = Qt::AlignHCenter,
                     .fore = colours::white,
                     .back = colours::pureRed,
                     .transparent = true,
                     .tip = " Quitar Imágen "}};

    // The pictures to choose from.
    FolderList Dir1{client, {.at = {120, 1320, 2535, 1290}, .font = rounded(8.25)}};
    FileList File1{client, {.at = {120, 2640, 2535, 1110}, .font = rounded(8.25)}, "*.jpg"};

    // The preview of the lettering, and its switches.
    Shape shpMarco2{client, {.at = {2760, 1320, 6015, 1095}}};
    // Each label is built by calling previewLetter with its place, 1 to 6, and previewLines below
    // uses the same places, so every letter gets a line under it.
    Numbered<Label, 1, 6> previewLetters{[this](int place) { return Label(client, previewLetter(place)); }};
    Numbered<Line, 1, 6> previewLines{[this](int place) { return Line(client, previewLine(place)); }};
    Shape shpMarco3{client, {.at = {2760, 2400, 6015, 615}, .back = colours::white}};
    // The three switches are 1935 wide but start 1920 apart, so neighbours overlap by 15: the
    // first ends at 4815 and the second begins at 4800.
    ToggleButton cmdOpaco{client, toggle(2880, "SOMBRAS OPACAS"), colours::green};
    ToggleButton cmdLetter{client, toggle(4800, "LETRAS BLANCAS"), colours::green};
    ToggleButton cmdWhite{client, toggle(6720, "LINEAS BLANCAS"), colours::green};

    Button cmdOk{client,
                 {.at = {2760, 3120, 6015, 630}, .caption = "GUARDAR", .font = rounded(14.25), .back = colours::blue}};

    // Ten ticks a second, so a changed flag reaches the preview and the board within about a tenth
    // of a second. It is started in Form_Load, once the controls and styledBoard_ are set.
    Timer tmrStyle{*this, 100ms};

private:
    enum class GoButton { Go, Refresh };

    // This and the next two are static because the member initialisers above call them while the
    // window is still being constructed; they depend on nothing but their arguments.
    static Design previewLetter(int place);
    static LineDesign previewLine(int place);
    static Design toggle(int left, const QString& caption);

    void wireHover();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void cmdOk_Click();

    // The lettering: design_window.cpp.
    void showLiveSettings();
    void takeOverNewBoard(Board& board);
    void Estilo_Click();
    void Option0();
    void Option1();
    void Option2();
    void Option3();
    void lockToggles(bool opaque, bool whiteLetters);
    void tmrStyle_Timer();

    // The background picture: design_background.cpp.
    void wireBackground();
    void openSavedFolder();
    void setGoButton(GoButton state);
    void paintAddress(QColor colour);
    void setBackground(const Picture& picture);
    bool jump();
    bool refresh();
    void cmdGo_Click();
    void Dir1_Change();
    void File1_Click();
    void cmdSize_Click();

    /// The board that shows this window's choices. After a restart there is none for a while, and then another.
    QPointer<Board> styledBoard_;
};

} // namespace zorvalta
