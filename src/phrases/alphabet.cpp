/*
 * Judges characters against the one table of playable ones. The key filter compares a key's
 * capital, while isPlayable takes the text as it stands, so lower case must go through toCapitals
 * first.
 */
#include "phrases/alphabet.h"

#include "platform/dialogs.h"
#include "platform/events.h"

#include <algorithm>

namespace zorvalta {

// Beyond U+00FF a character stays as it is: the dotless ı (U+0131) would otherwise become a
// playable I.
QChar toCapital(QChar character) { return character.unicode() <= 0xFF ? character.toUpper() : character; }

QString toCapitals(QString text) {
    std::ranges::transform(text, text.begin(), toCapital);
    return text;
}

char16_t Verificar_Tecla(char16_t Tecla_Presionada, const QString& typedSoFar) {
    const bool allowed = alphabet.contains(toCapital(Tecla_Presionada)) || Tecla_Presionada == keys::backspace ||
                         (Tecla_Presionada == u' ' && !typedSoFar.isEmpty());
    // The key is let through as typed, not as a capital.
    return allowed ? Tecla_Presionada : keys::consumed;
}

bool isPlayable(const QString& phrase) {
    // An empty phrase passes, so callers check for that themselves.
    return std::ranges::all_of(phrase,
                               [](QChar character) { return character == u' ' || alphabet.contains(character); });
}

void warnOfUnplayableCharacters() {
    showMessage(Icon::Exclamation, "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.");
}

} // namespace zorvalta
