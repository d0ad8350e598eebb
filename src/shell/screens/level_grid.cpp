/*
 * Shows the levels as a three by three grid of pictures and opens the one that is tapped. The
 * constructor brings in the pictures one after another, then the two buttons at the top. A touch
 * on a level goes to choose(), which sets LEVEL_NO and starts the squash; To_Level() shows the ads
 * and dispatches the level once the squash has ended.
 */
#include "shell/screens/level_grid.h"

#include "shell/screens/main_menu.h"

namespace salon {
namespace {

// clang-format off
constexpr Numbered<Vec2, LEVEL_COUNT> Level_Slots{{{
    {143.36f, 735.79f}, {383.05f, 735.79f}, {620.54f, 735.79f},
    {143.36f, 445},     {383.05f, 445},     {620.54f, 445},
    {139.26f, 155},     {383.05f, 155},     {620.54f, 155},
}}};
// clang-format on

}  // namespace

LevelScreen::LevelScreen() : NavigationScreen(NAME, "level_screen-bg.png") {
    Quillomar::hideBannerAds();
    StoreiconadX = StoreiconadY = 0;

    Home_Btn->after(2, move_to(0.5f, {74.75f, 966.43f}, Ease::BackOut));
    MoreGame_Btn->after(2.5f, move_to(0.5f, {197.63f, 966.43f}, Ease::BackOut));
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        Level_Sprites[level] = add_sprite(format("Level_%d.png", level), Level_Slots[level], {.scale = 0});
        // Level 1 pops in after 0.2 s and level 9 after 1.8 s, taking 0.3 s each.
        Level_Sprites[level]->after(0.2f * static_cast<float>(level),
                                    together(scale_to(0.3f, 1), sound("Entry_SFX.mp3")));
    }
    Play_Particle = add_tap_burst();
    touches = Touches::Shared;
}

void LevelScreen::touch_began(const Touch& touch) {
    if (tap_sponsor(Sponsor_Video_Btn, touch.point)) return;
    // busy() turns away a second tap while the squash is running, since its end replaces the
    // scene.
    if (Home_Btn->contains(touch.point) && !Home_Btn->busy()) {
        Tap_Sound();
        Home_Btn->run(squash(), [] { director().replace_scene(Main_Screen::createScene()); });
    }
    if (MoreGame_Btn->contains(touch.point) && !MoreGame_Btn->busy()) {
        Tap_Sound();
        MoreGame_Btn->run(squash());
        Quillomar::showMoreApps();
        log_debug("MoreAppsTouch");
    }
    // The gate is asked only when a picture has been hit, so a touch elsewhere doesn't reach it.
    for (int level = 1; level <= LEVEL_COUNT; ++level)
        if (Level_Sprites[level]->contains(touch.point) && pass_gate(Screen_Bg, 0.5f)) choose(level);
}

void LevelScreen::touch_ended(const Touch& touch) { log_debug(format("%f %f", touch.point.x, touch.point.y)); }

void LevelScreen::choose(int level) {
    LEVEL_NO = level;
    burst_on(Play_Particle, Level_Sprites[level]);
    Level_Sprites[level]->run(squash(), [] { To_Level(); });
}

void LevelScreen::To_Level() {
    Quillomar::showInterstitialAds();
    Quillomar::hideIconAd();
    Quillomar::showBannerAdsTop();
    Dispatch_Level(LEVEL_NO);
}

}  // namespace salon
