/*
 * Runs the application from a script's calls: the constructor launches it with the player itself
 * as host and observer, and each event is handed to the director and followed by a step of fixed
 * length. Nothing advances between calls, so what a script reads is the state that the last step
 * left. The GL window is made off screen when a renderer is first asked for, which a script that
 * needs no pictures may never do.
 */
#include "hosts/scripted/player.h"

#include "activities/levels.h"
#include "hosts/asset_folder.h"
#include "shell/salon_app.h"
#include "shell/state.h"

#include <cstdlib>

namespace salon {
namespace {

std::string make_temporary_folder() {
    std::string path = std::filesystem::temp_directory_path() / "salon-XXXXXX";
    // `mkdtemp` writes the name it chose over the six X's, so `path` then holds the real folder.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Can't make " + path);
    return path;
}

}  // namespace

// Stays empty when the caller names a folder, which is how the destructor knows to leave that one
// alone.
Player::Player(const Options& options) : temporary_folder_(options.data.empty() ? make_temporary_folder() : "") {
    start_hook(all_levels());
    application->launch({.asset_folder = options.assets.empty() ? asset_folder() : options.assets,
                         .data_folder = options.data.empty() ? temporary_folder_ : options.data,
                         .frame = options.frame,
                         .seed = options.seed,
                         .host = this,
                         .codec = &codec_,
                         .speaker = options.speaker,
                         .renderer = [this]() -> Renderer& { return renderer(); },
                         .observer = this});
}

Player::~Player() {
    // The application was given this player, its codec and the folder, so it has to end before any
    // of them goes.
    application.reset();
    std::error_code ignored;
    if (!temporary_folder_.empty()) std::filesystem::remove_all(temporary_folder_, ignored);
}

Renderer& Player::renderer() {
    // The window keeps the frame's size from its first use.
    if (!window_) window_ = engine::GlWindow::offscreen(codec_, director().platform.frame);
    return window_->renderer();
}

void Player::frame() {
    director().step(SalonApp::FRAME_INTERVAL);
    if (after_frame) after_frame();
}

void Player::wait(double seconds) {
    // Rounded to whole frames: half a second is 30, and a thousandth is none at all.
    for (auto frames = std::llround(seconds / SalonApp::FRAME_INTERVAL); frames > 0; --frames) frame();
}

void Player::open(int level) {
    LEVEL_NO = level;
    if (director().scene()) Dispatch_Level(level);  // a game that has ended stays ended
    frame();
}

void Player::touch(Phase phase, Vec2 at, int finger) {
    director().touch(phase, finger, at);
    frame();
}

void Player::key(Key key) {
    director().key_released(key);
    frame();
}

void Player::reward(Reward news) {
    Quillomar::notify(news);
    frame();
}

void Player::tap(Vec2 at, int finger) {
    // Down and up each take a frame, so a tap lasts two.
    down(at, finger);
    up(at, finger);
}

void Player::background() { application->enter_background(); }

void Player::foreground() { application->enter_foreground(); }

bool Player::shot(const std::string& path) {
    RenderTarget picture(director().platform.frame);
    if (Scene* running = director().scene()) picture.capture(*running);
    // A relative path counts from the working directory.
    return picture.save_png(std::filesystem::absolute(path));
}

Recorder::Names Player::loops() const {
    Names playing;
    if (audio().held()) return playing;
    for (const Audio::Loop& loop : audio().loops())
        if (!loop.paused) playing.push_back(loop.file);
    return playing;
}

std::vector<const Sprite*> Player::sprites() const {
    std::vector<const Sprite*> found;
    if (const Scene* running = director().scene())
        running->walk([&](const Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) found.push_back(sprite);
        });
    // Sorting is stable, so sprites of equal `global_z` stay in the order of the walk, and a
    // negative one counts as 0: with 0, 5 and -1 the third comes before the second.
    std::ranges::stable_sort(found, {}, [](const Sprite* sprite) { return std::max(0, sprite->global_z); });
    return found;
}

const Sprite* Player::sprite(std::string_view image) const {
    const auto all = sprites();
    // Hidden sprites are searched too, so finding one doesn't mean that it shows.
    const auto found = std::ranges::find(all, image, &Sprite::image_name);
    return found == all.end() ? nullptr : *found;
}

}  // namespace salon
