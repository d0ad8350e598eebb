#include "backends/sdl_speaker.h"

#include "engine/log.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int CHANNELS = 32;
constexpr int ALL_CHANNELS = -1;

}  // namespace

SdlSpeaker::SdlSpeaker() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (open_) channels_.resize(Mix_AllocateChannels(CHANNELS));
    else log_error(std::string("Playing without sound: ") + SDL_GetError());
}

SdlSpeaker::~SdlSpeaker() {
    clips_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSpeaker::clip(const std::string& path) {
    if (!open_) return nullptr;
    const auto [entry, fresh] = clips_.try_emplace(path, nullptr, Mix_FreeChunk);
    if (fresh) entry->second.reset(Mix_LoadWAV(path.c_str()));
    if (fresh && !entry->second) log_error("Can't read " + path);
    return entry->second.get();
}

// A free one, or else that of the oldest effect. A loop never loses its channel.
int SdlSpeaker::channel_to_use() {
    int oldest = -1;
    for (int i = 0; i < CHANNELS; ++i) {
        if (!Mix_Playing(i)) return i;
        if (!channels_[i].loop && (oldest < 0 || channels_[i].id < channels_[oldest].id)) oldest = i;
    }
    return oldest;
}

void SdlSpeaker::play(int id, const std::string& path, bool loop, float volume) {
    Mix_Chunk* sound = clip(path);
    const int channel = sound ? channel_to_use() : -1;
    if (channel < 0) return;
    channels_[channel] = {id, loop};
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, sound, loop ? -1 : 0);
}

void SdlSpeaker::stop(int id) {
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    if (channel != channels_.end()) Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void SdlSpeaker::stop_all() {
    if (open_) Mix_HaltChannel(ALL_CHANNELS);
}

void SdlSpeaker::pause_all() {
    if (open_) Mix_Pause(ALL_CHANNELS);
}

void SdlSpeaker::resume_all() {
    if (open_) Mix_Resume(ALL_CHANNELS);
}

}  // namespace engine
