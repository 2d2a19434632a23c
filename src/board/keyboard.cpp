/*
 * Places, paints and filters the keys. A key is only a number: character n finds its symbol at
 * alphabet[n - 1], and keyDesign, baseColour, hoverColour and frameOf derive the rest from that
 * number. The board moves keys between looks with hover, press and rest, and ActualizarTeclado
 * hides the characters already tried.
 */
#include "board/keyboard.h"

#include "phrases/alphabet.h"
#include "state/look.h"

namespace zorvalta {
namespace {

constexpr int firstOfSecondRow = 15;
constexpr int firstDigit = 28;
constexpr int lastCharacter = static_cast<int>(alphabet.size());
constexpr QColor pink{255, 192, 192};

// Keys 0, 38 and 39 have no character, so this test must come before any lookup in the alphabet.
bool isCharacter(int key) { return key >= 1 && key <= lastCharacter; }
bool isDigit(int key) { return isCharacter(key) && alphabet[key - 1].isDigit(); }
bool isVowel(int key) { return isCharacter(key) && QStringView(u"AEIOU").contains(alphabet[key - 1]); }

Design keyDesign(int key) {
    const auto design = [](Box at, const QString& caption, QColor back = colours::white) {
        return Design{.at = at, .caption = caption, .font = rounded(20.25), .align = Qt::AlignHCenter, .back = back};
    };
    // Columns are 720 apart and keys 735 wide, so neighbours overlap by 15. Key 16 is column 1 of
    // the second row: left 720, top 480.
    const auto character = [&](int column, int top) {
        return design({720 * column, top, 735, 495}, alphabet[key - 1]);
    };

    // The three special keys go first, since 38 and 39 would also pass the firstDigit test below.
    if (key == Keyboard::closeDigitsKey)
        return design({7200, 0, 1215, 495}, "x", pink);
    if (key == Keyboard::openDigitsKey)
        return design({10080, 0, 1215, 495}, "123");
    if (key == Keyboard::answerKey)
        return design({9360, 480, 1935, 495}, "Escribir");
    if (key >= firstDigit)
        return character(key - firstDigit, 0);
    return key >= firstOfSecondRow ? character(key - firstOfSecondRow, 480) : character(key - 1, 0);
}

QColor baseColour(int key) {
    if (key == Keyboard::closeDigitsKey)
        return pink;
    if (isVowel(key) || !isCharacter(key))
        return colours::lightGrey;
    return isDigit(key) ? colours::grey : colours::white;
}

QColor hoverColour(int key) {
    if (key == Keyboard::closeDigitsKey)
        return colours::pureRed;
    return isVowel(key) ? colours::red : colours::blue;
}

} // namespace

// Members are built in the order of the class: the frames before the keys, and the keys before the
// outlines that copy their boxes.
Keyboard::Keyboard(QWidget& parent)
    : Frame1(parent, {.at = {120, 4920, 11295, 975}, .back = colours::darkGrey, .visible = false}),
      frmeNumbers(parent, {.at = {3000, 4920, 8415, 495}, .back = colours::darkGrey, .visible = false}),
      cmd([this](int key) { return Label(frameOf(key), keyDesign(key)); }),
      outlines_([this](int key) { return Shape(frameOf(key), {.at = cmd[key].box()}); }) {}

Frame& Keyboard::frameOf(int key) { return key == closeDigitsKey || isDigit(key) ? frmeNumbers : Frame1; }

// The loop leaves out the special keys, so they stay whatever was tried; an empty text brings all
// characters back.
void Keyboard::ActualizarTeclado(const QString& tried) {
    for (int key = 1; key <= lastCharacter; ++key)
        cmd[key].setVisible(!tried.contains(cmd[key].caption()));
}

void Keyboard::rest(int key) { cmd[key].setBackColor(baseColour(key)); }

void Keyboard::restAll() {
    for (const int key : cmd.numbers())
        rest(key);
}

void Keyboard::hover(int key) {
    cmd[key].setBorder(false);
    cmd[key].setBackColor(hoverColour(key));
}

void Keyboard::press(int key) {
    for (int other = 1; other <= answerKey; ++other)
        cmd[other].setBorder(false);
    cmd[key].setBorder(true);
    cmd[key].setBackColor(colours::green);
}

} // namespace zorvalta
