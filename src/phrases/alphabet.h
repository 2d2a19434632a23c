#pragma once

#include <QString>

// What a phrase may be made of: the letters A to Z and Ñ, the digits and the space.
namespace zorvalta {

/// The characters that can be played, in the order of the on-screen keys.
constexpr QStringView alphabet = u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890";

/// Capitals for a to z and ñ, and for accented letters; never a change of length, nor a foreign letter made playable.
QChar toCapital(QChar character);
QString toCapitals(QString text);

/// The filter of a box in which a phrase is typed: the key to let through, or keys::consumed.
char16_t Verificar_Tecla(char16_t Tecla_Presionada, const QString& typedSoFar);

/// Whether every character is a space or can be played. Pasting gets past the key filter, so this is asked again.
bool isPlayable(const QString& phrase);

void warnOfUnplayableCharacters();

} // namespace zorvalta
