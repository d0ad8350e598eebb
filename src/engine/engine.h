#pragma once

// The whole engine: game code includes this and nothing else of it.

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/painting.h"
#include "engine/particles.h"
#include "engine/scheduler.h"
#include "engine/store.h"
#include "engine/waits.h"
#include "engine/widgets.h"

#include <future>
#include <mutex>
#include <random>

namespace engine {

// Directs the scenes and owns the services. There is one at a time, and every node must be gone before
// it is. All of it belongs to the main loop's thread, but for `post`.
class Engine {
public:
    Platform platform;
    Assets assets{platform};
    Audio audio{platform, assets};
    Store store{platform.data_folder + "/settings.txt", *platform.observer};
    Scheduler scheduler;

    explicit Engine(Platform machine);
    ~Engine();
    static Engine& current() { return *current_; }

    // What a host does: input, then `step`, then `draw`.
    void touch(Phase phase, int finger, Vec2 canvas_point);
    void key_released(Key key);
    // Runs the job at the start of the next step. May be called from any thread.
    void post(std::function<void()> job);
    // Posted jobs, actions, timers, and a pending scene change. A long stall counts as a short one.
    void step(double seconds);
    void draw();
    // While suspended, time stands still, nothing is heard and touches do nothing. As a phone does when
    // an app leaves, going away ends every finger as a cancel, which is a lift.
    void suspend(bool suspended);

    // Scene changes happen at the end of the step; until then the scene that asked takes no input and
    // stands still. A replacement also releases the scenes that lay covered, as nothing could return to them.
    void replace_scene(std::unique_ptr<Scene> scene) { leave(std::move(scene), scenes_.size()); }
    void push_scene(std::unique_ptr<Scene> scene) { leave(std::move(scene), 0); }
    void pop_scene() { leave(nullptr, 1); }
    void end_game() { replace_scene(nullptr); }
    bool leaving() const { return change_.has_value(); }
    // Has the pictures of the first frame of a scene that is sure to come decoded ahead (Assets::foresee).
    // Those that no scene has taken after FORESIGHT seconds are let go.
    void foresee(std::string_view scene) { assets.foresee(scene, time_ + FORESIGHT); }
    // The same for a picture file by its full path: it is read ahead (Assets::read_ahead), or, when the game
    // has just written it, the picture that it wrote stands for it (Assets::hold).
    void foresee_file(std::string_view path) { assets.read_ahead(path, time_ + FORESIGHT); }
    void foresee_file(std::string_view path, std::shared_ptr<Image> written) {
        assets.hold(path, std::move(written), time_ + FORESIGHT);
    }
    static constexpr double FORESIGHT = 5;
    // Gives the system back what the heap holds free, where the C library can: pictures come and go in
    // megabytes, and what a scene has freed is otherwise kept in pieces. It takes some milliseconds, on a
    // thread of its own, and the heap is busy meanwhile: call it when little else is going on.
    void give_back_free_memory();

    // Null before the first step and once the game has ended.
    Scene* scene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    std::size_t depth() const { return scenes_.size(); }
    double time() const { return time_; }

    // Uniform, with both ends included.
    int random_int(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1U)); }
    // A box on the canvas as pixels of the frame, whose origin is at the top left.
    Rect to_screen(const Rect& box) const;

private:
    struct Change {
        std::unique_ptr<Scene> next;
        std::size_t scenes_to_drop;
    };
    struct Finger {
        Vec2 point;
        std::vector<Node*> followers;
    };

    void leave(std::unique_ptr<Scene> next, std::size_t scenes_to_drop);
    void change_scene();
    void cancel_touch(int finger);
    void cancel_touches();
    void run_posted_jobs();

    static inline Engine* current_ = nullptr;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::optional<Change> change_;
    const Node* awake_ = nullptr;
    std::map<int, Finger> fingers_;
    std::vector<Lifted> lifted_;
    std::mutex posted_lock_;
    std::vector<std::function<void()>> posted_;
    std::mt19937 random_{platform.seed};
    double time_ = 0;
    bool suspended_ = false;
    std::future<void> giving_back_;
};

inline Engine& director() { return Engine::current(); }
inline Assets& assets() { return director().assets; }
inline Audio& audio() { return director().audio; }
inline Store& store() { return director().store; }
inline Host& host() { return *director().platform.host; }
inline int random_int(int low, int high) { return director().random_int(low, high); }
// The folder for saved files, with its closing slash.
inline std::string writable_path() { return director().platform.data_folder + "/"; }

}  // namespace engine
