#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/shapes.h"
#include "platform/textbox.h"
#include "platform/timer.h"

namespace zorvalta {

/// What both phrase windows have: the phrase box, and along the bottom the theme carousel, the draw and "OK".
class PhraseWindow : public Form {
public:
    Label Label1;
    TextBox txtWord;

    Shape panel;
    Shape shpFond;
    Label lblCartel2;
    Button cmdIzq;
    Shape themeStrip;
    Label lblTheme;
    Button cmdDer;
    Button cmdOther;
    Button cmdOk;

    Timer Timer2{*this, 300ms}; ///< presses "OK" while AutoPhrase is on

protected:
    /// Where the coloured band begins, and the left edge of the controls on it.
    static constexpr int bandTop = 960;
    static constexpr int rowLeft = 1920;

    PhraseWindow(int width, int height);

    static Design rowTitle(int top, const QString& caption);

    void showThemeInTitle(const QString& theme);

    /// Brings the theme label in line with the selected theme.
    void BotonTema();

    /// Draws a phrase into the box, for the automatic "OK" to confirm.
    void draw();

    virtual void cmdOther_Click() = 0;
    virtual void cmdOk_Click() = 0;

private:
    void turnCarousel(int step);
    void Form_Unload(bool& cancel) override;
};

/// Stands for the theme of a typed phrase that was given none.
inline const QString noTheme = QStringLiteral("(Ninguno)");

} // namespace zorvalta
