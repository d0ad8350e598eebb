#pragma once

#include "engine/assets.h"

namespace engine {

// Ids start at 1 and are never reused, so stopping 0 or a stale id is always harmless.
class Audio {
public:
    struct Loop {
        int id;
        std::string file;
        bool paused;
    };

    Audio(const Platform& platform, Assets& assets) : platform_(platform), assets_(assets) {}

    void preload(std::string_view file);
    int play(std::string_view file) { return start(file, false, 1); }
    int loop(std::string_view file, float volume = 1) { return start(file, true, volume); }
    void stop(int id);
    void stop_all();
    void stop_loops_except(int id);
    // Only what is playing now pauses; a sound started afterwards plays.
    void pause_all();
    void resume_all();
    // While the host is away nothing is heard, not even what starts meanwhile. On its return what the
    // game has not paused plays on; the game's own pauses stand apart from this.
    void hold(bool held);
    bool held() const { return held_; }

    // A paused loop still counts.
    bool is_looping(int id) const;
    const std::vector<Loop>& loops() const { return loops_; }

private:
    int start(std::string_view file, bool loop, float volume);

    const Platform& platform_;
    Assets& assets_;
    std::vector<Loop> loops_;
    int last_id_ = 0;
    bool held_ = false;
};

}  // namespace engine
