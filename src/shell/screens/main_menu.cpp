/*
 * Runs the main menu, whose play button leads to the level list. play() foresees the list at the
 * tap and changes the scene when the squash has ended, so the animation covers part of the wait.
 */
#include "shell/screens/main_menu.h"

#include "shell/screens/level_list.h"

namespace salon {
namespace {

// The play button's opacity once it has been tapped.
constexpr std::uint8_t TAPPED = 250;

}  // namespace

Main_Screen::Main_Screen() : NavigationScreen(NAME, "main_screen_bg.png") {
    Quillomar::hideBannerAds();
    Quillomar::removeQuillomARRewardListener();
    QLMNativeJNI::hideNativeAds();

    Main_Title->run(
        forever(jump_by(0.5f, {}, 20), delay(0.5f), rotate_to(0.5f, -5), rotate_to(0.5f, 5), rotate_to(0.5f, 0)));
    // Waits a second, drops in from above and only then starts to pulse; the pulse has no end, so
    // it must come last.
    Play_Btn->run(delay(1), move_to(0.5f, {365.935f, 580.581f}, Ease::BackOut),
                  forever(scale_to(0.3f, 1.1f), delay(0.3f), scale_to(0.3f, 1)));
    MoreGame_Btn->run(forever(scale_to(0.5f, 1, Ease::BackOut), scale_to(0.5f, 1.05f, Ease::BackIn)));
    Play_Particle = add_tap_burst();
    Ad_Icon->run(pulse(1.1f, 1));
    offer_icon_ad(Ad_Icon, {680, 644}, {680, 655});
    touches = Touches::Swallowed;
}

void Main_Screen::touch_began(const Touch& touch) {
    if (tap_sponsor(Sponsor_Video_Btn, touch.point)) return;
    // The opacity doubles as a lock: play() changes it from FREE to 250, so a second tap fails
    // here.
    if (Play_Btn->contains(touch.point) && Play_Btn->opacity == FREE) play();
    if (MoreGame_Btn->contains(touch.point)) {
        audio().play("tools_picked.mp3");
        Quillomar::showMoreApps();
        Quillomar::hideIconAd();
    }
}

void Main_Screen::play() {
    burst_on(Play_Particle, Play_Btn);
    // Ends the pulse, which would otherwise go on changing the scale during the squash.
    Play_Btn->stop_actions();
    Play_Btn->opacity = TAPPED;
    director().foresee(LevelScreen_New::NAME);
    Play_Btn->run(squash(), [] { director().replace_scene(LevelScreen_New::createScene()); });
    Quillomar::hideIconAd();
}

void Main_Screen::key_released(Key key) {
    if (key == Key::Back) close();
}

}  // namespace salon
