#pragma once

// How tools come, go and do their work.

#include "shell/motions.h"

namespace salon {

// Tools wait this far to the side of their places.
constexpr float OFFSTAGE = 1000;

// How a node that waits for its moment starts out.
constexpr Look HIDDEN{.visible = false}, CLEAR{.opacity = 0}, SHRUNK{.scale = 0};

// Winding up before and overshooting after.
inline Action slide_by(Vec2 by, float seconds = 1) { return move_by(seconds, by, Ease::BackInOut); }
inline Action slide_in() { return slide_by({-OFFSTAGE, 0}); }
inline Action slide_away() { return slide_by({OFFSTAGE, 0}); }
// What a tool does when it is let go.
inline Action go_home(Vec2 home) { return move_to(0.5f, home, Ease::BackInOut); }
// How a tool lands where it will pour or work.
inline Action land_at(Vec2 at, float seconds = 0.5f) { return jump_to(seconds, at, 100); }
inline Action hop(float seconds, float height = 100) { return jump_by(seconds, {}, height); }

// Water, steam or bubbles that flow for ever and are only shown and hidden.
inline Particles* add_spray(Node* tool, std::string_view plist, Vec2 nozzle, int z = 0) {
    Particles* spray = tool->add_particles(plist, nozzle, {.z = z, .visible = false});
    spray->duration = Particles::FOR_EVER;
    return spray;
}

// A sound that is played again and again while rubbing, each time behind a gate of that many seconds.
struct RubClip {
    const char* file;
    float gate;
};

// Rubbing steps a layer's opacity once a move: on, up to a bound, or off, down to one.
struct Rubbing {
    int step;
    int bound;

    bool done(const Node* layer) const { return step > 0 ? layer->opacity >= bound : layer->opacity <= bound; }
    // Answers false, and does nothing, once the layer is done.
    bool rub(Node* layer) const {
        if (done(layer)) return false;
        layer->opacity += step;
        return true;
    }
    void finish(Node* layer) const { layer->opacity = step > 0 ? 255 : 0; }
};

// Dots one point apart, from where the brush's tip is back to where it was.
inline void paint_stroke(DotClip* clip, Vec2 tip, Vec2 previous_tip, float radius) {
    const float length = (previous_tip - tip).length();
    for (int dot = 0; static_cast<float>(dot) < length; ++dot)
        clip->add_dot(tip + (previous_tip - tip) * (static_cast<float>(dot) / length), radius);
}

}  // namespace salon
