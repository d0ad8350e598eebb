#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

class Sprite : public Node {
public:
    Colour tint{};
    bool flip_x = false, flip_y = false;  // of the picture alone, not of the children

    explicit Sprite(std::string_view image = {}) { set_image(image); }

    // A new image brings its size; everything else about the sprite stays.
    void set_image(std::string_view name);
    void set_image(std::shared_ptr<Image> image);
    const std::shared_ptr<Image>& image() const { return image_; }
    std::string_view image_name() const { return image_ ? std::string_view(image_->name) : ""; }

protected:
    void draw(Renderer& renderer, const Transform& to_canvas) override;
    virtual Rect part_drawn() const { return {{}, size}; }

private:
    std::shared_ptr<Image> image_;
};

class Label : public Sprite {
public:
    Label(TextStyle style, std::string text, Vec2 at);
    void set_text(std::string text);
    const std::string& text() const { return text_; }

private:
    TextStyle style_;
    std::string text_;
};

// Shows the first part of its picture.
class ProgressBar : public Sprite {
public:
    enum class Fills : std::uint8_t { Rightward, Upward };

    ProgressBar(std::string_view image, Fills fills, Vec2 at) : Sprite(image), fills_(fills) { position = at; }

    // Summed as a double and kept as a float: several steps of the game end on an exact move because of it.
    void advance(double step) { set_percent(static_cast<float>(percent_ + step)); }
    void set_percent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }
    float percent() const { return percent_; }

private:
    Rect part_drawn() const override;

    Fills fills_;
    float percent_ = 0;
};

}  // namespace engine
