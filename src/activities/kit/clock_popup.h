#pragma once

#include "activities/kit/tool_motions.h"

namespace salon {

// The clock that pops up while a treatment takes effect. The scene gives it its backdrop and its parts.
// A backdrop that fills the canvas is a dim: it fades in and out over the whole frame while the clock grows
// and shrinks, so that no edge of it is ever seen. Any other backdrop is a panel, and grows with the clock.
class ClockPopup : public Layer {
public:
    Sprite* Hour_Hand = nullptr;
    Sprite* Minute_Hand = nullptr;

    explicit ClockPopup(std::string_view backdrop);

    // Everything but the backdrop hops.
    Sprite* add_part(std::string_view image, Vec2 at = CENTRE, Vec2 anchor = {0.5f, 0.5f});
    // The face, hands and dot that most scenes use.
    void add_usual_parts();

    // Opens, ticks from 1 s to 5 s, rings, and is shut again at 6.5 s.
    void let_an_hour_pass();

private:
    // Opens or shuts in 0.5 s.
    void grow_to(float to);

    Sprite* Dim = nullptr;
    Layer* Face = this;  // what grows: the whole popup, or all but its dim
    int Tick_Sound_Id = 0;
};

}  // namespace salon
