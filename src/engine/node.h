#pragma once

#include "engine/action.h"
#include "engine/platform.h"

#include <memory>

namespace engine {

class Button;
class Layer;
class Particles;
class Sprite;

// How a node starts out: `add_sprite("bowl.png", {80, 90}, {.z = 2, .scale = 0})`.
struct Look {
    int z = 0;
    Scale scale = 1;
    float rotation = 0;
    Vec2 anchor{0.5f, 0.5f};
    std::uint8_t opacity = 255;
    bool visible = true;
};

enum class Phase : std::uint8_t { Began, Moved, Ended, Cancelled };

struct Touch {
    Phase phase = Phase::Began;
    int finger = 0;
    Vec2 point{}, previous{};
};

// A node's place on the canvas, put by until the nodes of lower global z have been drawn.
struct Lifted {
    Node* node;
    Transform to_canvas;
};

// One pass over a tree.
struct Painter {
    Renderer& renderer;
    std::vector<Lifted>& lifted;
};

// A member of the scene tree. It owns its children, which live as long as it does.
class Node {
public:
    // Position, scale, rotation and visibility reach the children; opacity does not.
    Vec2 position{};
    Scale scale = 1;
    float rotation = 0;  // degrees, clockwise
    float turn = 0;      // degrees about the vertical axis
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{};
    std::uint8_t opacity = 255;
    bool visible = true;
    int global_z = 0;  // above 0, lifts this node alone over the rest of the scene
    int tag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Children draw by z, then in the order added; negative z goes behind the parent.
    template <class Kind, class... Arguments>
    Kind* add(int z, Arguments&&... arguments) {
        return static_cast<Kind*>(adopt(std::make_unique<Kind>(std::forward<Arguments>(arguments)...), z));
    }
    // An empty name gives a sprite with no image.
    Sprite* add_sprite(std::string_view image, Vec2 at = {}, const Look& look = {});
    Button* add_button(std::string_view image, Vec2 at, const Look& look = {});
    Particles* add_particles(std::string_view file, Vec2 at = {}, const Look& look = {});
    Layer* add_layer(Vec2 at = {}, const Look& look = {});
    // Among its new equals, the order in which they were added still holds.
    void set_z(int z);

    const Node& root() const { return parent_ ? parent_->root() : *this; }
    // Seconds for which the node's scene has run.
    double clock() const { return root().clock_; }
    bool shown_with_ancestors() const { return visible && (!parent_ || parent_->shown_with_ancestors()); }
    // Calls `visit` for this node and all below it, in drawing order but for global z.
    void walk(const std::function<void(const Node&)>& visit) const;

    virtual Transform to_parent() const;
    Transform to_canvas() const { return parent_ ? parent_->to_canvas() * to_parent() : to_parent(); }
    // In the parent's space: the upright hull of the scaled and turned node, shown or not.
    Rect box() const { return to_parent().hull({{}, size}); }
    bool contains(Vec2 point) const { return box().contains(point); }
    bool overlaps(const Node* other) const { return box().overlaps(other->box()); }

    // Runs the steps in sequence, beside whatever the node is already doing, from the next step of time.
    template <class First, class... Rest>
    void run(First&& first, Rest&&... rest) {
        if constexpr (sizeof...(rest) == 0) start(std::forward<First>(first));
        else start(sequence(std::forward<First>(first), std::forward<Rest>(rest)...));
    }
    void after(float seconds, Action action) { run(delay(seconds), std::move(action)); }
    void stop_actions();
    int action_count() const { return action_count_; }
    bool busy() const { return action_count_ > 0; }

    // Timers call a method of this node and don't make it busy. Setting a pending one replaces it.
    template <class Self>
    void schedule_once(void (Self::*method)(), float seconds) {
        set_timer(static_cast<Method>(method), seconds, false);
    }
    template <class Self>
    void schedule(void (Self::*method)(), float interval) {
        set_timer(static_cast<Method>(method), interval, true);
    }
    template <class Self>
    void unschedule(void (Self::*method)()) {
        clear_timer(static_cast<Method>(method));
    }

    // Draws the node and all below it as if it had no parent.
    void render(Renderer& renderer, std::vector<Lifted>& scratch);

    // Offers a new touch, topmost first and children before their parent. Those who want the rest of
    // it join `followers`. Answers whether it was swallowed.
    virtual bool offer(const Touch& touch, std::vector<Node*>& followers);
    // The rest of a touch that this node follows, in canvas points.
    virtual void follow(const Touch&) {}

protected:
    virtual void draw_tree(Painter& painter, const Transform& to_canvas);
    virtual void draw(Renderer&, const Transform& /*to_canvas*/) {}

private:
    friend class Engine;
    friend class Scheduler;
    using Method = void (Node::*)();

    Node* adopt(std::unique_ptr<Node> child, int z);
    Node* insert_in_order(std::unique_ptr<Node> child);
    void start(Action action);
    void set_timer(Method method, float seconds, bool repeating);
    void clear_timer(Method method);

    Node* parent_ = nullptr;
    int z_ = 0;
    int number_ = 0;  // how many children its parent had before it
    int action_count_ = 0;
    double clock_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
};

// A canvas-sized node that is placed by its corner, scales about its anchor, and can listen to touches.
class Layer : public Node {
public:
    enum class Touches : std::uint8_t { Ignored, Shared, Swallowed };
    Touches touches = Touches::Ignored;

    Layer() { size = CANVAS; }
    Transform to_parent() const override;
    bool offer(const Touch& touch, std::vector<Node*>& followers) override;
    void follow(const Touch& touch) override;

protected:
    // Every finger is delivered, with its points in the layer's own space. A touch that the system cancels,
    // or that a scene held when it was covered, ends as if lifted where it was last seen.
    virtual void touch_began(const Touch&) {}
    virtual void touch_moved(const Touch&) {}
    virtual void touch_ended(const Touch&) {}
    virtual void touch_cancelled(const Touch& touch) { touch_ended(touch); }
};

enum class Key : std::uint8_t { Back, Other };

// The layer at the root of a screen.
class Scene : public Layer {
public:
    explicit Scene(std::string_view name) : name_(name) {}
    const std::string& name() const { return name_; }
    virtual void key_released(Key) {}

private:
    std::string name_;
};

}  // namespace engine
