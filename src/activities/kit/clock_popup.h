#pragma once

#include "activities/kit/tool_motions.h"

namespace salon {

// The clock that pops up while a treatment takes effect. The scene gives it its backdrop and its parts.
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
    int Tick_Sound_Id = 0;
};

}  // namespace salon
