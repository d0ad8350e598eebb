/*
 * Declares the main menu's screen; the pictures are placed when the object is made, and the
 * constructor's body sets some of them moving and adds the tap burst.
 */
#pragma once

#include "shell/screens/navigation_screen.h"

namespace salon {

class Main_Screen : public NavigationScreen {
public:
    static constexpr const char* NAME = "Main_Screen";
    Main_Screen();
    static std::unique_ptr<Scene> createScene() { return std::make_unique<Main_Screen>(); }

    static void Tap_Sound() { audio().play("touch_.mp3"); }

private:
    void touch_began(const Touch& touch) override;
    void key_released(Key key) override;
    void play();

    Sprite* Main_Title = add_sprite("main_title.png", {439.756f, 842.391f});
    Sprite* Character_Girl = add_sprite("main_character_girl.png", {571.414f, 236.47f});
    Sprite* Second_Girl = add_sprite("main_Girl.png", {144.317f, 274.082f});
    // Starts 1000 above its place and with no height; the pulse scales it up to 1.1 once it has
    // landed.
    Sprite* Play_Btn = add_sprite("main_play_btn.png", {365.935f, 1580.581f}, {.scale = {1, 0}});
    Sprite* MoreGame_Btn = add_sprite("NA_More_Game.png", {71, 949});
    Particles* Play_Particle = nullptr;
    // Far to the right until an icon ad is loaded.
    Sprite* Ad_Icon = add_sprite("Ad_icon.png", {68000, 644}, {.z = 10});
    Sprite* Sponsor_Video_Btn = add_sponsor_button({94, 78}, pulse(0.6f, 0.5f));
};

}  // namespace salon
