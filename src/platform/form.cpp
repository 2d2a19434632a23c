/*
 * Runs a window's life: open hands the form to the application, runs Form_Load, sizes and places
 * the window, then shows it; unload asks Form_Unload and discard ends it. The flags loaded_ and
 * enabled_ decide whether input gets through, and owned_ leads from a disabled window to the one
 * over it. The window's size follows from the client area plus the menu bar.
 */
#include "platform/form.h"

#include "platform/application.h"
#include "platform/timer.h"

#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace zorvalta {
namespace {

// The window manager tells the size of its frame only once the window is shown.
constexpr QMargins usualFrame{4, 32, 4, 4};

Qt::WindowFlags flagsFor(Border border) {
    constexpr Qt::WindowFlags titled =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case Border::None:
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    case Border::Fixed:
        return Qt::Window | titled | Qt::WindowMinimizeButtonHint;
    case Border::Dialog:
        return Qt::Dialog | titled;
    }
    return Qt::Window;
}

bool isUserInput(const QEvent& event) {
    return event.isInputEvent() || event.type() == QEvent::DragEnter || event.type() == QEvent::DragMove ||
           event.type() == QEvent::Drop;
}

} // namespace

Form::Form(const FormDesign& design)
    : QWidget(nullptr, flagsFor(design.border)), client(*this, {.at = {0, 0, design.width, design.height}}),
      design_(design) {
    setCaption(design.caption);
    // Without this, text composed with dead keys would not reach the form while no control has the
    // focus.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void Form::open(std::unique_ptr<Form> newForm, Form* owner) {
    Form& form = Application::instance().adopt(std::move(newForm));
    if (owner != nullptr)
        owner->owned_ = &form;
    form.Form_Load();
    // Form_Load may itself unload the form, which is then never shown.
    if (!form.loaded_)
        return;

    // Comes after Form_Load, which may have added a menu bar or changed the height.
    form.fitAroundClient();
    const QRect desktop = form.screen()->availableGeometry();
    form.moveOntoScreen(form.design_.position ? desktop.topLeft() + form.design_.position->pixels()
                                              : desktop.center() - form.rect().center());
    // Makes the native window now, since windowHandle() is null before that and both the filter
    // and the owner link need it.
    form.create();
    form.windowHandle()->installEventFilter(&form);
    if (owner != nullptr)
        form.windowHandle()->setTransientParent(owner->windowHandle());
    // Qt handles the waiting events while it shows a splash.
    Application::instance().runNested([&form] { form.show(); });
    form.activate();
}

void Form::unload() {
    if (!loaded_)
        return;
    bool cancel = false;
    Form_Unload(cancel);
    if (!cancel)
        discard();
}

// Hides the window but deletes nothing here, so a handler of this form that asked for it can go on
// running.
void Form::discard() {
    loaded_ = false;
    for (Timer* timer : timers_)
        timer->stop();
    hide();
    Application::instance().sweepSoon();
}

void Form::activate() {
    // Follows the chain of owned windows until it reaches one that is not covered.
    if (isCovered())
        return owned_->activate();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// Qt takes a lone [*] in a title for its "modified" mark.
void Form::setCaption(const QString& caption) { setWindowTitle(QString(caption).replace("[*]", "[*][*]")); }

void Form::setOuterHeight(int height) {
    // Reverses outerHeight(): with a trimHeight of 400, an outer height of 5000 twips leaves 4600
    // for the client.
    client.place({0, 0, design_.width, height - design_.trimHeight});
    fitAroundClient();
    if (isVisible() && frameGeometry().bottom() > screen()->availableGeometry().bottom())
        moveOntoScreen(pos());
}

QMenuBar& Form::menuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        // Keeps the bar inside the window on every platform, as fitAroundClient() counts its
        // height.
        menuBar_->setNativeMenuBar(false);
    }
    return *menuBar_;
}

void Form::chainTabOrder(const std::vector<QWidget*>& controls) {
    for (std::size_t i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
}

void Form::fitAroundClient() {
    if (menuBar_ != nullptr) {
        menuBar_->resize(client.width(), menuBar_->sizeHint().height());
        // Moves only the widget; client.box() keeps its own position and size in twips.
        client.move(0, menuBar_->height());
    }
    setFixedSize(client.width(), client.y() + client.height());
}

void Form::moveOntoScreen(QPoint wanted) {
    const QRect desktop = screen()->availableGeometry();
    // A window of 640 by 480 pixels is counted as 648 by 516.
    const QSize outer = size().grownBy(usualFrame);
    // The left and top limits are applied last, so a window larger than the desktop still shows
    // its top left corner. QRect::right() is the last pixel inside, hence the 1: on a desktop 1920
    // wide, an outer width of 648 allows x up to 1272.
    move(std::max(desktop.left(), std::min(wanted.x(), desktop.right() + 1 - outer.width())),
         std::max(desktop.top(), std::min(wanted.y(), desktop.bottom() + 1 - outer.height())));
}

bool Form::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        // Keeps Qt from closing the window itself; unload() decides, and a disabled form stays
        // open.
        event->ignore();
        if (enabled_)
            unload();
        return true;
    case QEvent::WindowActivate:
        if (isCovered())
            owned_->activate();
        break;
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        if ((focusWidget() == nullptr || focusWidget() == this) && client.on.consumesKey(*event))
            return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Input reaches the native window before any control. An accepted ShortcutOverride keeps the menus from acting too.
bool Form::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!isUserInput(*event) || (loaded_ && enabled_))
        return false;
    event->accept();
    return true;
}

} // namespace zorvalta
