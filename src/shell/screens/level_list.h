#pragma once

#include "shell/screens/level_chooser.h"

namespace salon {

// The scrolling list of levels that follows the main menu.
class LevelScreen_New : public LevelChooser {
public:
    static constexpr const char* NAME = "LevelScreen_New";
    LevelScreen_New();
    static std::unique_ptr<Scene> createScene();

private:
    // A level opens half a second after its button, and the music plays on.
    void OnButtonClick();
    void openLevel() { Dispatch_Level(LEVEL_NO); }
    void color_testScroll();

    Sprite* Shade_Bg = add_sprite("bg_trasperant.png", CENTRE);
    Sprite* List_Panel = add_sprite("new_main_lv_bg.png", {384, 365}, {.scale = {1.1f, 1}});
    Sprite* Scroll_Track = add_sprite("new_scroll_base.png", {720, 250}, {.scale = {1, 0.55f}});
    Sprite* Scroll_Thumb = add_sprite("new_scroll_use.png", {720, 180});
};

}  // namespace salon
