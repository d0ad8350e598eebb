#pragma once

#include "backends/workers.h"
#include "engine/assets.h"

namespace engine {

// The largest box of the canvas's proportions that fits in the middle of a frame.
Rect letterbox(Vec2 frame);

// Draws with OpenGL ES 2 on the current context, which needs a stencil buffer. When a context is lost,
// make a new renderer for the new one: each picture comes back when it is next drawn.
class GlRenderer : public Renderer {
public:
    // Frames keep the canvas's proportions, between black bars, instead of stretching it.
    bool letterboxed = false;

    explicit GlRenderer(Codec& codec);

    void begin_frame(Vec2 pixels) override;
    bool begin_image(Image& image, Vec2 canvas) override;
    Pixels read_pixels() override;
    void end() override;

    void prepare(Image& image) override;
    void draw(Image& image, const Transform& to_canvas, Colour tint, const Rect& part) override;
    void push_clip(Image& mask, const Transform& to_canvas, bool inverted) override;
    void pop_clip() override;
    void push_window(const Rect& window) override;
    void pop_window() override;

    // Waits until everything has really been drawn.
    static void finish();
    // How many quads have been given to GL, for those that measure it.
    std::size_t quads_drawn() const { return quads_drawn_; }

private:
    struct GlTexture;
    static void warm_up_mipmaps();
    void upload_decoded();
    static constexpr int UPLOADS_A_FRAME = 2;
    struct Vertex {
        Vec2 position, texel;
        Colour colour;
    };
    // What is being drawn on, and the clips and windows in force there. Each push copies the one before.
    struct Pass {
        unsigned framebuffer = 0;
        Vec2 pixels{};
        Transform to_pixels{};
        Rect window{};                          // in pixels
        unsigned clip_bits = 0, clip_want = 0;  // a stencil bit for each clip, and what it must hold
        Rect clip_bounds{};                     // of the innermost clip's mask, in pixels
    };

    GlTexture* own_texture(const Image& image) const;
    GlTexture& new_texture(Image& image) const;
    GlTexture& texture_for(Image& image);
    void push(const Pass& pass);
    void pop();
    static void apply(const Pass& pass);
    void add_quad(const GlTexture& texture, bool blend, const Transform& to_pixels, const Rect& piece, Colour colour);
    bool hides_the_pass(const GlTexture& texture, const Transform& to_pixels, const Rect& part) const;
    void flush();

    Codec& codec_;
    // Textures watch this, to know whether the context that they were made on is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    unsigned paint_program_, mask_program_;
    bool can_mipmap_;
    unsigned frame_ = 0;
    std::vector<Pass> passes_;
    // Quads wait here until the pass changes, so that those that an opaque picture covers are never drawn.
    struct Batch {
        unsigned texture;
        bool blends;
        int first, count;
    };
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::size_t quads_drawn_ = 0;
    std::vector<GlTexture*> decoding_;
    Workers decoders_{3};
};

}  // namespace engine
