#pragma once

#include "platform/events.h"

#include <chrono>

namespace zorvalta {

using namespace std::chrono_literals;

class Form;

/// A repeating timer of a window. It ticks during message boxes, and never again once the window is unloaded.
class Timer {
public:
    Timer(Form& form, std::chrono::milliseconds interval);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Handler Tick = [] {};

    /// Starting a running timer does not restart it.
    void start();
    void stop();
    bool isRunning() const { return running_; }
    std::chrono::milliseconds interval() const { return interval_; }

    /// For the host's clock: runs Tick, unless the previous tick is still running.
    void elapse();

private:
    Form& form_;
    std::chrono::milliseconds interval_;
    bool running_ = false;
    bool ticking_ = false;
};

} // namespace zorvalta
