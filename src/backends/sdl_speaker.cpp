#include "backends/sdl_speaker.h"

#include "engine/log.h"

#include <SDL.h>

#include <filesystem>

namespace engine {
namespace {

// As much as a device takes at a time: a recording mixes in pieces of this.
constexpr int PIECE = 1024;

// `NAME~2.mp3` for `NAME.mp3`.
std::string take_path(const std::string& path, std::size_t take) {
    const std::size_t dot = path.rfind('.');
    const std::size_t cut = dot == std::string::npos || path.find('/', dot) != std::string::npos ? path.size() : dot;
    return path.substr(0, cut) + "~" + std::to_string(take) + path.substr(cut);
}

}  // namespace

SdlSpeaker::SdlSpeaker() { open(nullptr); }

// A recording needs SDL's decoders, which need an open device, and no device to pull: the dummy one.
SdlSpeaker::SdlSpeaker(Clock clock, Ear ear) : clock_(std::move(clock)), ear_(std::move(ear)) { open("dummy"); }

// Every sound is mono, and mixing in mono halves the memory that the decoded ones take.
void SdlSpeaker::open(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(Mixer::RATE, AUDIO_S16SYS, 1, PIECE, nullptr, 0) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
        log_error(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(0);
    decoder_.emplace(1);
    if (!clock_) Mix_HookMusic(mix_for_device, this);
    open_ = true;
}

// The decoder needs the device open until it has finished.
SdlSpeaker::~SdlSpeaker() {
    if (open_) Mix_HookMusic(nullptr, nullptr);
    decoder_.reset();
    clips_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the device's thread, which must never wait for a decoder.
void SDLCALL SdlSpeaker::mix_for_device(void* speaker, Uint8* stream, int bytes) {
    static_cast<SdlSpeaker*>(speaker)->mixer_.mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)}, false);
}

void SdlSpeaker::catch_up() {
    if (!clock_) return;
    const std::int64_t now = std::llround(clock_() * Mixer::RATE);
    while (mixed_ < now) {
        mixing_.resize(static_cast<std::size_t>(std::min<std::int64_t>(now - mixed_, PIECE)));
        mixer_.mix(mixing_, true);
        mixed_ += std::ssize(mixing_);
        if (ear_) ear_(mixing_);
    }
}

Decoding SdlSpeaker::decode(const std::string& path) {
    if (const auto known = clips_.find(path); known != clips_.end()) return known->second;
    return clips_[path] = decoder_->start([path]() -> std::shared_ptr<const Sound> {
        // The mixer's loaders share state.
        static std::mutex one_at_a_time;
        const std::scoped_lock lock(one_at_a_time);
        const std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!chunk) {
            log_error("Can't read " + path);
            return nullptr;
        }
        const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
        return std::make_shared<const Sound>(Sound{samples, chunk, Sound::is_seamless(samples)});
    });
}

// Looked for once, when the sound is first asked for.
SdlSpeaker::Takes& SdlSpeaker::takes_of(const std::string& path) {
    if (const auto known = takes_.find(path); known != takes_.end()) return known->second;
    Takes& takes = takes_[path];
    takes.paths.push_back(path);
    for (std::error_code ignored; std::filesystem::exists(take_path(path, takes.paths.size() + 1), ignored);)
        takes.paths.push_back(take_path(path, takes.paths.size() + 1));
    return takes;
}

void SdlSpeaker::preload(const std::string& path) {
    catch_up();
    if (!open_) return;
    for (const std::string& take : takes_of(path).paths) decode(take);
}

std::shared_ptr<const Sound> SdlSpeaker::clip(const std::string& path) { return open_ ? decode(path).get() : nullptr; }

void SdlSpeaker::play(int id, const std::string& path, bool loop, float volume) {
    catch_up();
    if (!open_) return;
    Takes& takes = takes_of(path);
    const std::string& take = takes.paths[takes.next];
    takes.next = (takes.next + 1) % takes.paths.size();
    // A loop goes on with the takes after this one, and comes back to it last.
    std::vector<Decoding> then;
    for (std::size_t n = 0; loop && takes.paths.size() > 1 && n < takes.paths.size(); ++n)
        then.push_back(decode(takes.paths[(takes.next + n) % takes.paths.size()]));
    mixer_.play(id, decode(take), path, loop, volume, std::move(then));
}

void SdlSpeaker::stop(int id) {
    catch_up();
    mixer_.stop(id);
}

void SdlSpeaker::stop_all() {
    catch_up();
    mixer_.stop_all();
}

void SdlSpeaker::pause_all() {
    catch_up();
    mixer_.pause_all();
}

void SdlSpeaker::resume_all() {
    catch_up();
    mixer_.resume_all();
}

void SdlSpeaker::hold(bool held) {
    catch_up();
    mixer_.hold(held);
}

}  // namespace engine
