#pragma once

#include "shell/motions.h"
#include "shell/numbered.h"

namespace salon {

// A transparent layer of hints and celebrations over an activity: `add<Hand_Indication>(z)`.
// Waits are in seconds, and a count of -1 is endless.
class Hand_Indication : public Layer {
public:
    static constexpr const char* HAND = "Hand_Poiter_NailArt.png";
    // The drawn fingertip, in points of HAND from its bottom-left corner, as assets/README.md gives it.
    static constexpr Vec2 FINGERTIP{20, 24};

    Sprite* const Praise_Gate = add_sprite(HAND, {}, {.scale = 0});
    Sprite* const Magic_Gate = add_sprite(HAND, {}, {.scale = 0});
    Sprite* const Hand_Pointer = add_sprite(HAND, PARKED, {.scale = 0, .anchor = {0.5f, 0.9f}, .opacity = 0});
    Sprite* const Second_Hand = add_sprite(HAND, PARKED, {.scale = 0, .opacity = 0});

    Hand_Indication();
    static std::unique_ptr<Scene> createScene();

    // Where `Hand_Pointer`, turned by `rotation`, stands when its fingertip is at `fingertip`.
    Vec2 aim(Vec2 fingertip, int rotation) const {
        return stand_for(Hand_Pointer, FINGERTIP, fingertip, static_cast<float>(rotation));
    }
    // A hint doesn't stop the one before it: call `HideHand` first.
    void OneWayMove(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times);
    void TowWayMove(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times);
    void TwoMove(Vec2 from, Vec2 via, Vec2 to, int rotation, float wait, float scale, int times);
    void OneWayMove_MoveTool(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times);
    void OneWayMove_Blink(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times);
    void OneWayMove_Rotate(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times);
    void Blink(Vec2 at, int rotation, float wait, float scale, int times);
    void TapEffect(Vec2 at, float wait, float scale, int times, int rotation);
    void HideHand();

    void Round1Indi1(Vec2 at, float wait, float scale, int times, int ring, int /*ring_count*/);
    void HideRound1(int ring) { park(Ring_Mark[ring]); }
    void HideAllRound1(int count);
    void Arrow1Indi(Vec2 at, float wait, float scale, int times);
    void HideArrow1();
    void Arrow2Indi(Vec2 at, float wait, float scale, int times, int arrow);
    void MultiTapEffect(Vec2 at, float wait, float /*scale*/, int times, int arrow);
    void HideArrow2(int arrow) { park(Arrow_Mark[arrow]); }
    void HideAllArrow2(int count);

    // After the wait, whichever burst was made last goes off, with a chime and a word of praise.
    void Particle(Vec2 at, float scale, float wait, std::string_view plist);
    void Particle1(Vec2 at, float scale, float wait, std::string_view plist);
    void Full_Screen_Particle(Vec2 at, float scale, float wait, std::string_view plist);
    // Each plays its next clip, unless the last one is still sounding.
    void Appriciation();
    void MagicalSound();

private:
    // `chime` sounds before the praise.
    void celebrate(Particles*& burst, Vec2 at, float scale, float wait, std::string_view plist,
                   std::function<void()> chime);

    Numbered<Sprite*, 20> Ring_Mark{};
    Sprite* Single_Arrow = nullptr;
    Numbered<Sprite*, 15> Arrow_Mark{};
    Particles *Current_Particle = nullptr, *Second_Particle = nullptr, *Screen_Particle = nullptr;
};

}  // namespace salon
