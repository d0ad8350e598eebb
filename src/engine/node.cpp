/*
 * Keeps each node's children sorted by z and then by age, and relies on that order throughout:
 * drawing goes through them forwards, touches backwards. Transforms are multiplied from parent to
 * child on the way down, and a touch's canvas points go back through the inverse for the layer
 * that follows it. Actions and timers are passed to the current engine's scheduler, so an `Engine`
 * must exist for as long as a node does.
 */
#include "engine/node.h"

#include "engine/engine.h"

namespace engine {
namespace {

template <class Kind>
Kind* dressed(Kind* node, Vec2 at, const Look& look) {
    node->position = at;
    node->scale = look.scale;
    node->rotation = look.rotation;
    node->anchor = look.anchor;
    node->opacity = look.opacity;
    node->visible = look.visible;
    return node;
}

}  // namespace

Node::~Node() { Engine::current().scheduler.forget(*this); }

Sprite* Node::add_sprite(std::string_view image, Vec2 at, const Look& look) {
    return dressed(add<Sprite>(look.z, image), at, look);
}

Button* Node::add_button(std::string_view image, Vec2 at, const Look& look) {
    return dressed(add<Button>(look.z, image), at, look);
}

Particles* Node::add_particles(std::string_view file, Vec2 at, const Look& look) {
    Particles* particles = dressed(add<Particles>(look.z, file), at, look);
    particles->restart();
    return particles;
}

Layer* Node::add_layer(Vec2 at, const Look& look) { return dressed(add<Layer>(look.z), at, look); }

Node* Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // Children are never taken out for good, so the count so far is a number that no sibling has.
    child->number_ = static_cast<int>(children_.size());
    return insert_in_order(std::move(child));
}

Node* Node::insert_in_order(std::unique_ptr<Node> child) {
    const auto rank = [](const std::unique_ptr<Node>& node) { return std::pair(node->z_, node->number_); };
    // With ranks (0, 0), (0, 2) and (2, 1), a change of the last to z 0 makes it (0, 1), and it
    // goes between the other two.
    const auto place = std::ranges::upper_bound(children_, rank(child), {}, rank);
    return children_.insert(place, std::move(child))->get();
}

void Node::set_z(int z) {
    if (z == z_) return;
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    parent_->children_.erase(place);
    z_ = z;
    parent_->insert_in_order(std::move(self));
}

void Node::walk(const std::function<void(const Node&)>& visit) const {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->walk(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->walk(visit);
}

Transform Node::to_parent() const {
    // A turn of 60 halves the width; between 90 and 180 the node is mirrored.
    const float facing = turn == 0 ? 1 : std::cos(radians(turn));
    return Transform::placing(anchor * size, position, {scale.x * facing, scale.y}, rotation);
}

void Node::start(Action action) { Engine::current().scheduler.run(*this, std::move(action)); }

void Node::stop_actions() { Engine::current().scheduler.stop_actions(*this); }

void Node::set_timer(Method method, float seconds, bool repeating) {
    Engine::current().scheduler.schedule(*this, method, seconds, repeating);
}

void Node::clear_timer(Method method) { Engine::current().scheduler.unschedule(*this, method); }

void Node::render(Renderer& renderer, std::vector<Lifted>& scratch) {
    scratch.clear();
    Painter painter{renderer, scratch};
    if (visible) draw_tree(painter, to_parent());
    for (const auto& [node, to_canvas] : scratch) node->draw(renderer, to_canvas);
}

void Node::draw_tree(Painter& painter, const Transform& to_canvas) {
    // A scale of 0 on either axis flattens all below as well, so the whole branch is skipped,
    // lifted nodes included.
    if (to_canvas.area() == 0) return;
    const auto draw_child = [&](Node& child) {
        if (child.visible) child.draw_tree(painter, to_canvas * child.to_parent());
    };
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) draw_child(**child);
    if (global_z > 0) {
        const auto height = [](const Lifted& other) { return other.node->global_z; };
        // Goes after those of equal height, so that equals keep the tree's drawing order.
        painter.lifted.insert(std::ranges::upper_bound(painter.lifted, global_z, {}, height), {this, to_canvas});
    } else {
        draw(painter.renderer, to_canvas);
    }
    for (; child != children_.end(); ++child) draw_child(**child);
}

// By index, because a listener may add children.
bool Node::offer(const Touch& touch, std::vector<Node*>& followers) {
    // A listener that asks for a scene change ends the offer as if it had swallowed the touch, so
    // nothing further down hears it.
    for (auto i = children_.size(); i-- > 0;)
        if (children_[i]->offer(touch, followers) || Engine::current().leaving()) return true;
    return false;
}

Transform Layer::to_parent() const {
    // The anchor stays where it lies at scale 1: at half scale about its middle, a layer at the
    // origin has its low corner at (192, 256).
    return Transform::placing(anchor * size, position + anchor * size, scale, rotation);
}

bool Layer::offer(const Touch& touch, std::vector<Node*>& followers) {
    if (Node::offer(touch, followers)) return true;
    if (touches == Touches::Ignored) return false;
    // There is no test of bounds: a listening layer takes touches from the whole canvas.
    followers.push_back(this);
    follow(touch);
    return touches == Touches::Swallowed;
}

void Layer::follow(const Touch& touch) {
    const Transform space = to_canvas();
    // Both points go through the layer's present transform, so their difference is the finger's
    // movement alone, even if the layer has moved since the last event.
    const Touch local{touch.phase, touch.finger, space.inverse(touch.point), space.inverse(touch.previous)};
    switch (touch.phase) {
        case Phase::Began: touch_began(local); break;
        case Phase::Moved: touch_moved(local); break;
        case Phase::Ended: touch_ended(local); break;
        case Phase::Cancelled: touch_cancelled(local); break;
    }
}

}  // namespace engine
