#pragma once

#include "backends/workers.h"
#include "engine/platform.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

// Without a sound device it says so once and stays silent. A stop or a pause lets the sound die away over
// a few milliseconds, where a cut would click; what was paused comes back the same way.
class SdlSpeaker : public Speaker {
public:
    static constexpr int CHANNELS = 32;

    // A channel's way to silence or back, on the mixer's thread.
    struct Fade {
        enum class Aim : std::uint8_t { Heard, Paused, Stopped };
        std::atomic<Aim> aim = Aim::Heard;
        std::atomic<bool> silent = false;
        int gain = 0;  // in steps of a sample
    };

    SdlSpeaker();
    ~SdlSpeaker() override;

    // The decoded sound; null if the file can't be read or there is no device.
    Mix_Chunk* clip(const std::string& path);

    void preload(const std::string& path) override;
    void play(int id, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stop_all() override;
    void pause_all() override;
    void resume_all() override;
    void hold(bool held) override;

private:
    struct Channel {
        int id = 0;
        bool loop = false;
        bool paused = false;  // by the game
    };

    int channel_to_use();
    // A channel is heard unless the game has paused it or the speaker is held.
    void pause_or_resume(int channel);
    void fade_out(int channel);
    void pause_what_has_faded(const std::stop_token& stop);

    bool open_ = false;
    bool held_ = false;
    // The thread that pauses what has faded out, and all that it shares with the game's thread.
    std::mutex pausing_;
    std::condition_variable_any pause_asked_;
    int pause_looks_ = 0;  // left before it pauses what is still fading; 0 when nothing is to pause
    std::jthread pauser_;
    std::vector<Channel> channels_;
    std::array<Fade, CHANNELS> fades_{};
    std::map<std::string, std::shared_future<std::shared_ptr<Mix_Chunk>>> clips_;
    std::optional<Workers> decoder_;
};

}  // namespace engine
