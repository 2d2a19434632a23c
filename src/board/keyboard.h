#pragma once

#include "platform/numbered.h"
#include "platform/shapes.h"
#include "platform/surfaces.h"

namespace zorvalta {

/// The on-screen keyboard: its keys and their looks. Key n from 1 to 37 plays the nth character of the alphabet.
class Keyboard {
public:
    static constexpr int closeDigitsKey = 0;
    static constexpr int openDigitsKey = 38;
    static constexpr int answerKey = 39;

    explicit Keyboard(QWidget& parent);

    Frame Frame1;      ///< the letters
    Frame frmeNumbers; ///< the digits, which open over the first row
    Numbered<Label, closeDigitsKey, answerKey> cmd;

    /// Leaves on the keyboard only the characters not yet tried.
    void ActualizarTeclado(const QString& tried);

    void rest(int key);
    void restAll();
    void hover(int key);
    void press(int key);

private:
    Frame& frameOf(int key);

    Numbered<Shape, closeDigitsKey, answerKey> outlines_;
};

} // namespace zorvalta
