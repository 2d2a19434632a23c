// zorvalta-sound: plays the WAV file on its standard input, and ends when the sound has.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr Uint16 bufferFrames = 512;
constexpr Uint32 pollMilliseconds = 4;

std::string readInput() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    return {std::istreambuf_iterator<char>(std::cin), {}};
}

bool play(const std::string& wav) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (SDL_LoadWAV_RW(source, SDL_TRUE, &format, &samples, &bytes) == nullptr)
        return false;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(samples, SDL_FreeWAV);

    format.samples = bufferFrames;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0)
        return false;
    SDL_QueueAudio(device, samples, bytes);
    // A sound server drops what it still holds when the device closes. That must be silence, or the end would click.
    const std::vector<Uint8> silence(std::size_t{bufferFrames} * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8,
                                     format.silence);
    SDL_QueueAudio(device, silence.data(), static_cast<Uint32>(silence.size()));
    SDL_PauseAudioDevice(device, 0);
    while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING)
        SDL_Delay(pollMilliseconds);
    SDL_CloseAudioDevice(device);
    return true;
}

} // namespace

int main() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool played = SDL_Init(SDL_INIT_AUDIO) == 0 && play(readInput());
    // The device is closed already. SDL_Quit would keep the game waiting up to 100 ms more, for a sleeping thread.
    std::_Exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
}
