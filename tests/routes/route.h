#pragma once

// A route plays a scene by touches alone. It is asked anew every frame what the scene's state wants, and
// remembers nothing, so it can take over at any point.

#include "hosts/scripted/player.h"

#include <optional>
#include <utility>

namespace salon {

struct Gesture {
    enum class Kind : std::uint8_t { Rest, Press, Drag, Hold };

    Kind kind = Kind::Rest;
    Vec2 at{};
    Vec2 sway{};
};

// Lifts the finger, and lets time pass.
inline Gesture rest() { return {}; }
// Keeps the finger as it is, up or down, and lets time pass.
inline Gesture hold() { return {Gesture::Kind::Hold}; }
// Puts the finger down afresh. It stays down if a drag follows; otherwise that was a tap.
inline Gesture press(Vec2 at) { return {Gesture::Kind::Press, at}; }
inline Gesture press(const Node* node) { return press(node->to_canvas()(node->size / 2)); }
// Goes there, and then to and fro by `sway`. Like a node's place, it is a point of the scene's own space.
inline Gesture drag(Vec2 to, Vec2 sway = {1, 0}) {
    return {Gesture::Kind::Drag, director().scene()->to_canvas()(to), sway};
}
inline Gesture rub(Vec2 around) { return drag(around, {40, 0}); }

// What the running scene wants.
Gesture next_gesture();

// Follows the routes with one finger, one event a frame. To see the play, set SALON_SHOTS to a folder:
// a picture of every second and a half goes there.
class Finger {
public:
    explicit Finger(Player& player) : player_(player) {}

    // Down, and moved since it came down.
    bool dragging() const { return down_at_ && *down_at_ != came_down_at_; }
    void step();
    void make(const Gesture& gesture);
    void lift();
    void cancel();
    // One move, however far, if the finger is down.
    void jump(Vec2 to);
    // Answers false if that hasn't come true within the given seconds of play.
    bool play_until(const std::function<bool()>& done, double limit = 900);
    // As far as the loading screen that the Next button leads to.
    bool play_level();

private:
    Player& player_;
    std::optional<Vec2> down_at_;
    Vec2 came_down_at_{};
    const Scene* down_on_ = nullptr;
    float swing_ = 1;
    int steps_ = 0;
};

}  // namespace salon
