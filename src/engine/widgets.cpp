/*
 * A touch goes through two steps: `offer` claims a finger that lands on a widget by adding the
 * widget to the followers, and `follow` then gets the rest of that finger's touches. A scroll view
 * puts itself alone in the caller's list and keeps the children that claimed the touch in a list
 * of its own, so that it can cancel them once the finger has dragged too far. Dragging moves the
 * content directly; letting go starts an action that ends within the travel. A scheduled check
 * compares the content's position with the last one reported, which is how movement by an action
 * reaches `on_scroll`.
 */
#include "engine/widgets.h"

namespace engine {
namespace {

constexpr Colour PRESSED{225, 215, 225};

// A small child's tap wanders; only beyond this is it a drag.
constexpr float DRAG_THRESHOLD = 16;
constexpr float BOUNCE_REACH = 80;
constexpr float GLIDE_PER_DRAG = 16;

bool is_hit(const Node& node, Vec2 canvas_point) {
    return node.shown_with_ancestors() && Rect{{}, node.size}.contains(node.to_canvas().inverse(canvas_point));
}

}  // namespace

bool Button::offer(const Touch& touch, std::vector<Node*>& followers) {
    if (Node::offer(touch, followers)) return true;
    if (!is_hit(*this, touch.point)) return false;
    // A second finger on a held button is swallowed but not followed, so its lifting can't release
    // the button.
    if (finger_) return true;
    finger_ = touch.finger;
    followers.push_back(this);
    if (on_press || on_release) tint = PRESSED;
    if (on_press) on_press();
    return true;
}

void Button::follow(const Touch& touch) {
    if (touch.phase == Phase::Moved) return;
    finger_.reset();
    tint = {};
    // A cancelled touch, as when a scroll view finds it is a drag, ends the press without
    // `on_release`.
    if (touch.phase == Phase::Ended && on_release && is_hit(*this, touch.point)) on_release();
}

ScrollView::ScrollView(Scrolls way, Vec2 at, Vec2 window, Vec2 content_size)
    : content(add<Node>(0)), axis_(way == Scrolls::Sideways ? Vec2{1, 0} : Vec2{0, 1}) {
    position = at;
    size = window;
    content->anchor = {};
    content->size = {std::max(window.x, content_size.x), std::max(window.y, content_size.y)};
    content->position = reported_ = {0, travel().low.y};
    schedule(&ScrollView::report_scrolling, 0);
}

void ScrollView::jump_to_bottom() {
    content->position.y = 0;
    report_scrolling();
}

void ScrollView::glide_to_top(float seconds) {
    if (finger_) return;
    content->stop_actions();
    content->run(move_to(seconds, {content->position.x, travel().low.y}));
}

float ScrollView::percent_down() const {
    const float range = travel().size().y;
    // With a window 400 high and content of 1000 the range is 600: y = -600 gives 0, -300 gives 50
    // and 0 gives 100. Content no higher than the window gives 0 rather than a division by zero.
    return range > 0 ? 100 * (content->position.y + range) / range : 0;
}

bool ScrollView::offer(const Touch& touch, std::vector<Node*>& followers) {
    if (!is_hit(*this, touch.point)) return false;
    if (finger_) return true;
    finger_ = touch.finger;
    dragged_ = last_drag_ = {};
    followers.push_back(this);
    content->stop_actions();
    Node::offer(touch, pressed_);
    return true;
}

void ScrollView::follow(const Touch& touch) {
    Touch passed_on = touch;
    if (touch.phase == Phase::Moved) {
        const Transform space = to_canvas();
        drag((space.inverse(touch.point) - space.inverse(touch.previous)) * axis_);
        if (dragged_.length() > DRAG_THRESHOLD) passed_on.phase = Phase::Cancelled;
    } else {
        // Comes before the children hear of the end, as `let_go` reads from `pressed_` whether
        // this was still a tap.
        let_go();
    }
    for (Node* child : pressed_) child->follow(passed_on);
    if (passed_on.phase != Phase::Moved) pressed_.clear();
}

void ScrollView::drag(Vec2 by) {
    dragged_ += by;
    last_drag_ = by;
    last_drag_time_ = clock();
    const bool past_an_end = travel().nearest(content->position) != content->position;
    // Past an end the content follows at half the finger's speed.
    content->position += past_an_end ? by / 2 : by;
}

void ScrollView::let_go() {
    finger_.reset();
    const bool flung = pressed_.empty() && clock() - last_drag_time_ < 0.1;
    // A last drag of 10 aims 160 further on.
    const Vec2 aim = content->position + (flung ? last_drag_ * GLIDE_PER_DRAG : Vec2{});
    const Vec2 rest = travel().nearest(aim);
    if (rest == aim) {
        content->run(move_to(0.8f, rest, Ease::Out));
    } else if (travel().nearest(content->position) == content->position) {
        // The content was within its travel but would leave it, so it runs past the end, by no
        // more than the bounce reach, and comes back.
        const Vec2 overshoot = Rect::around(rest, axis_ * (2 * BOUNCE_REACH)).nearest(aim);
        content->run(move_to(0.35f, overshoot, Ease::Out), move_to(0.35f, rest, Ease::Out));
    } else {
        content->run(move_to(0.4f, rest, Ease::Out));
    }
}

void ScrollView::report_scrolling() {
    if (content->position == reported_) return;
    reported_ = content->position;
    if (on_scroll) on_scroll();
}

void ScrollView::draw_tree(Painter& painter, const Transform& to_canvas) {
    painter.renderer.push_window(to_canvas.hull({{}, size}));
    Node::draw_tree(painter, to_canvas);
    painter.renderer.pop_window();
}

}  // namespace engine
