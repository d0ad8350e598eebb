/*
 * Draws nodes that show an image or part of one; a label's text is turned into an image whenever
 * it is set, and is then drawn like the others.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {

void Sprite::set_image(std::string_view name) { set_image(name.empty() ? nullptr : assets().image(name)); }

void Sprite::set_image(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    size = image_ ? image_->size : Vec2{};
}

void Sprite::draw(Renderer& renderer, const Transform& to_canvas) {
    if (!image_ || opacity == 0) return;
    // Scaling by -1 about the middle mirrors the picture in place.
    const Transform flip = Transform::placing(size / 2, size / 2, {flip_x ? -1.f : 1.f, flip_y ? -1.f : 1.f}, 0);
    renderer.draw(*image_, to_canvas * flip, {tint.r, tint.g, tint.b, opacity}, part_drawn());
}

Label::Label(TextStyle style, std::string text, Vec2 at) : style_(std::move(style)) {
    position = at;
    set_text(std::move(text));
}

void Label::set_text(std::string text) {
    text_ = std::move(text);
    const std::string& font = assets().path_of(style_.font);
    if (font.empty()) return;
    {
        const Waiting waiting("draw text", text_);
        set_image(Image::of(Engine::current().platform.codec->draw_text(font, style_, text_)));
    }
    // set_image took the size from the drawn picture, so no size despite some text counts as a
    // failure of the font.
    if (size == Vec2{} && !text_.empty()) assets().report_corrupt(style_.font);
}

Rect ProgressBar::part_drawn() const {
    // At 25 percent a picture 200 wide that fills rightward shows its left 50, at full height.
    const float share = percent_ / 100;
    return {{}, size * (fills_ == Fills::Rightward ? Vec2{share, 1} : Vec2{1, share})};
}

}  // namespace engine
