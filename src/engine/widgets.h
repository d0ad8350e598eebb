#pragma once

#include "engine/sprite.h"

#include <optional>

namespace engine {

// Swallows the touches that land on it, even when transparent or without a callback, and follows one
// finger at a time.
class Button : public Sprite {
public:
    std::function<void()> on_press;
    std::function<void()> on_release;  // only when the finger is lifted on the button

    using Sprite::Sprite;
    bool offer(const Touch& touch, std::vector<Node*>& followers) override;
    void follow(const Touch& touch) override;

private:
    std::optional<int> finger_;
};

// A window onto a larger `content` node, which can be dragged along whichever way it is larger.
class ScrollView : public Node {
public:
    enum class Scrolls : std::uint8_t { Sideways, UpAndDown };

    // Placed by its lower left corner, and never smaller than the window. Its top left shows at first.
    Node* const content;
    // Whenever the content has moved, by finger or by code.
    std::function<void()> on_scroll;

    ScrollView(Scrolls way, Vec2 at, Vec2 window, Vec2 content_size);

    void jump_to_bottom();
    void glide_to_top(float seconds);
    // 0 at the top, 100 at the bottom, and beyond those while bouncing.
    float percent_down() const;

    bool offer(const Touch& touch, std::vector<Node*>& followers) override;
    void follow(const Touch& touch) override;

private:
    void draw_tree(Painter& painter, const Transform& to_canvas) override;
    Rect travel() const { return {size - content->size, {}}; }
    void drag(Vec2 by);
    void let_go();
    void report_scrolling();

    Vec2 axis_;
    std::optional<int> finger_;
    std::vector<Node*> pressed_;  // children that follow the finger until it turns out to be a drag
    Vec2 dragged_{}, last_drag_{};
    double last_drag_time_ = 0;
    Vec2 reported_{};
};

}  // namespace engine
