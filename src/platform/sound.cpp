#include "platform/sound.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace zorvalta {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 900ms;
constexpr Uint16 bufferFrames = 512;

struct Clip {
    SDL_AudioSpec format{};
    std::shared_ptr<Uint8> samples;
    Uint32 bytes = 0;

    std::chrono::milliseconds length() const {
        const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
        return 1000ms * bytes / bytesPerSecond;
    }
};

std::optional<Clip> decode(const QByteArray& wav) {
    Clip clip;
    Uint8* samples = nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size()));
    if (SDL_LoadWAV_RW(source, SDL_TRUE, &clip.format, &samples, &clip.bytes) == nullptr)
        return std::nullopt;
    clip.samples.reset(samples, SDL_FreeWAV);
    clip.format.samples = bufferFrames;
    return clip;
}

// The device is open only while it plays: an idle one costs CPU, and headphones come and go.
void playOnDevice(const Clip& clip) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &clip.format, nullptr, 0)) {
        SDL_QueueAudio(device, clip.samples.get(), clip.bytes);
        SDL_PauseAudioDevice(device, 0);
        while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING)
            std::this_thread::sleep_for(4ms);
        SDL_CloseAudioDevice(device);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

// Any call to a stalled device may never return, so a thread that can be left behind makes them.
void playWav(const QByteArray& wav) {
    static std::future<void> playing;
    const bool stalled = playing.valid() && playing.wait_for(0s) != std::future_status::ready;
    if (stalled)
        return;
    if (const std::optional<Clip> clip = decode(wav)) {
        std::packaged_task<void(const Clip&)> task(playOnDevice);
        playing = task.get_future();
        std::thread(std::move(task), *clip).detach();
        playing.wait_for(clip->length() + patience);
    }
}

} // namespace zorvalta
