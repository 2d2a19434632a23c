#pragma once

#include "board/board.h"
#include "settings/settings_file.h"
#include "state/windows.h"
#include "support/desk.h"

#include <map>

namespace zorvalta::test {

using Settings = std::map<ConfRecord::Line, QString>;

inline const QString accentWarning = "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";
inline const QString riskQuestion = "¿Está seguro?, morirá si se equivoca.";
inline const QString saveWarning = "No se pudo guardar la configuración.";

/// The game as it is before its first start, with a settings folder of its own.
class Game : public Desk {
protected:
    Game() { basVariables = {}; }

    /// Writes a settings file whose other lines are empty.
    static void saveSettings(const Settings& settings);
    static QString savedLine(ConfRecord::Line line);
    void makeSettingsUnwritable();

    void openMenu();
    void openBoard(int players = 1);
    void openBoard(const Settings& settings, int players = 1);

    /// Starts a round with a known phrase, and lets the keyboard appear.
    void startRound(const QString& phrase);

    template <class Window, class Slot>
    static Window& loaded(const Slot& slot) {
        if (slot.get() == nullptr)
            throw std::logic_error("the window is not open");
        return static_cast<Window&>(*slot.get());
    }
    static frmZorvalta& board() { return loaded<frmZorvalta>(windows.frmZorvalta); }

    /// The phrase as the players see it, such as "H_L_ __".
    static QString cells();
    static QString strikes();
    static Label& key(const QString& caption);
};

} // namespace zorvalta::test
