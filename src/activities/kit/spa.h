#pragma once

#include "activities/kit/tool_motions.h"
#include "shell/coin_panal.h"
#include "shell/numbered.h"

#include <optional>

namespace salon {

// What the activities with tools have in common. A tool slides in, the hint hand shows what to do with
// it, the player picks it up and rubs or pours until the step is done, and there is a reward.
//
// Each scene builds the nodes named here, with its own pictures and in its own order. The state is public
// so that a route can see what the scene is waiting for.
class Spa : public Scene {
public:
    Vec2 Touch_Point{};
    Vec2 Tool_Home{};    // where the held tool was picked up
    int Touch_Lock = 0;  // not 0 while a tool is held or something is on its way
    int Loop_Sound_Id = 0;

    Node* Sound_Gate = nullptr;  // no rub clip starts while it is busy
    Sprite* Tool_Tip = nullptr;  // the hidden probe at the working end of the held tool
    Sprite* Hand_Pointer = nullptr;
    Sprite* Progress_Panel = nullptr;
    ProgressBar* Progress_Bar = nullptr;
    Particles* Tool_Particle = nullptr;  // of the latest reward
    Particles* View_Particle = nullptr;  // of the finale

protected:
    // Adds the button bar, keeps it in the scene's own global, and starts the banner keeper.
    Spa(std::string_view name, coin_panal*& bar, int bar_z);

    // The bar fills upward, from the panel's middle unless it is given a place.
    void add_progress(std::string_view panel, Vec2 at, const Look& look, std::string_view bar,
                      std::optional<Vec2> bar_at = {});
    void add_hand(std::string_view image, Vec2 anchor = {0.5f, 0.5f});

    // A timer, so the latest call decides when the lock is freed.
    void unlock_after(float seconds) { schedule_once(&Spa::touchmanage, seconds); }
    void touchmanage() { Touch_Lock = 0; }

    void HideOneWayHand() { park(Hand_Pointer); }
    // More than a sound: the hint hand goes too. The scenes call it, by its old name, for each tap they take.
    void Tap_Sound();
    static void Intersects_Sound();
    void play_rub(RubClip clip);
    void stop_rub();
    // For pours and steam: the same id as the rub clips, so whatever stops one stops the other.
    Action start_loop(const char* file);
    Action stop_loop();

    // Makes a stopped `Tool_Particle`. After the wait, the newest one bursts with "tool_complete.mp3", then `also`.
    void burst_later(Vec2 at, const Look& look, float wait, std::string_view plist, Action also = delay(0));
    // Confetti and a cheer. The scene then brings the Next button.
    void celebrate();

    coin_panal* const bar_;
};

// Praise clips 1 to 10 in turn. One that is asked for while the gate is busy is skipped, and keeps its turn.
void praise_in_turn(int& count, Node* gate);

}  // namespace salon
