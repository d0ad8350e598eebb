#include "backends/sdl_speaker.h"

#include "engine/log.h"

#include <SDL.h>

#include <span>

namespace engine {
namespace {

constexpr int ALL_CHANNELS = -1;
// 10 ms: too short to hear as a fade, long enough to carry no click.
constexpr int FADE_SAMPLES = 441;
// A stopped sound is halted once the next mixing has faded it out, which comes well within this.
constexpr int LINGER_MS = 100;

// Runs on every channel's samples before they are mixed, and eases them towards the fade's aim.
void SDLCALL fade(int /*channel*/, void* stream, int bytes, void* data) {
    auto& state = *static_cast<SdlSpeaker::Fade*>(data);
    const int goal = state.aim == SdlSpeaker::Fade::Aim::Heard ? FADE_SAMPLES : 0;
    if (state.gain == FADE_SAMPLES && goal == FADE_SAMPLES) return;
    for (std::int16_t& sample : std::span(static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t))) {
        state.gain += (state.gain < goal) - (state.gain > goal);
        const float x = static_cast<float>(state.gain) / FADE_SAMPLES;
        sample = static_cast<std::int16_t>(static_cast<float>(sample) * x * x * (3 - 2 * x));
    }
    state.silent = state.gain == 0;
}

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
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) return;
    // The mixer dropped the channel's effects when it last stopped, so the fade is ours to reset.
    // What starts while the speaker is held waits in silence.
    Fade& heard = fades_[channel];
    heard.gain = held_ ? 0 : FADE_SAMPLES;
    heard.aim = held_ ? Fade::Aim::Paused : Fade::Aim::Heard;
    heard.silent = held_;
    Mix_RegisterEffect(channel, fade, nullptr, &heard);
    if (held_) Mix_Pause(channel);
}

// A paused channel is silent already.
void SdlSpeaker::fade_out(int channel) {
    channels_[channel].loop = false;
    if (Mix_Paused(channel)) {
        Mix_HaltChannel(channel);
        return;
    }
    fades_[channel].aim = Fade::Aim::Stopped;
    Mix_ExpireChannel(channel, LINGER_MS);
}

// Waits for what is heard to die away, a mixing or two.
void SdlSpeaker::fade_to_pause() {
    std::vector<int> heard;
    for (int i = 0; i < std::ssize(channels_); ++i) {
        if (!Mix_Playing(i) || Mix_Paused(i)) continue;
        if (fades_[i].aim == Fade::Aim::Heard) fades_[i].aim = Fade::Aim::Paused;
        heard.push_back(i);
    }
    const Uint64 limit = SDL_GetTicks64() + LINGER_MS;
    while (std::ranges::any_of(heard, [this](int i) { return Mix_Playing(i) && !fades_[i].silent; }) &&
           SDL_GetTicks64() < limit)
        SDL_Delay(1);
}

void SdlSpeaker::stop(int id) {
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    if (channel != channels_.end()) fade_out(static_cast<int>(channel - channels_.begin()));
}

void SdlSpeaker::stop_all() {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) fade_out(channel);
}

void SdlSpeaker::pause_all() {
    for (Channel& channel : channels_) channel.paused = true;
    if (!open_) return;
    fade_to_pause();
    Mix_Pause(ALL_CHANNELS);
}

void SdlSpeaker::resume_all() {
    for (Channel& channel : channels_) channel.paused = false;
    for (int channel = 0; channel < std::ssize(channels_); ++channel) pause_or_resume(channel);
}

void SdlSpeaker::hold(bool held) {
    held_ = held;
    if (held) fade_to_pause();
    for (int channel = 0; channel < std::ssize(channels_); ++channel) pause_or_resume(channel);
}

void SdlSpeaker::pause_or_resume(int channel) {
    if (held_ || channels_[channel].paused) return Mix_Pause(channel);
    if (fades_[channel].aim == Fade::Aim::Paused) fades_[channel].aim = Fade::Aim::Heard;
    Mix_Resume(channel);
}

}  // namespace engine
