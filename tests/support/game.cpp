/*
 * Brings the game to a chosen state and reads the board back as text. Settings are written first,
 * the menu is shown, a typed number picks the players, and a phrase starts the round. Reading
 * cells, strikes or keys throws unless the board is loaded.
 */
#include "support/game.h"

#include "phrases/hand_over.h"

namespace zorvalta::test {

void Game::saveSettings(const Settings& settings) {
    // Starts with every line empty, so those left out of the map still hold their place.
    QStringList lines(ConfRecord::LineCount);
    for (const auto& [line, text] : settings)
        lines[line] = text;
    writeFile(settingsPath(), (lines.join("\r\n") + "\r\n").toUtf8());
}

// Gives an empty string for a line past the end of the file.
QString Game::savedLine(ConfRecord::Line line) { return QString(readFile(settingsPath())).split("\r\n").value(line); }

// Permissions would not stop root, but a file in the place of the folder does.
void Game::makeSettingsUnwritable() {
    writeFile(path("not-a-folder"), "");
    qputenv("XDG_CONFIG_HOME", path("not-a-folder").toLocal8Bit());
}

void Game::openMenu() {
    windows.frmInicio.show();
    wait(2s);
}

void Game::openBoard(int players) {
    if (windows.frmMenu.get() == nullptr)
        openMenu();
    type(QString::number(players));
}

void Game::openBoard(const Settings& settings, int players) {
    saveSettings(settings);
    openBoard(players);
}

void Game::startRound(const QString& phrase) {
    handOverPhrase(phrase);
    wait(250ms);
    // Leaves only the sounds that follow the start.
    computer.sounds.clear();
}

QString Game::cells() {
    QString shown;
    for (int cell = 1; cell <= maxPhraseLength; ++cell) {
        if (board().lblLetter[cell].isVisible())
            shown += board().lblLetter[cell].caption();
        else
            shown += board().lnLetter[cell].isVisible() ? "_" : " ";
    }
    // Blanks between words stay; "  H_L_ __  " becomes "H_L_ __".
    return shown.trimmed();
}

QString Game::strikes() {
    QString shown;
    for (const Label& box : board().lblStrike)
        shown += box.caption();
    return shown;
}

// The caption must match a key exactly.
Label& Game::key(const QString& caption) { return *std::ranges::find(board().keyboard.cmd, caption, &Label::caption); }

} // namespace zorvalta::test
