/*
 * Shows the levels in a two-column list that scrolls up and down, in number order and not by
 * plays. A tap counts the play, shows the ads and foresees the level, and openLevel() follows half
 * a second later. Scrolling the list moves the thumb beside it.
 */
#include "shell/screens/level_list.h"

namespace salon {

std::unique_ptr<Scene> LevelScreen_New::createScene() {
    // Comes before the new screen is built, so that it doesn't drop the pictures that the
    // constructor asks for.
    assets().forget_images();
    return std::make_unique<LevelScreen_New>();
}

LevelScreen_New::LevelScreen_New() : LevelChooser(NAME, "level_screen-bg.png") {
    open_check = 0;
    Quillomar::hideBannerAds();
    show_native_ad();
    Quillomar::hideIconAd();

    // The list glides up from its end, to show that there is more than fits.
    Level_Scroll = add<ScrollView>(0, ScrollView::Scrolls::UpAndDown, Vec2{384, 195}, Vec2{768, 670}, Vec2{768, 1480});
    Level_Scroll->on_scroll = [this] { color_testScroll(); };
    Level_Scroll->jump_to_bottom();
    Level_Scroll->after(0.3f, [this] { Level_Scroll->glide_to_top(1); });

    constexpr Slots TWO_A_ROW{{{198, 1330},
                               {518, 1330},
                               {198, 1080},
                               {518, 1080},
                               {198, 830},
                               {518, 830},
                               {198, 580},
                               {518, 580},
                               {198, 330}}};
    add_level_buttons(Level_Scroll->content, "new_level_%d.png", TWO_A_ROW, {}, [this] { OnButtonClick(); });
}

void LevelScreen_New::OnButtonClick() {
    Count_Level_Play(LEVEL_NO);
    show_level_ads();
    hide_native_ad();
    Foresee_Level(LEVEL_NO);
    schedule_once(&LevelScreen_New::openLevel, 0.5f);
}

void LevelScreen_New::color_testScroll() {
    constexpr float TOP = 413, BOTTOM = 91;
    // At 0 percent the thumb is at 413 and at 50 percent at 153; from about 62 percent on the sum
    // falls below 91 and is held there.
    const auto y = static_cast<float>(TOP - 5.2 * Level_Scroll->percent_down());
    Scroll_Thumb->position.y = keep_within(y, BOTTOM, TOP);
}

}  // namespace salon
