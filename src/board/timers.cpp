#include "board/board.h"

#include "platform/host.h"

#include <algorithm>

namespace zorvalta {
namespace {

constexpr int heightWithKeyboard = 6735;
constexpr int growthPerTick = 60;
constexpr int warningSeconds = 10;

using StatusCycle = std::array<const char*, 4>;
constexpr std::array statusCycles{
    StatusCycle{"NUEVO JUEGO", "NUEVO JUEGO >", "NUEVO JUEGO >>", "NUEVO JUEGO >>>"},
    StatusCycle{"JUGANDO", "JUGANDO.", "JUGANDO..", "JUGANDO..."},
};

// A caption of a cycle moves on, or rests on the cycle's last form. Any other stays as it is.
QString nextStatus(const QString& caption, bool animated) {
    for (const StatusCycle& cycle : statusCycles) {
        const auto* form = std::find(cycle.begin(), cycle.end(), caption);
        if (form == cycle.end())
            continue;
        if (!animated)
            return cycle.back();
        return ++form == cycle.end() ? cycle.front() : *form;
    }
    return caption;
}

} // namespace

void frmZorvalta::wireTimers() {
    tmrSound.Tick = [this] { tmrSound_Timer(); };
    tmrOpen.Tick = [this] { tmrOpen_Timer(); };
    tmrOver.Tick = [this] { tmrOver_Timer(); };
    tmrSusp.Tick = [this] { tmrSusp_Timer(); };
    tmrStrike.Tick = [this] { tmrStrike_Timer(); };
}

// The queue holds one sound: of those that one move asks for, the last is played.
void frmZorvalta::queueSound(SoundCode sound) {
    basVariables.PendingSound = sound;
    if (basVariables.SoundOn)
        tmrSound.start();
}

void frmZorvalta::Reproducir_Sonido(const QByteArray& Sonido) { host().playSound(Sonido); }

void frmZorvalta::tmrSound_Timer() {
    // Whatever the sound, since a quick first letter replaces the opening one.
    tmrOpen.start();
    if (const SoundCode sound = std::exchange(basVariables.PendingSound, SoundNone); sound != SoundNone)
        Reproducir_Sonido(SoundData[static_cast<int>(sound)]);
    tmrSound.stop();
}

void frmZorvalta::tmrOpen_Timer() {
    if (outerHeight() < heightWithKeyboard)
        setOuterHeight(outerHeight() + growthPerTick);
    if (outerHeight() >= heightWithKeyboard) {
        keyboard.Frame1.show();
        tmrOpen.stop();
    }
}

void frmZorvalta::tmrOver_Timer() {
    const int seconds = lblTime.caption().toInt() - 1;
    lblTime.setCaption(QString::number(seconds));
    lblTime.setForeColor(seconds > warningSeconds ? colours::status : colours::miss);
    if (seconds == warningSeconds)
        queueSound(SoundWarning);
    else if (seconds == 0)
        dieAtOnce();
}

void frmZorvalta::tmrSusp_Timer() { lblGame.setCaption(nextStatus(lblGame.caption(), basVariables.AnimatedStatus)); }

} // namespace zorvalta
