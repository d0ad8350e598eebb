/*
 * Opens a clock, turns its hands through one hour and shuts it, all on timers. The constructor
 * decides which node grows, and parts are hung on that node. Both hands must be set before
 * let_an_hour_pass, which runs them unchecked.
 */
#include "activities/kit/clock_popup.h"

namespace salon {

ClockPopup::ClockPopup(std::string_view backdrop) {
    position = PARKED;
    Sprite* back = add_sprite(backdrop, CENTRE);
    if (back->size != CANVAS) {
        scale = 0;
        return;
    }
    Dim = back;
    Dim->opacity = 0;
    Face = add_layer({}, {.scale = 0});
}

Sprite* ClockPopup::add_part(std::string_view image, Vec2 at, Vec2 anchor) {
    Sprite* part = Face->add_sprite(image, at, {.anchor = anchor});
    part->run(forever(hop(1)));
    return part;
}

void ClockPopup::add_usual_parts() {
    add_part("PV_clock.png");
    Hour_Hand = add_part("PV_clock_2.png", CENTRE, {0, 0.5f});
    Minute_Hand = add_part("PV_clock_1.png", CENTRE, {0.5f, 0});
    add_part("PV_clock_dot.png");
}

void ClockPopup::grow_to(float to) {
    Face->run(scale_to(0.5f, to));
    if (Dim) Dim->run(fade_to(0.5f, to > 0 ? 255 : 0));
}

void ClockPopup::let_an_hour_pass() {
    // Stopping comes before grow_to: Face may be this same layer, and a later stop would cancel
    // the opening.
    stop_actions();
    Face->stop_actions();
    if (Dim) Dim->stop_actions();
    position = {};
    grow_to(1);
    audio().play("pop_up_open.mp3");

    const auto tick = [this] { Tick_Sound_Id = audio().loop("clockTickBrinx.mp3"); };
    const auto stop_ticking = [this] { audio().stop(Tick_Sound_Id); };
    Minute_Hand->run(delay(1), tick, rotate_by(4, 360), stop_ticking, sound("ClockTreeing.mp3"));
    // 30 degrees is one twelfth of a turn, in step with the minute hand's full 360.
    Hour_Hand->after(1, rotate_by(4, 30));
    run(delay(6), sound("pop_up_open.mp3"), [this] { grow_to(0); });
}

}  // namespace salon
