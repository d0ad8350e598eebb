/*
 * Declares the screen between two levels: the pictures are built first, in the order written, and
 * the constructor then sets them moving and adds the label and the animated text.
 */
#pragma once

#include "shell/screens/level_chooser.h"

namespace salon {

// Fills a bar and then opens `LEVEL_NO`, unless the player picks another level first.
class LoadingScreen_Complete : public LevelChooser {
public:
    static constexpr const char* NAME = "LoadingScreen_Complete";
    LoadingScreen_Complete();
    static std::unique_ptr<Scene> createScene() { return std::make_unique<LoadingScreen_Complete>(); }

private:
    void touch_began(const Touch& touch) override;
    void progressbar_fill_start();
    void progress_done();
    void Open_Level();

    bool Rate_Asked = false;
    Sprite* Main_Title = add_sprite("main_title.png", {384 + 100000, 510});
    Sprite* MoreGame_Btn = add_sprite("moregames.png", {77, 328});
    Sprite* Progress_Panel = add_sprite("Loading_progressbar_1.png", {-500, 250}, {.scale = {0.8f, 1}});
    // A child of the panel, centred on it, so that it rides along when the panel slides in. The
    // panel must therefore be declared above it.
    ProgressBar* Progress_Bar = Progress_Panel->add<ProgressBar>(
        0, "Loading_progressbar_2.png", ProgressBar::Fills::Rightward, Progress_Panel->size / 2);
    Label* Percent_Label = nullptr;
    Sprite* Loading_Text = nullptr;
    Sprite* Sponsor_Video_Btn = add_sponsor_button({654, 340}, pulse(0.5f, 0.4f));
};

}  // namespace salon
