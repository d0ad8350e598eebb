#include "engine/action.h"

#include "engine/engine.h"

#include <utility>

namespace engine {
namespace {

using Property = Action::Property;
using Tween = Action::Tween;

float back_in(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float elastic_out(float t) {
    constexpr float PERIOD = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(radians(360) * t / PERIOD);
}

float eased(Ease ease, float t) {
    constexpr float BACK = 1.70158f, BACK_BOTH_WAYS = BACK * 1.525f;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Out: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::BackIn: return back_in(t, BACK);
        case Ease::BackOut: return 1 - back_in(1 - t, BACK);
        case Ease::BackInOut:
            return t < 0.5f ? back_in(2 * t, BACK_BOTH_WAYS) / 2 : 1 - back_in(2 - 2 * t, BACK_BOTH_WAYS) / 2;
        case Ease::ElasticOut: return elastic_out(t);
        case Ease::ElasticInOut: return t < 0.5f ? (1 - elastic_out(1 - 2 * t)) / 2 : (1 + elastic_out(2 * t - 1)) / 2;
    }
    return t;
}

Vec2 read(const Node& node, Property property) {
    switch (property) {
        case Property::None: break;
        case Property::Position: return node.position;
        case Property::Scale: return {node.scale.x, node.scale.y};
        case Property::Rotation: return {node.rotation};
        case Property::Turn: return {node.turn};
        case Property::Opacity: return {static_cast<float>(node.opacity)};
    }
    return {};
}

void write(Node& node, Property property, Vec2 value) {
    switch (property) {
        case Property::None: break;
        case Property::Position: node.position = value; break;
        case Property::Scale: node.scale = {value.x, value.y}; break;
        case Property::Rotation: node.rotation = value.x; break;
        case Property::Turn: node.turn = value.x; break;
        case Property::Opacity: node.opacity = static_cast<std::uint8_t>(value.x); break;
    }
}

}  // namespace

bool Action::step(Node* const& node, double& seconds) {
    switch (group_) {
        case Group::Sequence: return step_sequence(node, seconds);
        case Group::Together: return step_together(node, seconds);
        case Group::Repeat: return step_repeat(node, seconds);
        case Group::None: break;
    }
    if (!effect_) return step_tween(*node, seconds);
    effect_(*node);
    return true;
}

double Action::idle() const {
    switch (group_) {
        case Group::Sequence:
        case Group::Repeat: return steps_done_ < steps_.size() ? steps_[steps_done_].idle() : 0;
        case Group::Together: {
            double least = -1;
            for (const Action& each : steps_)
                if (!each.ended_) least = least < 0 ? each.idle() : std::min(least, each.idle());
            return std::max(least, 0.0);
        }
        case Group::None: break;
    }
    return effect_ || tween_.property != Property::None ? 0 : tween_.seconds - elapsed_;
}

void Action::begin_tween(const Node& node) {
    begun_ = true;
    from_ = read(node, tween_.property);
    const bool to_angle =
        !tween_.relative && (tween_.property == Property::Rotation || tween_.property == Property::Turn);
    if (to_angle) from_.x = std::fmod(from_.x, 360.f);
    change_ = tween_.relative ? tween_.value : tween_.value - from_;
    if (to_angle && std::abs(change_.x) > 180) change_.x -= std::copysign(360.f, change_.x);
}

bool Action::step_tween(Node& node, double& seconds) {
    if (!begun_) begin_tween(node);
    elapsed_ += seconds;
    seconds = std::max(0.0, elapsed_ - tween_.seconds);
    if (elapsed_ >= tween_.seconds - TIME_SLACK) {
        write(node, tween_.property, tween_.relative ? from_ + change_ : tween_.value);
        return true;
    }
    if (tween_.property == Property::None) return false;
    const float t = eased(tween_.ease, static_cast<float>(elapsed_ / tween_.seconds));
    const float hop = tween_.jumps > 0 ? std::fmod(t * static_cast<float>(tween_.jumps), 1.f) : 0;
    write(node, tween_.property, from_ + change_ * t + Vec2{0, tween_.jump_height * 4 * hop * (1 - hop)});
    return false;
}

bool Action::step_sequence(Node* const& node, double& seconds) {
    for (; node && steps_done_ < steps_.size(); ++steps_done_)
        if (!steps_[steps_done_].step(node, seconds)) return false;
    return true;
}

bool Action::step_together(Node* const& node, double& seconds) {
    const double given = seconds;
    for (Action& each : steps_) {
        if (!node || each.ended_) continue;
        double left = given;
        each.ended_ = each.step(node, left);
        seconds = std::min(seconds, left);
    }
    return std::ranges::all_of(steps_, &Action::ended_);
}

bool Action::step_repeat(Node* const& node, double& seconds) {
    for (; node && (times_ == ENDLESS || rounds_done_ < times_); ++rounds_done_) {
        const double given = seconds;
        const bool whole_round = !std::exchange(begun_, true);
        if (!step_sequence(node, seconds)) return false;
        rewind_steps();
        // Rounds that take no time would never use the frame up.
        if (times_ == ENDLESS && whole_round && seconds >= given) return false;
    }
    return true;
}

void Action::rewind_steps() {
    begun_ = false;
    steps_done_ = 0;
    for (Action& each : steps_) {
        each.ended_ = false;
        each.rounds_done_ = 0;
        each.elapsed_ = 0;
        each.rewind_steps();
    }
}

Action delay(float seconds) { return Action(Tween{.seconds = seconds}); }

Action move_to(float seconds, Vec2 to, Ease ease) {
    return Action(Tween{Property::Position, seconds, to, false, ease});
}

Action move_by(float seconds, Vec2 by, Ease ease) { return Action(Tween{Property::Position, seconds, by, true, ease}); }

Action jump_to(float seconds, Vec2 to, float height, int jumps) {
    return Action(Tween{Property::Position, seconds, to, false, Ease::Linear, height, jumps});
}

Action jump_by(float seconds, Vec2 by, float height, int jumps) {
    return Action(Tween{Property::Position, seconds, by, true, Ease::Linear, height, jumps});
}

Action scale_to(float seconds, Scale to, Ease ease) {
    return Action(Tween{Property::Scale, seconds, {to.x, to.y}, false, ease});
}

Action fade_to(float seconds, int opacity) {
    return Action(Tween{Property::Opacity, seconds, {static_cast<float>(opacity)}});
}

Action rotate_by(float seconds, float degrees) { return Action(Tween{Property::Rotation, seconds, {degrees}, true}); }

Action rotate_to(float seconds, float degrees) { return Action(Tween{Property::Rotation, seconds, {degrees}}); }

Action turn_to(float seconds, float degrees) { return Action(Tween{Property::Turn, seconds, {degrees}}); }

Action show() {
    return Action([](Node& node) { node.visible = true; });
}

Action hide() {
    return Action([](Node& node) { node.visible = false; });
}

Action place(Vec2 at) { return move_to(0, at); }

Action sound(std::string file) {
    return [file = std::move(file)] { audio().play(file); };
}

Action change_image(const std::string& file) {
    return Action([image = assets().image(file)](Node& node) { dynamic_cast<Sprite&>(node).set_image(image); });
}

Action animate(const std::vector<std::string>& frames, float seconds_each) {
    std::vector<Action> steps;
    for (const std::string& frame : frames) {
        steps.push_back(change_image(frame));
        steps.push_back(delay(seconds_each));
    }
    return {Action::Group::Sequence, std::move(steps)};
}

}  // namespace engine
