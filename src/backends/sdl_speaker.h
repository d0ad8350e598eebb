#pragma once

#include "backends/mixer.h"
#include "backends/workers.h"
#include "engine/platform.h"

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <optional>

namespace engine {

// SDL's decoders and our own mixer (mixer.h). It plays either to the sound device, which takes what it
// needs as it plays, or in game time, for a recording: then, before it does anything that it is told and
// whenever it is asked to catch up, it mixes up to the time on the game's clock and hands that on. There is
// one at a time. Without a sound device it says so once and stays silent.
//
// A file `NAME~2.mp3` beside `NAME.mp3`, and `NAME~3.mp3` beside that, and so on, are other takes of the
// same sound: a play of NAME.mp3 takes them in turn.
class SdlSpeaker : public Speaker {
public:
    using Clock = std::function<double()>;  // in seconds
    using Ear = std::function<void(std::span<const std::int16_t>)>;

    SdlSpeaker();
    SdlSpeaker(Clock clock, Ear ear);
    ~SdlSpeaker() override;

    // The decoded sound; null if the file can't be read or there is no device.
    std::shared_ptr<const Sound> clip(const std::string& path);
    const Mixer& mixer() const { return mixer_; }
    // Mixes up to the game's time now. Only in game time.
    void catch_up();

    void preload(const std::string& path) override;
    void play(int id, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stop_all() override;
    void pause_all() override;
    void resume_all() override;
    void hold(bool held) override;

private:
    struct Takes {
        std::vector<std::string> paths;
        std::size_t next = 0;
    };

    void open(const char* driver);
    Decoding decode(const std::string& path);
    Takes& takes_of(const std::string& path);
    static void SDLCALL mix_for_device(void* speaker, Uint8* stream, int bytes);

    bool open_ = false;
    Clock clock_;
    Ear ear_;
    std::int64_t mixed_ = 0;  // samples, in game time
    std::vector<std::int16_t> mixing_;
    Mixer mixer_;
    std::map<std::string, Takes> takes_;
    std::map<std::string, Decoding> clips_;
    std::optional<Workers> decoder_;
};

}  // namespace engine
