#pragma once

#include "phrases/phrase_window.h"
#include "state/look.h"
#include "state/variables.h"

namespace zorvalta {

/// The phrase window for two or more players: the writer types a phrase ("LIBRE") or has one drawn ("AL AZAR").
class frmWord1 : public PhraseWindow {
public:
    frmWord1();

    CheckBox Check2{client,
                    {.at = {5880, 90, 1695, 285},
                     .caption = "PARTICIPAR",
                     .font = rounded(9.75),
                     .tip = " Participar En El Juego "}};
    CheckBox Check1{
        client,
        {.at = {7725, 90, 1275, 285}, .caption = "VISIBLE", .font = rounded(9.75), .tip = " La Frase Es Visible "}};
    Label lblLettersLimit{
        client, {.at = {5880, 90, 3120, 285}, .font = rounded(9.75), .align = Qt::AlignRight, .transparent = true}};

    Label lblCartel1{client, rowTitle(1080, "EL MODO ES:")};
    ToggleButton Option1{client, mode(rowLeft, "LIBRE"), colours::green, ToggleButton::Kind::Option};
    ToggleButton Option2{client, mode(5505, "AL AZAR"), colours::green, ToggleButton::Kind::Option};
    Line divider{client, {.at = {{0, 1560}, {9135, 1560}}, .colour = colours::white}};

    TextBox txtTheme{client,
                     {.at = lblTheme.box(),
                      .caption = noTheme,
                      .font = rounded(12),
                      .align = Qt::AlignHCenter,
                      .fore = colours::ink},
                     {.maxLength = maxPhraseLength, .border = false}};

    Timer Timer1{*this, 10ms};

private:
    static Design mode(int left, const QString& caption);

    void wireTextBoxes();
    void showModeControls();
    void showPhraseState();
    void confirmOnEnter(char16_t& code);

    void Form_Load() override;
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    void Check2_Click();
    void cmdOther_Click() override;
    void cmdOk_Click() override;
    void txtWord_Change();
    void Timer1_Timer();

    QString TypedPhrase;        ///< kept through a visit to "AL AZAR"
    bool RedrawRequest = false; ///< the next draw leaves "VISIBLE" as it is
    bool PhraseSeen = false;    ///< the writer has seen the drawn phrase, and so may not guess it
};

} // namespace zorvalta
