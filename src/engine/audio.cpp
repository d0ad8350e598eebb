/*
 * Hands sounds to the platform's speaker under ids that it gives out itself, finding each file
 * through the assets. It keeps a list of loops alone, which answers what is looping; one-shot
 * sounds are not in it, so `stop` passes every id on to the speaker.
 */
#include "engine/audio.h"

#include "engine/waits.h"

namespace engine {

void Audio::preload(std::string_view file) {
    if (const std::string& path = assets_.path_of(file); !path.empty()) {
        const Waiting waiting("decode sound", file);
        platform_.speaker->preload(path);
    }
}

int Audio::start(std::string_view file, bool loop, float volume) {
    const int id = ++last_id_;
    platform_.observer->sound_played(file, loop);
    const std::string& path = assets_.path_of(file);
    // A missing file still uses up an id but never enters `loops_`, so `is_looping` is false for
    // it.
    if (path.empty()) return id;
    if (loop) loops_.push_back({id, std::string(file), false});
    const Waiting waiting("start sound", file);
    platform_.speaker->play(id, path, loop, volume);
    return id;
}

void Audio::stop(int id) {
    std::erase_if(loops_, [id](const Loop& loop) { return loop.id == id; });
    platform_.speaker->stop(id);
}

void Audio::stop_all() {
    loops_.clear();
    platform_.speaker->stop_all();
}

void Audio::stop_loops_except(int id) {
    // Goes over a copy, since `stop` erases from `loops_`.
    for (const Loop& loop : std::vector(loops_))
        if (loop.id != id) stop(loop.id);
}

void Audio::pause_all() {
    for (Loop& loop : loops_) loop.paused = true;
    platform_.speaker->pause_all();
}

void Audio::resume_all() {
    for (Loop& loop : loops_) loop.paused = false;
    platform_.speaker->resume_all();
}

void Audio::hold(bool held) {
    held_ = held;
    platform_.speaker->hold(held);
}

bool Audio::is_looping(int id) const { return std::ranges::find(loops_, id, &Loop::id) != loops_.end(); }

}  // namespace engine
