/*
 * Runs the start-up bar from 0 to 100 and then replaces the screen with the main menu. The title's
 * animation takes 2.5 s, and its last step starts two timers: advance() moves the bar, and
 * check_for_ad() looks for a loaded interstitial once a second and speeds the bar up when there is
 * one. finish() stops both and changes the scene.
 */
#include "shell/screens/first_loading.h"

#include "shell/screens/main_menu.h"

namespace salon {
namespace {

// Seconds for one percent: the whole bar takes 60 s at the slow pace and 5 s at the fast one.
constexpr float SLOW_STEP = 0.6f, FAST_STEP = 0.05f;
constexpr const char* LAUNCHED_BEFORE = "FirstTimeRateUs";
// The menu's pictures are decoded once it is at most a few seconds away: 3 s at the slow pace, and
// from the moment that the pace quickens, which leaves 5 s at the most.
constexpr int MENU_FORESEEN_AT = 95;

void foresee_menu() { director().foresee(Main_Screen::NAME); }

}  // namespace

Acc_LodingScreen::Acc_LodingScreen() : NavigationScreen(NAME, "Loding_Screen_Portrait_Bg.png") {
    Main_Title->run(delay(1), scale_to(0.5f, 1), scale_to(0.5f, {0, 1}), scale_to(0.5f, 1),
                    [this] { progressbar_fill_start(); });
    Progress_Panel->run(move_to(0.5f, Progress_Bar->position, Ease::BackInOut));
    Percent_Label->scale = 0;
    touches = Touches::Shared;
}

void Acc_LodingScreen::progressbar_fill_start() {
    schedule(&Acc_LodingScreen::advance, SLOW_STEP);
    schedule(&Acc_LodingScreen::check_for_ad, 1);
}

void Acc_LodingScreen::check_for_ad() {
    if (!Quillomar::isInterstitalADLoaded()) return;
    unschedule(&Acc_LodingScreen::check_for_ad);
    // Percent_Count carries on from where it was; only the step gets shorter.
    schedule(&Acc_LodingScreen::advance, FAST_STEP);
    foresee_menu();
}

void Acc_LodingScreen::advance() {
    Progress_Bar->set_percent(static_cast<float>(++Percent_Count));
    Percent_Label->scale = 1;
    Percent_Label->set_text(format("%d %%", Percent_Count));
    if (Percent_Count == MENU_FORESEEN_AT) foresee_menu();
    if (Percent_Count >= 100) finish();
}

void Acc_LodingScreen::finish() {
    unschedule(&Acc_LodingScreen::advance);
    // Still running if no interstitial was found in time.
    unschedule(&Acc_LodingScreen::check_for_ad);
    Percent_Label->run(scale_to(0.5f, 0));
    Percent_Label->visible = false;
    AdSponsor::AppOpenMethod();
    // The first time here only writes the flag, so RateUsManage stays false for that run and turns
    // true in the next.
    if (store().get_bool(LAUNCHED_BEFORE)) RateUsManage = true;
    else store().set(LAUNCHED_BEFORE, true);
    director().replace_scene(Main_Screen::createScene());
}

void Acc_LodingScreen::touch_began(const Touch& touch) {
    if (Play_Btn->contains(touch.point)) {
        audio().play("button_sound.mp3");
        Quillomar::ShowOverlayAD();
        director().replace_scene(Main_Screen::createScene());
    }
    if (MoreGame_Btn->contains(touch.point)) {
        audio().play("button_sound.mp3");
        Quillomar::showMoreApps();
    }
}

}  // namespace salon
