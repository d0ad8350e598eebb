#pragma once

#include "activities/kit/tool_motions.h"

#include <limits>

namespace salon {

// A knob on a track that drives a massaging hand, and a hidden hit box with it, up and down over hidden
// zones. The scene builds the nodes in its own order, and says what a stroke over a zone does.
//
// The knob's opacity is its state: FREE to take, USED while it is held.
class MassageSlider {
public:
    // A value below `low` becomes `from_below`, one above `high` becomes `from_above`.
    struct Stops {
        float low = std::numeric_limits<float>::lowest(), from_below = 0;
        float high = std::numeric_limits<float>::max(), from_above = 0;

        constexpr float hold(float value) const { return value < low ? from_below : value > high ? from_above : value; }
    };
    // Something that moves up and down at `x`: its y is the knob's place along the track plus `lead`.
    struct Rider {
        float x, lead;
        Stops stops{};
    };
    enum class Runs : std::uint8_t { Across, Upward };
    struct Course {
        Runs runs;
        float track;  // the knob's other coordinate
        Stops knob;
        Rider hit, hand;
    };

    Layer* Slider_Layer = nullptr;
    Sprite* Slider_Track = nullptr;
    Sprite* Slider_Knob = nullptr;
    Sprite* Slider_Hit = nullptr;
    Sprite* Slider_Hand = nullptr;

    bool held() const { return Slider_Knob->opacity == USED; }
    // Answers whether this touch has taken the knob.
    bool grab(Vec2 touch) const;
    void let_go() const { Slider_Knob->opacity = FREE; }
    // The hand keeps to the knob, but the hit box goes on with a finger that has left the track.
    void follow(Vec2 touch, const Course& course) const;

    // The layer's two moves, each with its sound.
    void come(Vec2 by, float wait) const;
    void go(Vec2 by, float wait) const;
};

}  // namespace salon
