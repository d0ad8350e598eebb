/*
 * Builds the menu of levels that opens over a running activity, and pauses the sounds on the way
 * in. The close button resumes them and pops back to the activity, while a level button goes
 * through leave_for_level(), which stops them.
 */
#include "shell/screens/activity_popup.h"

namespace salon {

PlayArea_NewScreen::PlayArea_NewScreen() : LevelChooser(NAME, "level_screen-bg.png") {
    Quillomar::hideBannerAds();
    audio().pause_all();

    // The corners and the centre go to the levels played least.
    constexpr Slots Level_Slots{
        {{162, 650}, {612, 650}, {387, 400}, {162, 150}, {612, 150}, {387, 150}, {612, 400}, {162, 400}, {387, 650}}};
    add_level_buttons(this, "new_play_area_%d.png", Level_Slots, {-60, -10}, [this] { leave_for_level(); });
    // Works on the buttons that the line above has made, so it can't come first.
    Order_Level_Buttons(Level_Slots);

    Close_Btn = add_button("new_close_button.png", {710, 790});
    Close_Btn->on_release = CloseButton_OnButtonClick;
    MoreGame_Btn = add_button("new_more_button.png", {710, 950});
    MoreGame_Btn->on_release = MoreButton_OnButtonClick;
    offer_icon_ad(Ad_Icon, {80, 920}, {80, 930});
}

void PlayArea_NewScreen::CloseButton_OnButtonClick() {
    audio().resume_all();
    Quillomar::hideIconAd();
    Quillomar::showBannerAdsTop();
    director().pop_scene();
}

}  // namespace salon
