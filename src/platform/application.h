#pragma once

#include "platform/events.h"
#include "platform/host.h"

#include <QApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace zorvalta {

class Form;

/// Qt's application with one look on every desktop, in Spanish. It owns the forms, and ends when none is left.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, std::unique_ptr<Host> host = std::make_unique<Host>());
    ~Application() override;

    static Application& instance();

    Host& host() { return *host_; }

    /// Ends the program at once: every window closes and no unload handler runs.
    void end();

    Form& adopt(std::unique_ptr<Form> form);

    /// Destroys the unloaded forms as soon as none of their handlers can still be running.
    void sweepSoon();

    /// Runs something that handles events before it returns, keeping alive the forms whose handlers wait for it.
    void runNested(const Handler& action);

private:
    void sweep();

    std::unique_ptr<Host> host_;
    std::vector<std::unique_ptr<Form>> forms_;
    QTranslator spanish_;
    int nesting_ = 0;
};

} // namespace zorvalta
