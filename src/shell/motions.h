#pragma once

// The small motions that every screen is made of.

#include "shell/engine_words.h"

namespace salon {

// Where things wait until they are needed.
constexpr Vec2 PARKED{10000, 10000};

// Opacity doubles as a flag that nobody can see.
constexpr std::uint8_t FREE = 255, USED = 254;

// A jelly wobble of 0.6 s that ends at scale 1.
Action squash();
// For ever: to one scale, then to the other.
Action pulse(Scale first, Scale second, float seconds_each = 0.5f);

// A gate is a node that is shut while it runs any action. If it is open, this shuts it for that long
// and answers true.
bool pass_gate(Node* gate, float seconds);

// A clamp with some play: it only takes hold a whole point beyond either end.
constexpr float keep_within(float value, float low, float high) {
    return value <= low - 1 ? low : value >= high + 1 ? high : value;
}

// Stops it, makes it transparent and parks it.
void park(Node* node);

// The two hints. Neither stops what the hand is already doing; a count of -1 is endless.
// The hand shows at `from`, glides to `to` and fades, again and again, and is then parked.
void glide_hint(Node* hand, Vec2 from, Vec2 to, float rotation = 0, float wait = 0, float scale = 1, int times = -1);
// Where `hand`, turned by `rotation` at scale 1, stands when the point `tip` of its picture is at `at`.
Vec2 stand_for(const Node* hand, Vec2 tip, Vec2 at, float rotation);
// The hand pulses on the spot, growing from whatever scale it has.
void tap_hint(Node* hand, Vec2 at, float rotation = 0, float wait = 0, float scale = 1, int times = -1);

// An arrow shows at `at`, hops that many times and is parked. Unlike the hand, it is hidden and not faded.
void hop_arrow(Node* arrow, Vec2 at, float wait, float scale, int times, float hop_seconds);
void hide_arrow(Node* arrow);

// The spoken praise that is taken in turn, from 1 to 11.
void play_praise(int number);

}  // namespace salon
