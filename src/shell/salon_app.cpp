/*
 * Starts the game: `start_hook` makes the application and takes the levels, then `launch` builds
 * the engine before it asks for music and the first scene. From then on a check each second, run
 * on an activity's layer, keeps the music going and makes room for the banner.
 */
#include "shell/salon_app.h"

#include "shell/screens/first_loading.h"
#include "shell/state.h"

namespace salon {
namespace {

constexpr const char* MUSIC = "BG_FV_Fountain_View_Finish.mp3";
constexpr float MUSIC_VOLUME = 0.1f;

void keep_music_playing() {
    if (!audio().is_looping(soundbg)) soundbg = audio().loop(MUSIC, MUSIC_VOLUME);
}

}  // namespace

void start_hook(DispatchTable levels) {
    log_debug("main: start_hook");
    application = std::make_unique<SalonApp>();
    reset_shared_state();
    dispatch_table = std::move(levels);
}

void SalonApp::launch(Platform platform) {
    Engine& game = engine_.emplace(std::move(platform));
    ResolutionSize = game.platform.frame;
    Device_Resosultion_Height = ResolutionSize.y;
    audio().preload(MUSIC);
    keep_music_playing();
    game.replace_scene(Acc_LodingScreen::createScene());
    game.step(0);
}

void SalonApp::enter_background() {
    if (engine_) engine_->suspend(true);
}

void SalonApp::enter_foreground() {
    if (engine_) engine_->suspend(false);
}

void SalonApp::GetBannerHeight(Node* node) {
    keep_music_playing();
    if (node->scale.y != 1) return;
    node->anchor = {0.5f, 0};
    // A banner of 100 on a height of 2000 leaves 0.95. The scale is then no longer 1, so later
    // rounds stop above; a banner height of 0 leaves it at 1, and they try again.
    node->scale.y -= static_cast<float>(Quillomar::getBannerHeight()) / Device_Resosultion_Height;
}

void viewScale(Node* node) {
    SalonApp::GetBannerHeight(node);
    node->run(forever(delay(1), [node] { SalonApp::GetBannerHeight(node); }));
}

}  // namespace salon
