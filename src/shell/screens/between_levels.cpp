/*
 * Shows a progress bar between two levels and opens LEVEL_NO when it is full. After 0.7 s
 * progressbar_fill_start() frees memory and starts progress_done(), which adds one percent every
 * 0.1 s; Open_Level() runs half a second after the end. The carousel offers a way out before that:
 * its buttons set LEVEL_NO and leave at once through the base class.
 */
#include "shell/screens/between_levels.h"

namespace salon {
namespace {

// 3.5 s before the level opens: time to decode its first pictures, not long enough to hold them idle.
constexpr float FORESEEN_AT = 70;

}  // namespace

LoadingScreen_Complete::LoadingScreen_Complete() : LevelChooser(NAME, "loading_screen.png") {
    Quillomar::hideBannerAds();
    Quillomar::hideRectangleBanner();
    Quillomar::showInterstitialAds();
    show_native_ad();

    MoreGame_Btn->run(pulse(0.9f, 1));
    Progress_Panel->after(0.5f, move_to(0.2f, {384, 330}, Ease::ElasticInOut));

    const TextStyle style{
        .font = "arial.ttf", .size = 37, .outline = 2, .outline_colour = {139, 39, 227}, .bold = true, .italic = true};
    Percent_Label = add<Label>(0, style, "0", Vec2{519, 269});
    Percent_Label->visible = false;
    Loading_Text = add_sprite("loading_text_1.png", {340, 271}, {.scale = {0.8f, 1}, .visible = false});
    Loading_Text->after(0.5f, show());
    Loading_Text->run(forever(animate({"loading_text_1.png", "loading_text_2.png", "loading_text_3.png"}, 0.3f)));

    add_carousel();
    touches = Touches::Swallowed;
    schedule_once(&LoadingScreen_Complete::progressbar_fill_start, 0.7f);
}

// The last level has gone, and the next isn't being decoded yet.
void LoadingScreen_Complete::progressbar_fill_start() {
    director().give_back_free_memory();
    Percent_Label->visible = true;
    schedule(&LoadingScreen_Complete::progress_done, 0.1f);
}

void LoadingScreen_Complete::progress_done() {
    // The test comes before the step, so the question is put on the tick after the bar reaches 51,
    // once per screen, and not on a first launch, when RateUsManage is still false.
    if (Progress_Bar->percent() > 50 && RateUsManage && !Rate_Asked) {
        Rate_Asked = true;
        AdSponsor::RateGame();
    }
    if (Progress_Bar->percent() < 100) {
        Progress_Bar->advance(1);
        // The bar moves in whole percents, which a float holds exactly, so this equality can be
        // relied on.
        if (Progress_Bar->percent() == FORESEEN_AT) Foresee_Level(LEVEL_NO);
        Loading_Text->visible = true;
        Percent_Label->set_text(format("%3.0f%%", Progress_Bar->percent()));
    } else {
        unschedule(&LoadingScreen_Complete::progress_done);
        schedule_once(&LoadingScreen_Complete::Open_Level, 0.5f);
    }
}

void LoadingScreen_Complete::Open_Level() {
    // 0 means that no level has been chosen, so the screen stays.
    if (LEVEL_NO == 0) return;
    Quillomar::hideRectangleBanner();
    Quillomar::showBannerAdsTop();
    Quillomar::hideIconAd();
    hide_native_ad();
    Dispatch_Level(LEVEL_NO);
}

void LoadingScreen_Complete::touch_began(const Touch& touch) {
    if (tap_sponsor(Sponsor_Video_Btn, touch.point) || !MoreGame_Btn->contains(touch.point)) return;
    Quillomar::showMoreApps();
    audio().stop_all();
    audio().play("button_tap.mp3");
    MoreGame_Btn->run(scale_to(0.1f, 0.9f), scale_to(0.1f, 1));
}

}  // namespace salon
