#pragma once

// What the six scenes of the nail-art studio have in common. They hand the player's choices on through
// the globals of shell/state.h.
//
//   start -+- full hand (pushes the designer for each nail) -+- decoration -+- a new full hand
//          +- style chooser - match the style ---------------+              +- start

#include "activities/kit/tool_motions.h"
#include "shell/numbered.h"
#include "shell/state.h"

namespace salon {

// The values of `which_typecat_nail`.
enum NailBranch { FULL_HAND_BRANCH = 1, STYLES_BRANCH = 2 };

// A button has no tag until it has done its job.
constexpr int UNTAGGED = -1, SPENT = 100;

// Where each category of decoration sits on the hand.
constexpr Numbered<Vec2, 3> DECOR_SPOTS{{{{398.34f, 79.83f}, {398.34f, 342}, {282, 535}}}};
inline std::string decor_image(int category, int item) { return format("NAD_Use_%d_%d.png", category, item); }

// Where Done appears in the scenes that have to earn it, and where it waits until then.
constexpr Vec2 DONE_PLACE{717, 872}, DONE_WAITS = DONE_PLACE + Vec2{2000, 0};

inline void click() { audio().play("tapbutton_Brinx.mp3"); }
inline Action with_swish(Action motion) { return together(std::move(motion), sound("Entry_SFX.mp3")); }

// Keeps a waiting choice alive. Each has a pause of its own, so that they don't all bob together.
inline Action bob_about(Vec2 home) {
    return forever(delay(static_cast<float>(random_int(2, 3))), jump_by(0.5f, {0, 5}, 5), jump_by(0.5f, {0, 5}, -5),
                   move_to(0.5f, home));
}

// A burst that waits, stopped and far away, for `set_off`.
inline Particles* add_waiting_burst(Node* scene, std::string_view plist) {
    Particles* burst = scene->add_particles(plist, {512000, 384000}, {.z = 40});
    burst->stop();
    return burst;
}

inline void set_off(Particles* burst, Vec2 at) {
    burst->position = at;
    burst->restart();
}

// For the buttons that lead out of a scene: answers true for the first tap on one, and never again.
inline bool takes_last_tap(Sprite* button, Vec2 point) {
    if (!button->contains(point) || button->opacity != FREE) return false;
    audio().play("button_touch.mp3");
    button->opacity = USED;
    return true;
}

template <class Next>
void go_to() {
    director().replace_scene(Next::createScene());
}

}  // namespace salon
