#pragma once

#include "shell/motions.h"

namespace salon {

// The row of buttons at the top of an activity: `add<coin_panal>(z)`. It shares its touches with the
// activity, which may move or hide its buttons.
class coin_panal : public Layer {
public:
    Sprite* const Tap_Guard = add_sprite("", {512, 384}, {.scale = 0});
    Sprite* const Back_Btn = add_sprite("NA_Back.png", PARKED * 2);
    Sprite* const Next_Btn = add_sprite("NA_Next.png", PARKED);
    Sprite* const Level_Btn = add_sprite("NA_Level.png", {70, 965});
    Sprite* const NewGame_Btn = add_sprite("new_game_button.png", {180, 965});
    Sprite* const MoreGame_Btn = add_sprite("NA_More_Game.png", {290, 965});
    Sprite* const Progress_Panel = add_sprite("", PARKED, {.z = 10});
    ProgressBar* const Progress_Bar = Progress_Panel->add<ProgressBar>(0, "", ProgressBar::Fills::Upward, Vec2{});
    Sprite* const Ad_Icon = add_sprite("Ad_icon.png", PARKED, {.z = 10});
    // Shut from the tap on a button until that button has done what it does, so that one tap opens one thing.
    Node* const Press_Guard = add<Node>(0);

    coin_panal();
    static std::unique_ptr<Scene> createScene();

    void Enter_Next_Btn() { Next_Btn->position = {400, 965}; }
    void Exit_Next_Btn();

    static void Replace_Level();
    void Replace_Next();
    static void Replace_Back() {}

    // One touch's worth of rubbing `targets` nodes through `range` of opacity, `stride` at a time.
    void OpacityManage(float range, float stride, float targets, Node* node, bool up);
    static void Tap_Sound() { audio().play("tapbutton.mp3"); }
    void key_released(Key key);

private:
    void touch_began(const Touch& touch) override;
    bool accepts_tap(const Sprite* button, Vec2 point);
    void press(Sprite* button, Action then);
};

// From 0 to below n; any size for 0.
int myrandom1(int n);

}  // namespace salon
