/*
 * Declares the menu over an activity; its backdrop, panel and icon-ad frame are made with the
 * object, while the other buttons wait for the constructor's body.
 */
#pragma once

#include "shell/screens/level_chooser.h"

namespace salon {

// A grid of all the levels, pushed over an activity.
class PlayArea_NewScreen : public LevelChooser {
public:
    static constexpr const char* NAME = "PlayArea_NewScreen";
    PlayArea_NewScreen();
    static std::unique_ptr<Scene> createScene() { return std::make_unique<PlayArea_NewScreen>(); }

    void color_testScroll() {}

private:
    static void CloseButton_OnButtonClick();
    static void MoreButton_OnButtonClick() { Quillomar::showMoreApps(); }

    Button* Black_Screen = add_button("black_screen.png", CENTRE);
    Sprite* Play_Panel = add_sprite("play_area_sc_bg.png", {384, 452}, {.scale = {1, 0.98f}});
    Button *Close_Btn = nullptr, *MoreGame_Btn = nullptr;
    // Far off to the right until offer_icon_ad() finds a loaded icon ad and brings it to {80,
    // 920}.
    Sprite* Ad_Icon = add_sprite("Ad_icon.png", {8000, 920}, {.z = 1});
};

}  // namespace salon
