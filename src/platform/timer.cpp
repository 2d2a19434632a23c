/*
 * Keeps a timer in its form's list and tells the host's clock only when the running state really
 * changes.
 */
#include "platform/timer.h"

#include "platform/form.h"
#include "platform/host.h"

#include <QScopedValueRollback>

namespace zorvalta {

Timer::Timer(Form& form, std::chrono::milliseconds interval) : form_(form), interval_(interval) {
    form_.timers_.push_back(this);
}

Timer::~Timer() {
    stop();
    std::erase(form_.timers_, this);
}

void Timer::start() {
    // The form is tested first, so a refused start leaves the timer marked as stopped and a later
    // one can succeed.
    if (form_.isLoaded() && !std::exchange(running_, true))
        host().schedule(*this);
}

void Timer::stop() {
    if (std::exchange(running_, false))
        host().unschedule(*this);
}

void Timer::elapse() {
    if (ticking_)
        return;
    // The flag is cleared even if Tick throws.
    const QScopedValueRollback guard(ticking_, true);
    Tick();
}

} // namespace zorvalta
