#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>

#include "platform/mixer.h"

namespace velmira {
namespace {

// 46 ms. Waking up is most of what the audio thread costs, and a longer delay would be heard.
constexpr int kFramesPerCallback = 2048;

void Fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    Stop();
}

bool SdlAudioOutput::Start(Mixer& mixer) {
    Stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted = {};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kMixChannels;
    wanted.samples = kFramesPerCallback;
    wanted.callback = Fill;
    wanted.userdata = &mixer;
    // No changes are allowed, so SDL converts for a device that runs in another format.
    mDevice = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (mDevice == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(mDevice, SDL_FALSE);
    return true;
}

void SdlAudioOutput::Stop() {
    if (mDevice != 0) {
        SDL_CloseAudioDevice(mDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mDevice = 0;
    }
}

}  // namespace velmira
