/*
 * Declares the start-up screen, which keeps its progress as a whole number and sets the bar and
 * the label from it. Nothing moves the bar until progressbar_fill_start() has started the timers.
 */
#pragma once

#include "shell/screens/navigation_screen.h"

namespace salon {

// The first screen of every run. Its bar creeps until the host has an interstitial ready, then races.
class Acc_LodingScreen : public NavigationScreen {
public:
    static constexpr const char* NAME = "Acc_LodingScreen";
    Acc_LodingScreen();
    static std::unique_ptr<Scene> createScene() { return std::make_unique<Acc_LodingScreen>(); }

    void progressbar_fill_start();
    void OpenLevel() { progressbar_fill_start(); }
    void spineCall() {}

private:
    void touch_began(const Touch& touch) override;
    // Takes any key, not just Back, as the wish to leave the game.
    void key_released(Key) override { close(); }
    void check_for_ad();
    void advance();
    void finish();

    int Percent_Count = 0;
    Sprite* Main_Title = add_sprite("Loding_Screen_Title.png", {381.070435f, 573.000366f});
    // Starts 768 to the left of the bar and slides to the bar's own position.
    Sprite* Progress_Panel = add_sprite("Loding_Screen_Progress_2.png", {-384, 346});
    ProgressBar* Progress_Bar =
        add<ProgressBar>(0, "Loding_Screen_Progress_1.png", ProgressBar::Fills::Rightward, Vec2{384, 346});
    Label* Percent_Label = add<Label>(0, TextStyle{"ARCO for OSX.ttf", 40}, "0", Vec2{397.394379f, 265});
    Sprite* Play_Btn = add_sprite("play.png", {367, -200});
    Sprite* MoreGame_Btn = add_sprite("more-games.png", {1000, 118}, {.scale = 1.2f});
};

}  // namespace salon
