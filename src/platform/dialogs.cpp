/*
 * Builds modal message boxes on one QMessageBox subclass, which settles title, parent and text
 * format, and runs each through the application's runNested, so that a call returns only with the
 * answer. The public functions differ in icon, buttons and text.
 */
#include "platform/dialogs.h"

#include "platform/application.h"

#include <QMessageBox>

namespace zorvalta {
namespace {

class Dialog : public QMessageBox {
public:
    Dialog(Icon icon, const QString& title, const QString& text, StandardButtons buttons, StandardButton first)
        : QMessageBox(icon, title.isEmpty() ? QApplication::applicationName() : title, text, buttons,
                      QApplication::activeWindow()) {
        // Qt would otherwise guess the format and render a text that looks like HTML as markup.
        setTextFormat(Qt::PlainText);
        setDefaultButton(first);
    }

    int run() {
        // The lambda passes no value out, so the answer is read from result() once exec() has
        // ended.
        Application::instance().runNested([this] { exec(); });
        return result();
    }
};

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void showMessage(Icon icon, const QString& text, const QString& title) {
    Dialog(toQt(icon), title, text, QMessageBox::Ok, QMessageBox::Ok).run();
}

bool askYesNo(const QString& question) {
    // Escape counts as No, the only button with a rejecting role.
    return Dialog(QMessageBox::Question, {}, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes).run() ==
           QMessageBox::Yes;
}

void showAboutBox(const QString& title, const QString& text, const QIcon& icon) {
    Dialog box(QMessageBox::NoIcon, "Acerca de " + title, title + "\n\n" + QString(text).remove('\r'), QMessageBox::Ok,
               QMessageBox::Ok);
    box.setIconPixmap(icon.pixmap(QSize(64, 64), box.devicePixelRatio()));
    box.run();
}

} // namespace zorvalta
