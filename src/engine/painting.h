#pragma once

#include "engine/sprite.h"

#include <future>

namespace engine {

// Shows its children only where its stencil has an alpha above 0 or, inverted, only where it hasn't.
class Clip : public Node {
public:
    bool inverted = false;

    // The stencil is borrowed, and is placed as if it were a child. Its opacity doesn't matter.
    explicit Clip(const Sprite* stencil) : stencil_(stencil) {}

private:
    void draw_tree(Painter& painter, const Transform& to_canvas) override;

    const Sprite* stencil_;
};

// A clip whose stencil is made of dots. They are gathered in one picture, so that a frame costs the
// same however many there are.
class DotClip : public Clip {
public:
    // Dots count only inside `area`, which should hold the children.
    explicit DotClip(const Rect& area);

    void add_dot(Vec2 centre, float radius);
    void clear_dots() { dots_.set_image(""); }

private:
    Rect area_;
    Sprite dots_;
};

// A picture that keeps what is drawn on it. Its own origin is at its lower left.
class RenderTarget : public Node {
public:
    explicit RenderTarget(Vec2 pixels);

    // Stamps are drawn together when the target is next needed, and again if the GL context was lost.
    void stamp(const std::shared_ptr<Image>& image, Vec2 centre, Colour tint);
    // Draws a tree at once, with the whole canvas stretched over the target.
    void capture(Node& tree);
    // Empty if nothing can be drawn on this machine.
    Pixels pixels();
    // Answers whether the file was written; if not, that is logged and any old file is left whole.
    bool save_png(const std::string& path);

private:
    struct Stamp {
        Image* image;
        Vec2 centre;
        Colour tint;
    };

    void draw(Renderer& renderer, const Transform& to_canvas) override;
    void catch_up(Renderer& renderer);

    Image picture_;
    std::vector<std::shared_ptr<Image>> stamp_images_;
    std::vector<Stamp> stamps_;
    std::size_t stamps_drawn_ = 0;
};

// As RenderTarget::save_png, but encoding and writing go on on a thread of their own. Nothing may change
// the picture meanwhile.
std::shared_future<bool> save_png_soon(std::shared_ptr<const Image> picture, const std::string& path);

}  // namespace engine
