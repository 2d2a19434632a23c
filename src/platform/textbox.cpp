#include "platform/textbox.h"

#include "platform/fonts.h"
#include "platform/painting.h"

#include <QCoreApplication>

namespace zorvalta {
namespace {

constexpr int caretRoom = 6;
constexpr int borderRoom = 4;

} // namespace

TextBox::TextBox(QWidget& parent, const Design& design, const TextRules& rules)
    : Control(parent, design), designedFont_(design.font) {
    setMaxLength(rules.maxLength);
    setBorder(rules.border);
    setAlignment(design.align | Qt::AlignVCenter);
    setText(design.caption);
    applyColours();

    setProperty(passwordCharProperty, int{rules.passwordChar.unicode()});
    QEvent askStyleAgain(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &askStyleAgain);

    connect(this, &QLineEdit::textChanged, this, [this] {
        fitText();
        on.Change();
    });
}

void TextBox::setMasked(bool masked) {
    setEchoMode(masked ? Password : Normal);
    fitText();
}

void TextBox::applyColours() {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, backColor());
    colours.setColor(QPalette::Text, foreColor());
    // A selection has to stand out on a dark box too.
    if (inkOn(backColor()) == Qt::white) {
        colours.setColor(QPalette::Highlight, Qt::white);
        colours.setColor(QPalette::HighlightedText, backColor());
    }
    setPalette(colours);
}

// A long text shrinks down to half size; beyond that the box scrolls.
void TextBox::fitText() {
    const int room = width() - textMargins().right() - caretRoom - (hasFrame() ? borderRoom : 0);
    QFont font = fitted(designedFont_, displayText(), room);
    if (2 * font.pixelSize() < designedFont_.pixelSize())
        font.setPixelSize(designedFont_.pixelSize() / 2);
    setFont(font);
}

bool TextBox::event(QEvent* event) {
    // The window's menu shortcuts come before the box's own.
    if (event->type() == QEvent::ShortcutOverride)
        return false;
    return Control::event(event);
}

} // namespace zorvalta
