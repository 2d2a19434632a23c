#pragma once

#include "platform/files.h"
#include "platform/host.h"
#include "platform/timer.h"
#include "state/variables.h"

#include <algorithm>
#include <vector>

namespace zorvalta::test {

/// A computer whose clock moves only when told to, and which notes what it is asked to do.
class FakeHost : public Host {
public:
    std::vector<SoundCode> sounds;
    std::vector<QUrl> pages;
    bool network = true;
    bool ended = false;

    /// Ticks the timers that fall due, in order. A tick may itself advance the clock.
    void advance(std::chrono::milliseconds span) {
        const auto end = now_ + span;
        for (;;) {
            const auto next = std::ranges::min_element(due_, {}, &Due::at);
            if (next == due_.end() || next->at > end)
                break;
            Timer& timer = *next->timer;
            now_ = next->at;
            next->at += timer.interval();
            timer.elapse();
        }
        now_ = std::max(now_, end);
    }

    std::chrono::nanoseconds now() const override { return now_; }
    void schedule(Timer& timer) override { due_.push_back({&timer, now_ + timer.interval()}); }
    void unschedule(Timer& timer) override {
        std::erase_if(due_, [&](const Due& due) { return due.timer == &timer; });
    }

    void playSound(const QByteArray& wav) override {
        int code = static_cast<int>(SoundHit);
        while (code > 0 && wav != resourceBytes(QString(":/CUSTOM/10%1").arg(code)))
            --code;
        sounds.push_back(static_cast<SoundCode>(code));
    }

    bool isNetworkAlive() const override { return network; }
    void openInBrowser(const QUrl& address) override { pages.push_back(address); }
    void quit() override { ended = true; }

private:
    struct Due {
        Timer* timer;
        std::chrono::milliseconds at;
    };

    std::vector<Due> due_;
    std::chrono::milliseconds now_{};
};

} // namespace zorvalta::test
