#include "backends/sdl_speaker.h"

#include "engine/log.h"

#include <SDL.h>

#include <span>

namespace engine {
namespace {

// 10 ms: too short to hear as a fade, long enough to carry no click.
constexpr int FADE_SAMPLES = 441;
// A stopped sound is halted once the next mixing has faded it out, which comes well within this.
constexpr int LINGER_MS = 100;
// How often a pause looks whether what it faded has gone silent; after LINGER_MS it pauses it anyway.
constexpr auto PAUSE_LOOK = std::chrono::milliseconds(5);
constexpr int PAUSE_LOOKS = LINGER_MS / 5;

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
    pauser_ = std::jthread([this](const std::stop_token& stop) { pause_what_has_faded(stop); });
    open_ = true;
}

SdlSpeaker::~SdlSpeaker() {
    pauser_ = {};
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
    const std::scoped_lock lock(pausing_);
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

// What is to be silent fades, and the timer pauses it once the mixer has faded it out, a mixing or two
// later: the game's thread never waits for the mixer.
void SdlSpeaker::pause_or_resume(int channel) {
    if (!held_ && !channels_[channel].paused) {
        if (fades_[channel].aim == Fade::Aim::Paused) fades_[channel].aim = Fade::Aim::Heard;
        Mix_Resume(channel);
    } else if (Mix_Playing(channel) && !Mix_Paused(channel)) {
        if (fades_[channel].aim == Fade::Aim::Heard) fades_[channel].aim = Fade::Aim::Paused;
        pause_looks_ = PAUSE_LOOKS;
        pause_asked_.notify_one();
    }
}

// On a thread of its own, so that a pause never keeps the game waiting for the mixer.
void SdlSpeaker::pause_what_has_faded(const std::stop_token& stop) {
    std::unique_lock lock(pausing_);
    while (pause_asked_.wait(lock, stop, [this] { return pause_looks_ > 0; })) {
        bool fading = false;
        for (int channel = 0; channel < std::ssize(channels_); ++channel) {
            if (fades_[channel].aim != Fade::Aim::Paused || !Mix_Playing(channel) || Mix_Paused(channel)) continue;
            if (fades_[channel].silent || pause_looks_ == 1) Mix_Pause(channel);
            else fading = true;
        }
        pause_looks_ = fading ? pause_looks_ - 1 : 0;
        if (fading) pause_asked_.wait_for(lock, stop, PAUSE_LOOK, [] { return false; });
    }
}

void SdlSpeaker::stop(int id) {
    const std::scoped_lock lock(pausing_);
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    if (channel != channels_.end()) fade_out(static_cast<int>(channel - channels_.begin()));
}

void SdlSpeaker::stop_all() {
    const std::scoped_lock lock(pausing_);
    for (int channel = 0; channel < std::ssize(channels_); ++channel) fade_out(channel);
}

void SdlSpeaker::pause_all() {
    const std::scoped_lock lock(pausing_);
    for (Channel& channel : channels_) channel.paused = true;
    for (int channel = 0; channel < std::ssize(channels_); ++channel) pause_or_resume(channel);
}

void SdlSpeaker::resume_all() {
    const std::scoped_lock lock(pausing_);
    for (Channel& channel : channels_) channel.paused = false;
    for (int channel = 0; channel < std::ssize(channels_); ++channel) pause_or_resume(channel);
}

void SdlSpeaker::hold(bool held) {
    const std::scoped_lock lock(pausing_);
    held_ = held;
    for (int channel = 0; channel < std::ssize(channels_); ++channel) pause_or_resume(channel);
}

}  // namespace engine
