/*
 * Gives Qt one light look with Spanish texts, and controls how long forms live. An adopted form
 * stays in forms_ until a sweep finds it unloaded. Sweeps are queued, and held back while nesting_
 * is above zero, so that a form isn't destroyed under a handler still at work. The sweep that
 * destroys the last form tells the host to quit.
 */
#include "platform/application.h"

#include "platform/form.h"
#include "platform/textbox.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QToolTip>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorvalta {
namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Each text box carries its own mask character in a property, read here whenever Qt asks
        // how to draw a password.
        if (hint == SH_LineEdit_PasswordCharacter && widget != nullptr)
            return widget->property(TextBox::passwordCharProperty).toInt();
        // Fixes the order of dialog buttons, which would otherwise follow the desktop.
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Every role is set, so that nothing of a dark desktop theme shows through.
QPalette lightPalette() {
    constexpr QColor panel{240, 240, 240};
    constexpr QColor greyed{140, 140, 140};
    QPalette palette(Qt::black, panel, Qt::white, panel.darker(150), panel.darker(130), Qt::black, Qt::white, Qt::white,
                     panel);
    palette.setColor(QPalette::Highlight, {0, 120, 215});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, {255, 255, 225});
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // These come after the general colours and change the disabled state alone.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyed);
    return palette;
}

} // namespace

Host& host() { return Application::instance().host(); }

Application::Application(int& argc, char** argv, std::unique_ptr<Host> host)
    : QApplication(argc, argv), host_(std::move(host)) {
    // Qt would quit when the last visible window closes, though forms may still be loaded; sweep
    // decides instead.
    setQuitOnLastWindowClosed(false);
    // QApplication takes ownership of the style.
    setStyle(new Style);
    setPalette(lightPalette());
    QToolTip::setPalette(palette());
    // Without the translation file, Qt's own texts stay in English and the program goes on.
    if (spanish_.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&spanish_);
}

// Cleared by hand so that the forms go while the translator, the host and QApplication still
// exist.
Application::~Application() { forms_.clear(); }

// The cast holds because main creates this class as the program's one application object, which
// must exist before the first call.
Application& Application::instance() { return *static_cast<Application*>(QCoreApplication::instance()); }

void Application::end() {
    for (const auto& form : forms_)
        form->discard();
}

// The reference outlives any growth of the vector, as the form itself stays put on the heap.
Form& Application::adopt(std::unique_ptr<Form> form) { return *forms_.emplace_back(std::move(form)); }

void Application::sweepSoon() {
    // Queued, so the handler that asks for the sweep returns to the event loop first.
    QMetaObject::invokeMethod(
        this, [this] { sweep(); }, Qt::QueuedConnection);
}

void Application::runNested(const Handler& action) {
    // A count rather than a flag, since nested runs can overlap: when the inner of two ends, 2
    // becomes 1 and sweeping still waits.
    ++nesting_;
    action();
    --nesting_;
    // Makes up for sweeps skipped during the nested run.
    sweepSoon();
}

void Application::sweep() {
    if (nesting_ > 0)
        return;
    const auto destroyed = std::erase_if(forms_, [](const auto& form) { return !form->isLoaded(); });
    // Also keeps a sweep that finds no forms at all from quitting.
    if (destroyed == 0)
        return;
    if (forms_.empty())
        host_->quit();
#ifdef __GLIBC__
    // Otherwise the heap keeps the pages of the closed windows and their pictures.
    malloc_trim(0);
#endif
}

} // namespace zorvalta
