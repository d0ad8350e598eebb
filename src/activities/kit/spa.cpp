/*
 * Builds the nodes that tool scenes share and plays their sounds and rewards. Rub clips and loops
 * keep the latest sound's id in one field, so a loop has to be stopped before another sound takes
 * the id.
 */
#include "activities/kit/spa.h"

#include "bridge/quillomar.h"
#include "shell/salon_app.h"

namespace salon {

Spa::Spa(std::string_view name, coin_panal*& bar, int bar_z) : Scene(name), bar_(bar = add<coin_panal>(bar_z)) {
    viewScale(this);
    Quillomar::removeQuillomARRewardListener();
    touches = Touches::Shared;
}

void Spa::add_progress(std::string_view panel, Vec2 at, const Look& look, std::string_view bar,
                       std::optional<Vec2> bar_at) {
    Progress_Panel = add_sprite(panel, at, look);
    // The panel must exist first: the bar is its child and, without a given place, sits at half
    // the panel's size.
    Progress_Bar =
        Progress_Panel->add<ProgressBar>(0, bar, ProgressBar::Fills::Upward, bar_at.value_or(Progress_Panel->size / 2));
}

void Spa::add_hand(std::string_view image, Vec2 anchor) {
    Hand_Pointer = add_sprite(image, PARKED, {.z = 100, .scale = 0, .anchor = anchor, .opacity = 0});
}

void Spa::Tap_Sound() {
    HideOneWayHand();
    audio().play("button_touch.mp3");
}

void Spa::Intersects_Sound() {
    audio().play("bubble_pop.mp3");
    audio().play("jumping.mp3");
}

void Spa::play_rub(RubClip clip) {
    if (pass_gate(Sound_Gate, clip.gate)) Loop_Sound_Id = audio().play(clip.file);
}

void Spa::stop_rub() {
    Sound_Gate->stop_actions();
    audio().stop(Loop_Sound_Id);
}

Action Spa::start_loop(const char* file) {
    return [this, file] { Loop_Sound_Id = audio().loop(file); };
}

Action Spa::stop_loop() {
    return [this] { audio().stop(Loop_Sound_Id); };
}

void Spa::burst_later(Vec2 at, const Look& look, float wait, std::string_view plist, Action also) {
    Tool_Particle = add_particles(plist, at, look);
    // Stopped at once, or it would burst on being added instead of after the wait.
    Tool_Particle->stop();
    Tool_Particle->run(
        delay(wait), [this] { Tool_Particle->restart(); }, sound("tool_complete.mp3"), std::move(also));
}

void Spa::celebrate() {
    View_Particle = add_particles("View_End.plist", CENTRE, {.z = 101});
    View_Particle->duration = 2;
    audio().play("cheer.mp3");
}

void praise_in_turn(int& count, Node* gate) {
    // The count wraps before the gate is tried and goes up only past it: at 10 it becomes 0, and
    // clip 1 is next however many calls are skipped.
    if (count >= 10) count = 0;
    if (pass_gate(gate, 1.6f)) play_praise(++count);
}

}  // namespace salon
