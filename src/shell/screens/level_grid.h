/*
 * Declares the grid screen, whose buttons start out of sight and whose level pictures and
 * particles are made in the constructor's body. The pictures are plain sprites, so the touch
 * handler has to test them against the point one by one.
 */
#pragma once

#include "shell/dispatch.h"
#include "shell/numbered.h"
#include "shell/screens/navigation_screen.h"

namespace salon {

// The older way to choose a level: nine pictures that pop in. It counts no plays.
class LevelScreen : public NavigationScreen {
public:
    static constexpr const char* NAME = "LevelScreen";
    LevelScreen();
    static std::unique_ptr<Scene> createScene() { return std::make_unique<LevelScreen>(); }

    // These are static, so they can be called without a LevelScreen object.
    static void Tap_Sound() { audio().play("magical_sound_5.mp3"); }
    static void Return_Sound() { audio().play("general_tools_back_to_place.mp3"); }
    static void PopupOpen_Sound() { audio().play("open_the_popup.mp3"); }
    static void Touchwood_Sound() { audio().play("button_touch_Wood.mp3"); }
    static void ToolCome_Sound() { audio().play("tool_aayu.mp3"); }

private:
    void touch_began(const Touch& touch) override;
    void touch_ended(const Touch& touch) override;
    void choose(int level);
    static void To_Level();

    // Waits left of the screen; the constructor slides it to x = 74.75 after 2 s.
    Sprite* Home_Btn = add_sprite("home.png", {-300, 966.43f});
    Sprite* MoreGame_Btn = add_sprite("moregames.png", {197.63f, 1500});
    Numbered<Sprite*, LEVEL_COUNT> Level_Sprites{};
    Particles* Play_Particle = nullptr;
    Sprite* Ad_Icon = add_sprite("Ad_icon.png", PARKED, {.z = 50});
    Sprite* Sponsor_Video_Btn = add_sponsor_button({405, 945}, pulse(0.55f, 0.5f));
};

}  // namespace salon
