/*
 * Draws node trees through images. A clip pushes its stencil's image as a mask, draws its subtree
 * and pops the mask; a dot clip paints that image itself, pixel by pixel. A render target queues
 * stamps and plays the outstanding ones into its picture before it is drawn, captured onto or
 * read. Saving hands the pixels to another thread for encoding and writing.
 */
#include "engine/painting.h"

#include "engine/engine.h"

namespace engine {

void Clip::draw_tree(Painter& painter, const Transform& to_canvas) {
    if (const auto& mask = stencil_->image()) {
        painter.renderer.push_clip(*mask, to_canvas * stencil_->to_parent(), inverted);
        Node::draw_tree(painter, to_canvas);
        painter.renderer.pop_clip();
    } else if (inverted) {
        Node::draw_tree(painter, to_canvas);
    }
}

// The base only stores the address of dots_, which isn't constructed yet at this point.
DotClip::DotClip(const Rect& area) : Clip(&dots_), area_(area) {
    dots_.anchor = {};
    dots_.position = area.low;
}

void DotClip::add_dot(Vec2 centre, float radius) {
    const int width = static_cast<int>(std::ceil(area_.size().x)), height = static_cast<int>(std::ceil(area_.size().y));
    if (!dots_.image()) {
        dots_.set_image(
            Image::of({width, height, std::vector(static_cast<std::size_t>(width) * height, Colour{0, 0, 0, 0})}));
        dots_.image()->editable = true;
    }
    Image& image = *dots_.image();
    centre = centre - area_.low;
    const Rect reach = Rect::around(centre, {2 * radius, 2 * radius}).cut_to({{}, image.size});
    if (reach.empty()) return;
    image.edited = image.edited.empty() ? reach : image.edited.joined(reach);

    const auto pixel = [](float at, int limit) { return std::clamp(static_cast<int>(std::lround(at)), 0, limit); };
    for (int y = pixel(reach.low.y, height); y < pixel(reach.high.y, height); ++y) {
        const float rise = static_cast<float>(y) + 0.5f - centre.y;
        const float half = std::sqrt(std::max(0.f, radius * radius - rise * rise));
        // Row 0 is the top one while y counts upwards, hence the reversal.
        Colour* row = &image.pixels.at(0, height - 1 - y);
        // A pixel is filled if its middle lies in the dot: with centre.x 10 and half 3, columns 7
        // to 12.
        std::fill(row + pixel(centre.x - half, width), row + pixel(centre.x + half, width), Colour{});
    }
}

RenderTarget::RenderTarget(Vec2 pixels) { size = picture_.size = {std::floor(pixels.x), std::floor(pixels.y)}; }

void RenderTarget::stamp(const std::shared_ptr<Image>& image, Vec2 centre, Colour tint) {
    // Stamps hold bare pointers, so each distinct image is kept alive here, once.
    if (std::ranges::find(stamp_images_, image) == stamp_images_.end()) stamp_images_.push_back(image);
    stamps_.push_back({image.get(), centre, tint});
}

void RenderTarget::catch_up(Renderer& renderer) {
    // False means that the picture starts blank, so the stamps are played again from the first.
    // They must therefore stay in stamps_ after being drawn.
    if (!renderer.begin_image(picture_, size)) stamps_drawn_ = 0;
    for (; stamps_drawn_ < stamps_.size(); ++stamps_drawn_) {
        const auto& [image, centre, tint] = stamps_[stamps_drawn_];
        renderer.draw(*image, {.origin = centre - image->size / 2}, tint, {{}, image->size});
    }
    renderer.end();
}

void RenderTarget::draw(Renderer& renderer, const Transform& to_canvas) {
    if (stamps_.empty() && !picture_.texture) return;
    catch_up(renderer);
    renderer.draw(picture_, to_canvas, {.a = opacity}, {{}, size});
}

void RenderTarget::capture(Node& tree) {
    Renderer& renderer = Engine::current().platform.renderer();
    // Earlier stamps go down first, so the tree lands over them.
    catch_up(renderer);
    renderer.begin_image(picture_, CANVAS);
    std::vector<Lifted> scratch;
    tree.render(renderer, scratch);
    renderer.end();
}

Pixels RenderTarget::pixels() {
    Renderer& renderer = Engine::current().platform.renderer();
    catch_up(renderer);
    renderer.begin_image(picture_, size);
    Pixels result = renderer.read_pixels();
    renderer.end();
    return result;
}

bool RenderTarget::save_png(const std::string& path) { return save_png_soon(Image::of(pixels()), path).get(); }

std::shared_future<bool> save_png_soon(std::shared_ptr<const Image> picture, const std::string& path) {
    // The codec is looked up on the calling thread, and the task shares ownership of the picture.
    // As the future comes from std::async, letting go of its last copy waits for the task to end.
    return std::async(std::launch::async,
                      [&codec = *Engine::current().platform.codec, picture = std::move(picture), path] {
                          const std::string bytes = codec.encode_png(picture->pixels);
                          if (bytes.empty()) log_error("Can't draw the picture for " + path);
                          return !bytes.empty() && replace_file(path, bytes);
                      })
        .share();
}

}  // namespace engine
