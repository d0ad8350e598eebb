/*
 * Builds the motions that hints and buttons share, as actions run on a node. Nothing is remembered
 * here: whether a gate is shut is told by the actions on its node alone, so stopping them opens it
 * early.
 */
#include "shell/motions.h"

#include "shell/numbered.h"

namespace salon {

Action squash() {
    return sequence(scale_to(0.1f, {0.8f, 1}), scale_to(0.1f, {1, 0.8f}), scale_to(0.1f, 1),
                    scale_to(0.1f, {1.1f, 0.9f}), scale_to(0.1f, {0.9f, 1}), scale_to(0.1f, 1));
}

Action pulse(Scale first, Scale second, float seconds_each) {
    return forever(scale_to(seconds_each, first), scale_to(seconds_each, second));
}

bool pass_gate(Node* gate, float seconds) {
    if (gate->busy()) return false;
    gate->run(delay(seconds));
    return true;
}

void park(Node* node) {
    node->stop_actions();
    node->opacity = 0;
    node->position = PARKED;
}

void glide_hint(Node* hand, Vec2 from, Vec2 to, float rotation, float wait, float scale, int times) {
    hand->position = from;
    hand->rotation = rotation;
    hand->scale = scale;
    hand->run(delay(wait), repeat(times, fade_to(0, 255), move_to(1, to), fade_to(0.5f, 0), place(from)), fade_to(0, 0),
              place(PARKED));
}

Vec2 stand_for(const Node* hand, Vec2 tip, Vec2 at, float rotation) {
    // Finds where the anchor lands once the tip is in place. Unturned, a picture of 100 by 200
    // with anchor {0.5, 0.9} has it at {50, 180}; its point {20, 24} put at {300, 400} gives {330,
    // 556}.
    return Transform::placing(tip, at, 1, rotation)(hand->anchor * hand->size);
}

void tap_hint(Node* hand, Vec2 at, float rotation, float wait, float scale, int times) {
    hand->position = at;
    hand->rotation = rotation;
    // Keeps the hand unseen until the wait is over. Nothing parks it after the last beat, so it
    // then stays in view.
    hand->opacity = 0;
    hand->run(delay(wait), fade_to(0, 255), repeat(times, scale_to(0.3f, scale - 0.1f), scale_to(0.3f, scale)));
}

void hop_arrow(Node* arrow, Vec2 at, float wait, float scale, int times, float hop_seconds) {
    arrow->position = at;
    arrow->scale = scale;
    arrow->run(delay(wait), show(), repeat(times, jump_by(hop_seconds, {}, 10)), hide(), place(PARKED));
}

void hide_arrow(Node* arrow) {
    arrow->stop_actions();
    // Opacity is left alone, so `show` in `hop_arrow` is enough to bring the arrow back.
    arrow->visible = false;
    arrow->position = PARKED;
}

void play_praise(int number) {
    constexpr Numbered<const char*, 11> CLIPS{
        {"amazing.mp3", "awesome.mp3", "perfect.mp3", "fantastic.mp3", "great.mp3", "welldone.mp3", "wonderful.mp3",
         "you_are_very_telented.mp3", "you_have_got_skills.mp3", "excellent.mp3", "GOOD_JOB.mp3"}};
    audio().play(CLIPS[number]);
}

}  // namespace salon
