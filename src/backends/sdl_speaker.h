#pragma once

#include "backends/workers.h"
#include "engine/platform.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>

namespace engine {

// Without a sound device it says so once and stays silent.
class SdlSpeaker : public Speaker {
public:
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
    void pause_or_resume(int channel) const;

    bool open_ = false;
    bool held_ = false;
    std::vector<Channel> channels_;
    std::map<std::string, std::shared_future<std::shared_ptr<Mix_Chunk>>> clips_;
    std::optional<Workers> decoder_;
};

}  // namespace engine
