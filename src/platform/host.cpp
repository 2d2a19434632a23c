/*
 * Implements the program's surroundings with Qt: clock, timers, sound, network check, browser and
 * exit. Each scheduled Timer is kept under its Qt timer id, by which timerEvent finds the one to
 * elapse.
 */
#include "platform/host.h"

#include "platform/network.h"
#include "platform/sound.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include <algorithm>

namespace zorvalta {

std::chrono::nanoseconds Host::now() const { return std::chrono::system_clock::now().time_since_epoch(); }

void Host::schedule(Timer& timer) { timers_[startTimer(timer.interval(), Qt::PreciseTimer)] = &timer; }

void Host::unschedule(Timer& timer) {
    // The timer must be scheduled at this point, as the entry found is used directly.
    const auto entry = std::ranges::find_if(timers_, [&](const auto& pair) { return pair.second == &timer; });
    killTimer(entry->first);
    timers_.erase(entry);
}

void Host::timerEvent(QTimerEvent* event) { timers_.at(event->timerId())->elapse(); }

void Host::playSound(const QByteArray& wav) {
    // The null receiver covers all widgets, while other kinds of posted events keep waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    playWav(wav);
}

bool Host::isNetworkAlive() const { return hasNetwork(); }

void Host::openInBrowser(const QUrl& address) { QDesktopServices::openUrl(address); }

void Host::quit() { QCoreApplication::exit(); }

} // namespace zorvalta
