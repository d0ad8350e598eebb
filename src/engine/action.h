#pragma once

#include "engine/geometry.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

enum class Ease : std::uint8_t { Linear, Out, BackIn, BackOut, BackInOut, ElasticOut, ElasticInOut };

// Something that a node does over time. Actions are values: they compose, copy, and do nothing until a
// node runs them. Any callable is an action that takes no time.
class Action {
public:
    enum class Property : std::uint8_t { None, Position, Scale, Rotation, Turn, Opacity };
    enum class Group : std::uint8_t { None, Sequence, Together, Repeat };

    struct Tween {
        Property property = Property::None;
        float seconds = 0;
        Vec2 value{};
        bool relative = false;
        Ease ease = Ease::Linear;
        float jump_height = 0;
        int jumps = 0;
    };

    explicit Action(const Tween& tween) : tween_(tween) {}
    explicit Action(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}
    Action(Group group, std::vector<Action> steps, std::uint32_t times = 1)
        : group_(group), times_(times), steps_(std::move(steps)) {}
    template <std::invocable Callback>
    Action(Callback callback) : effect_([callback](Node&) { callback(); }) {}

    // Spends up to `seconds` and leaves there what it didn't need; answers whether it has ended. A
    // callback that stops this action makes `node` null, and then nothing more of it happens.
    bool step(Node* const& node, double& seconds);
    // How long it will certainly do nothing more: what is left of the delay that it waits in, if any.
    double idle() const;

private:
    bool step_tween(Node& node, double& seconds);
    bool step_sequence(Node* const& node, double& seconds);
    bool step_together(Node* const& node, double& seconds);
    bool step_repeat(Node* const& node, double& seconds);
    void begin_tween(const Node& node);
    void rewind_steps();

    Group group_ = Group::None;
    bool begun_ = false, ended_ = false;
    std::uint32_t times_ = 1, rounds_done_ = 0, steps_done_ = 0;
    double elapsed_ = 0;
    Tween tween_{};
    Vec2 from_{}, change_{};
    std::vector<Action> steps_;
    std::function<void(Node&)> effect_;
};

// Time arrives in sixtieths and is asked for in tenths; neither is exact in binary.
constexpr double TIME_SLACK = 1e-4;

// The repeat count that never runs out. -1 converts to it.
constexpr std::uint32_t ENDLESS = 4294967295;

template <class... Steps>
Action group(Action::Group kind, std::uint32_t times, Steps&&... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.emplace_back(std::forward<Steps>(steps)), ...);
    return {kind, std::move(list), times};
}

// One after another, carrying left-over time from each to the next.
template <class... Steps>
Action sequence(Steps&&... steps) {
    return group(Action::Group::Sequence, 1, std::forward<Steps>(steps)...);
}

// Side by side, until the longest has ended.
template <class... Steps>
Action together(Steps&&... steps) {
    return group(Action::Group::Together, 1, std::forward<Steps>(steps)...);
}

// The steps in sequence, that many times.
template <class... Steps>
Action repeat(std::uint32_t times, Steps&&... steps) {
    return group(Action::Group::Repeat, times, std::forward<Steps>(steps)...);
}

template <class... Steps>
Action forever(Steps&&... steps) {
    return repeat(ENDLESS, std::forward<Steps>(steps)...);
}

// Each takes its start value when its turn comes, and ends exactly on its end value.
Action delay(float seconds);
Action move_to(float seconds, Vec2 to, Ease ease = Ease::Linear);
Action move_by(float seconds, Vec2 by, Ease ease = Ease::Linear);
Action jump_to(float seconds, Vec2 to, float height, int jumps = 1);
Action jump_by(float seconds, Vec2 by, float height, int jumps = 1);
Action scale_to(float seconds, Scale to, Ease ease = Ease::Linear);
Action fade_to(float seconds, int opacity);
Action rotate_by(float seconds, float degrees);
// These two start from the angle modulo 360, and shorten a difference beyond 180 by 360, once.
Action rotate_to(float seconds, float degrees);
Action turn_to(float seconds, float degrees);  // about the vertical axis

Action show();
Action hide();
Action place(Vec2 at);
Action sound(std::string file);
// These two are for sprites. An animation stays on its last frame.
Action change_image(const std::string& file);
Action animate(const std::vector<std::string>& frames, float seconds_each);

}  // namespace engine
