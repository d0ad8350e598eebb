/*
 * Moves a slider's knob with the finger, and carries the hidden hit box and the hand up and down
 * with it. `follow` doesn't ask whether the knob is held, so `grab` has to have taken it first.
 */
#include "activities/kit/massage_slider.h"

namespace salon {
namespace {

void ride(Node* node, const MassageSlider::Rider& rider, float along) {
    // The stops act on the sum, so they are heights of the rider itself, not places of the knob.
    node->position = {rider.x, rider.stops.hold(along + rider.lead)};
}

}  // namespace

bool MassageSlider::grab(Vec2 touch) const {
    if (Slider_Knob->opacity != FREE || !Slider_Knob->contains(touch)) return false;
    Slider_Knob->opacity = USED;
    return true;
}

void MassageSlider::follow(Vec2 touch, const Course& course) const {
    const bool across = course.runs == Runs::Across;
    const float finger = across ? touch.x : touch.y;
    const float knob = course.knob.hold(finger);
    Slider_Knob->position = across ? Vec2{knob, course.track} : Vec2{course.track, knob};
    ride(Slider_Hit, course.hit, finger);
    ride(Slider_Hand, course.hand, knob);
    Slider_Hand->opacity = 255;
}

void MassageSlider::come(Vec2 by, float wait) const {
    Slider_Layer->run(delay(wait), sound("panel_come.mp3"), move_to(1, Slider_Layer->position + by));
}

void MassageSlider::go(Vec2 by, float wait) const {
    Slider_Layer->run(delay(wait), sound("tool_back_to_place.mp3"), move_to(0.5f, Slider_Layer->position + by));
}

}  // namespace salon
