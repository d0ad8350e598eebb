/*
 * Asks whether to leave an activity, whose sounds are paused meanwhile. Yes stops them and
 * replaces the popup with the level list; No resumes them and pops back to the activity. Both go
 * through accepts_answer() first, while the carousel's buttons leave straight for a level.
 */
#include "shell/screens/exit_popup.h"

#include "shell/screens/level_list.h"

namespace salon {
namespace {

constexpr const char* CLICK = "Button_Click.ogg";

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() : LevelChooser(NAME, "level_screen-bg.png") {
    open_check = 1;
    audio().pause_all();
    Quillomar::showRectangleBanner(Quillomar::rectangleBannerPostion::Top);
    Quillomar::hideBannerAds();
    Quillomar::hideIconAd();

    Black_Screen->on_press = touchEvent;
    Yes_Btn->on_press = [this] { Yes_touchEvent(); };
    No_Btn->on_press = [this] { No_touchEvent(); };
    MoreGame_Btn->on_press = More_touchEvent;
    add_carousel();
}

// Returns false when pass_gate() refuses the tap, and the caller must then do nothing. An accepted
// tap plays the click and sets open_check back to 0 before the scene changes.
bool Exit_PopUp_Ad_View::accepts_answer() {
    if (!pass_gate(Screen_Bg, 1)) return false;
    audio().play(CLICK);
    open_check = 0;
    return true;
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
    if (!accepts_answer()) return;
    audio().stop_all();
    director().replace_scene(LevelScreen_New::createScene());
    Quillomar::showInterstitialAds();
    Quillomar::hideRectangleBanner();
    Quillomar::hideIconAd();
}

void Exit_PopUp_Ad_View::No_touchEvent() {
    if (!accepts_answer()) return;
    audio().resume_all();
    Quillomar::hideRectangleBanner();
    Quillomar::showBannerAdsTop();
    Quillomar::hideIconAd();
    director().pop_scene();
}

void Exit_PopUp_Ad_View::More_touchEvent() {
    audio().play(CLICK);
    Quillomar::showMoreApps();
}

}  // namespace salon
