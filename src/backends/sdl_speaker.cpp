#include "backends/sdl_speaker.h"

#include "engine/log.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int CHANNELS = 32;
constexpr int ALL_CHANNELS = -1;

}  // namespace

// Every sound is mono, and mixing in mono halves the memory that the decoded ones take.
SdlSpeaker::SdlSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        log_error(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    channels_.resize(Mix_AllocateChannels(CHANNELS));
    decoder_.emplace(1);
    open_ = true;
}

SdlSpeaker::~SdlSpeaker() {
    decoder_.reset();
    clips_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::preload(const std::string& path) {
    if (!decoder_ || clips_.contains(path)) return;
    clips_[path] = decoder_->start([path] {
        // The mixer's loaders share state.
        static std::mutex one_at_a_time;
        const std::scoped_lock lock(one_at_a_time);
        std::shared_ptr<Mix_Chunk> sound(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!sound) log_error("Can't read " + path);
        return sound;
    });
}

Mix_Chunk* SdlSpeaker::clip(const std::string& path) {
    preload(path);
    return open_ ? clips_.at(path).get().get() : nullptr;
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
    if (held_) Mix_Pause(channel);
}

void SdlSpeaker::stop(int id) {
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    if (channel != channels_.end()) Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void SdlSpeaker::stop_all() {
    if (open_) Mix_HaltChannel(ALL_CHANNELS);
}

void SdlSpeaker::pause_all() {
    for (Channel& channel : channels_) channel.paused = true;
    if (open_) Mix_Pause(ALL_CHANNELS);
}

void SdlSpeaker::resume_all() {
    for (Channel& channel : channels_) channel.paused = false;
    if (open_ && !held_) Mix_Resume(ALL_CHANNELS);
}

void SdlSpeaker::hold(bool held) {
    held_ = held;
    for (int channel = 0; channel < std::ssize(channels_); ++channel) pause_or_resume(channel);
}

void SdlSpeaker::pause_or_resume(int channel) const {
    if (held_ || channels_[channel].paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

}  // namespace engine
