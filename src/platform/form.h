#pragma once

#include "platform/surfaces.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QMenuBar;

namespace zorvalta {

class Timer;

enum class Border {
    None,   ///< no title bar, not in the task bar
    Fixed,  ///< can be minimised
    Dialog, ///< cannot be minimised, and is in the task bar only through its owner
};

struct FormDesign {
    QString caption{};
    int width = 0; ///< of the client area, in twips
    int height = 0;
    Border border = Border::Fixed;
    /// What the outer height adds to the client area's, whatever the window manager really draws.
    int trimHeight = 0;
    /// The place on the screen; without one the window is centred.
    std::optional<Point> position{};
};

/// A window of fixed size, and its life: loaded, shown, perhaps disabled for a while, unloaded.
class Form : public QWidget {
public:
    /// The area below the menu bar, which holds the controls. Its handlers are the window's own, and its KeyPress
    /// runs only while no control has the focus.
    Frame client;

    /// Runs the load of a new form and shows it, above its owner if it has one. The application keeps it from now on.
    static void open(std::unique_ptr<Form> form, Form* owner);

    /// Closes the window unless its handler refuses. Any handler may do so, and go on running afterwards.
    void unload();

    /// Closes the window without running its handler.
    void discard();

    bool isLoaded() const { return loaded_; }

    /// A disabled form looks the same and its timers run, but it takes no key, click, shortcut or close.
    void setFormEnabled(bool enabled) { enabled_ = enabled; }
    bool isFormEnabled() const { return enabled_; }

    /// Brings the window to the front and gives it the keyboard; while it is disabled, the window over it instead.
    void activate();

    /// The title, as plain text.
    void setCaption(const QString& caption);

    int outerHeight() const { return client.box().height + design_.trimHeight; }
    void setOuterHeight(int height);

    QMenuBar& menuBar();

protected:
    explicit Form(const FormDesign& design);

    virtual void Form_Load() {}
    virtual void Form_Unload(bool& /*cancel*/) {}

    static void chainTabOrder(const std::vector<QWidget*>& controls);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Timer;

    bool isCovered() const { return !enabled_ && owned_ != nullptr && owned_->isLoaded(); }
    void fitAroundClient();
    void moveOntoScreen(QPoint wanted);

    FormDesign design_;
    QMenuBar* menuBar_ = nullptr;
    QPointer<Form> owned_;
    std::vector<Timer*> timers_;
    bool loaded_ = true;
    bool enabled_ = true;
};

/// Stands for one window, which exists at most once, whether or not it is loaded just now.
template <class Kind = Form>
class FormSlot {
public:
    template <class Window>
    void createAs() {
        create_ = [] { return std::unique_ptr<Kind>(std::make_unique<Window>()); };
    }

    /// The window, or null while it is not loaded. Asking never creates it.
    Kind* get() const { return form_ && form_->isLoaded() ? form_.data() : nullptr; }

    void show(Form* owner = nullptr) {
        if (Kind* form = get())
            return form->activate();
        std::unique_ptr<Kind> form = create_();
        form_ = form.get();
        Form::open(std::move(form), owner);
    }

    void unload() {
        if (Kind* form = get())
            form->unload();
    }

private:
    std::unique_ptr<Kind> (*create_)() = nullptr;
    QPointer<Kind> form_;
};

} // namespace zorvalta
