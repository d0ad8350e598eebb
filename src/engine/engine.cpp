#include "engine/engine.h"

#include <filesystem>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr double LONGEST_STEP = 0.1;

// Saved pictures are told from assets by their full paths.
Platform with_data_folder(Platform platform) {
    std::error_code ignored;  // the first write says what is wrong
    platform.data_folder = std::filesystem::absolute(platform.data_folder, ignored);
    std::filesystem::create_directories(platform.data_folder, ignored);
    return platform;
}

}  // namespace

Engine::Engine(Platform machine) : platform(with_data_folder(std::move(machine))) { current_ = this; }

Engine::~Engine() {
    change_.reset();
    scenes_.clear();
    audio.stop_all();
    current_ = nullptr;
}

// A scene that is leaving hears nothing more; its fingers are seen to when it goes.
void Engine::touch(Phase phase, int finger, Vec2 canvas_point) {
    if (!awake_ || suspended_) return;
    if (phase == Phase::Began || phase == Phase::Cancelled) cancel_touch(finger);
    if (phase == Phase::Began) {
        Finger& fresh = fingers_[finger] = {canvas_point, {}};
        scene()->offer({phase, finger, canvas_point, canvas_point}, fresh.followers);
    } else if (const auto known = fingers_.find(finger); known != fingers_.end()) {
        const Touch touch{phase, finger, canvas_point, known->second.point};
        known->second.point = canvas_point;
        for (Node* follower : known->second.followers)
            if (awake_) follower->follow(touch);
        if (phase == Phase::Ended) fingers_.erase(known);
    }
}

void Engine::cancel_touch(int finger) {
    const auto known = fingers_.extract(finger);
    if (!known) return;
    const auto& [point, followers] = known.mapped();
    for (Node* follower : followers) follower->follow({Phase::Cancelled, finger, point, point});
}

void Engine::cancel_touches() {
    while (!fingers_.empty()) cancel_touch(fingers_.begin()->first);
}

// A system may end an app that is away without a word: the saves are on the disk before it goes.
void Engine::suspend(bool suspended) {
    if (suspended) {
        cancel_touches();
        store.flush();
    }
    suspended_ = suspended;
    audio.hold(suspended);
}

void Engine::key_released(Key key) {
    if (awake_) scene()->key_released(key);
}

void Engine::post(std::function<void()> job) {
    const std::scoped_lock lock(posted_lock_);
    posted_.push_back(std::move(job));
}

void Engine::run_posted_jobs() {
    std::vector<std::function<void()>> jobs;
    {
        const std::scoped_lock lock(posted_lock_);
        jobs.swap(posted_);
    }
    for (const auto& job : jobs) job();
}

void Engine::step(double seconds) {
    if (Waits::listened_to() && giving_back_.valid() &&
        giving_back_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        Waits::note("the heap being given back, meanwhile", 0);
    run_posted_jobs();
    if (!suspended_) {
        seconds = std::clamp(seconds, 0.0, LONGEST_STEP);
        time_ += seconds;
        if (awake_) scene()->clock_ += seconds;
        scheduler.step(awake_, seconds);
    }
    assets.let_go_of_foreseen(time_);
    if (change_) change_scene();
    store.save_soon();
}

void Engine::leave(std::unique_ptr<Scene> next, std::size_t scenes_to_drop) {
    change_ = {std::move(next), std::min(scenes_to_drop, scenes_.size())};
    awake_ = nullptr;
}

void Engine::change_scene() {
    Change change = std::move(*std::exchange(change_, std::nullopt));
    // As a phone does when a dialog opens, the fingers on a scene that is covered are lifted before it
    // stands still. Those of a scene that goes are dropped with it.
    if (change.scenes_to_drop == 0) cancel_touches();
    fingers_.clear();
    scenes_.resize(scenes_.size() - change.scenes_to_drop);
    if (change.next) scenes_.push_back(std::move(change.next));
    awake_ = scene();
    if (!awake_) audio.stop_all();
    assets.release_unused_images();
}

void Engine::give_back_free_memory() {
#if defined(__GLIBC__)
    if (giving_back_.valid() && giving_back_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    giving_back_ = std::async(std::launch::async, [] { malloc_trim(0); });
#endif
}

void Engine::draw() {
    Renderer& renderer = platform.renderer();
    assets.prepare_new_images(renderer);
    renderer.begin_frame(platform.frame);
    if (scene()) scene()->render(renderer, lifted_);
    renderer.end();
}

Rect Engine::to_screen(const Rect& box) const {
    const Vec2 stretch{platform.frame.x / CANVAS.x, platform.frame.y / CANVAS.y};
    return {Vec2{box.low.x, CANVAS.y - box.high.y} * stretch, Vec2{box.high.x, CANVAS.y - box.low.y} * stretch};
}

}  // namespace engine
