#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <map>

namespace zorvalta {

class Timer;

/// The computer around the program: its clock, speakers, network and browser. The tests bring one of their own.
class Host : public QObject {
public:
    virtual std::chrono::nanoseconds now() const;
    virtual void schedule(Timer& timer);
    virtual void unschedule(Timer& timer);

    /// Paints what is waiting to be painted, then plays a WAV file held in memory and returns when it has ended.
    virtual void playSound(const QByteArray& wav);

    virtual bool isNetworkAlive() const;

    /// Hands the address to the user's browser and returns at once, whether or not there is one.
    virtual void openInBrowser(const QUrl& address);

    virtual void quit();

private:
    void timerEvent(QTimerEvent* event) override;

    std::map<int, Timer*> timers_;
};

/// The running application's host.
Host& host();

} // namespace zorvalta
