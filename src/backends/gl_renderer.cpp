/*
 * Draws pictures through OpenGL ES 2, gathering quads into batches that flush sends to the driver.
 * A stack of passes holds the target, the mapping to pixels, the window and the stencil clips;
 * push and pop flush before they change it, so queued quads meet the state they were queued under.
 * Pictures with a path are decoded in the background from prepare on, then uploaded by
 * upload_decoded or, if drawn sooner, by texture_for, which waits. Passes must be closed in the
 * reverse of the order they were opened.
 */
#include "backends/gl_renderer.h"

#include "backends/coverage.h"
#include "engine/log.h"
#include "engine/waits.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstring>
#include <utility>

namespace engine {
namespace {

enum Attribute : GLuint { POSITION, TEXEL, COLOUR };

constexpr const char* VERTEX_SHADER = R"(
    attribute vec2 position, texel;
    attribute vec4 colour;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_Position = vec4(position, 0.0, 1.0); at = texel; tint = colour; })";

// Medium precision can't address every pixel of a canvas-sized picture.
constexpr const char* FRAGMENT_HEADER = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D image;
    varying vec2 at;
    varying vec4 tint;)";
constexpr const char* PAINT_SHADER = "void main() { gl_FragColor = texture2D(image, at) * tint; }";
// Any trace of alpha marks the mask, so clip edges are hard. A discarded fragment leaves the
// stencil untouched, while a merely transparent one would still mark it.
constexpr const char* MASK_SHADER = "void main() { if (texture2D(image, at).a == 0.0) discard; gl_FragColor = tint; }";

GLuint make_program(const char* fragment_main) {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, std::initializer_list<const char*> source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, {VERTEX_SHADER});
    attach(GL_FRAGMENT_SHADER, {FRAGMENT_HEADER, fragment_main});
    // Locations take effect only at linking, so they are bound first. Both programs share them,
    // which lets flush set the vertex pointers without asking which program is in use.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXEL, "texel");
    glBindAttribLocation(program, COLOUR, "colour");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) log_error("The shaders don't build on this graphics driver.");
    return program;
}

bool has_extension(const char* name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::strstr(all, name);
}

int whole(float value) { return static_cast<int>(std::lround(value)); }

// Rounds the edges rather than the size, so that rectangles sharing an edge still meet: 0.4 to
// 10.6 becomes 0 to 11. GL rejects a negative size, hence the zero.
void scissor(const Rect& rect) {
    glScissor(whole(rect.low.x), whole(rect.low.y), std::max(0, whole(rect.high.x) - whole(rect.low.x)),
              std::max(0, whole(rect.high.y) - whole(rect.low.y)));
}

// A picture without its empty margins, cut out where it lies.
struct Trimmed {
    Coverage coverage;
    std::vector<Colour> colours;

    static Trimmed of(Pixels pixels) {
        Trimmed result{Coverage::of(pixels), std::move(pixels.colours)};
        const Rect& area = result.coverage.bounds;
        const auto width = static_cast<std::ptrdiff_t>(area.size().x);
        auto kept = result.colours.begin();
        // Rows are stored from the top but bounds count from the bottom: in a picture 100 high,
        // bounds from 16 to 48 are rows 52 to 83. They are packed to the front of the same buffer;
        // kept never overtakes start, so no row is overwritten before it is moved.
        for (int row = pixels.height - whole(area.high.y); row < pixels.height - whole(area.low.y); ++row) {
            const auto start =
                result.colours.begin() + static_cast<std::ptrdiff_t>(row) * pixels.width + whole(area.low.x);
            if (start != kept) std::copy(start, start + width, kept);
            kept += width;
        }
        result.colours.erase(kept, result.colours.end());
        return result;
    }
};

}  // namespace

// Holds the `area` of its image, top row first.
struct GlRenderer::GlTexture : Texture {
    // Expires with the renderer; after that the GL names must not be used or deleted.
    std::weak_ptr<bool> renderer;
    std::shared_future<Trimmed> decoding;        // until it is handed to GL
    std::vector<GlTexture*>* waiting = nullptr;  // the renderer's list of those being decoded
    GLuint name = 0, framebuffer = 0, stencil = 0;
    Rect area;
    Coverage coverage;
    float last_shrink = 1;  // of its first drawing in `last_frame`
    unsigned last_frame = 0;
    bool mipmapped = false;
    std::string name_of_image;  // for the bench's account of waits

    ~GlTexture() override {
        if (renderer.expired()) return;
        // The list holds bare pointers, so a texture that dies while decoding has to take itself
        // off.
        if (waiting) std::erase(*waiting, this);
        glDeleteTextures(1, &name);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
    }

    void create(const Trimmed& picture) { create(picture.coverage.bounds, picture.coverage, picture.colours.data()); }

    void create(const Rect& held, const Coverage& covered, const Colour* colours) {
        area = held;
        coverage = covered;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The default filter expects mipmaps, and the texture would be incomplete without them.
        // Plain OpenGL ES 2 also demands clamping for sizes that aren't powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, whole(area.size().x), whole(area.size().y), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, colours);
    }

    // An edit can clear pixels inside a solid piece, so the pieces give way to one blended
    // rectangle. It only grows: erasing doesn't shrink it.
    void cover(const Rect& more) {
        coverage.bounds = coverage.bounds.empty() ? more : coverage.bounds.joined(more);
        coverage.solid.clear();
        coverage.blended.assign(1, coverage.bounds);
    }

    // A picture that stays small shimmers without mipmaps; one that is only growing into view can do without.
    // Only a frame's first drawing is compared, as a picture may be on screen at several sizes.
    bool keeps_its_size(float shrink, unsigned frame) {
        // A second drawing in the same frame stops at the first comparison and leaves last_shrink
        // alone, so the next frame compares like with like.
        return std::exchange(last_frame, frame) != frame && std::exchange(last_shrink, shrink) == shrink;
    }

    // Specks such as confetti aren't worth the stall.
    void smooth_if_small(float shrink) {
        if (mipmapped || shrink > 0.2f || area.size().length() < 100) return;
        mipmapped = true;
        const Waiting waiting("mipmap", name_of_image);
        glBindTexture(GL_TEXTURE_2D, name);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
};

GlRenderer::GlRenderer(Codec& codec)
    : codec_(codec),
      paint_program_(make_program(PAINT_SHADER)),
      mask_program_(make_program(MASK_SHADER)),
      can_mipmap_(has_extension("GL_OES_texture_npot")) {
    for (const GLuint attribute : {POSITION, TEXEL, COLOUR}) glEnableVertexAttribArray(attribute);
    // Expects colours already multiplied by their alpha, which is why draw scales the tint the
    // same way.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(paint_program_);
    if (can_mipmap_) warm_up_mipmaps();
}

// A driver may prepare its way of making mipmaps only when it is first asked, which can take a tenth of
// a second: better before the first frame than in the middle of play.
void GlRenderer::warm_up_mipmaps() {
    constexpr GLsizei WIDTH = 30, HEIGHT = 20;  // not powers of two, like most pictures
    const std::vector<Colour> clear(std::size_t{WIDTH} * HEIGHT);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, WIDTH, HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

// An image can outlive the renderer that made its texture. Such a texture counts as none, so the
// picture is uploaded again.
GlRenderer::GlTexture* GlRenderer::own_texture(const Image& image) const {
    auto* texture = static_cast<GlTexture*>(image.texture.get());
    return texture && !texture->renderer.expired() ? texture : nullptr;
}

GlRenderer::GlTexture& GlRenderer::new_texture(Image& image) const {
    image.texture = std::make_unique<GlTexture>();
    auto& texture = static_cast<GlTexture&>(*image.texture);
    texture.renderer = alive_;
    return texture;
}

// A picture of no size is one that the assets could not read, and have already said so.
void GlRenderer::prepare(Image& image) {
    if (image.path.empty() || image.size == Vec2{} || own_texture(image)) return;
    GlTexture& texture = new_texture(image);
    // The job copies the path, as the image may be gone before it runs, but the codec must outlive
    // it. It makes no GL calls.
    texture.decoding = decoders_.start([&codec = codec_, path = image.path] {
        Pixels pixels = codec.read_png(path);
        if (pixels.colours.empty()) log_error("Can't read " + path);
        return Trimmed::of(std::move(pixels));
    });
    texture.waiting = &decoding_;
    texture.name_of_image = image.name;
    decoding_.push_back(&texture);
}

// A picture goes to GL as soon as it has been decoded, a few a frame, so that the frame that first shows
// it, often the first of a scene, needn't do it too.
void GlRenderer::upload_decoded() {
    int budget = UPLOADS_A_FRAME;
    // An invalid future means that texture_for took the picture first, so it leaves the list
    // without using the budget. One not yet decoded doesn't hold up those after it.
    std::erase_if(decoding_, [&](GlTexture* texture) {
        if (!texture->decoding.valid()) return true;
        if (budget == 0 || texture->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        --budget;
        const Waiting waiting("upload ahead", texture->name_of_image);
        texture->create(std::exchange(texture->decoding, {}).get());
        return true;
    });
}

GlRenderer::GlTexture& GlRenderer::texture_for(Image& image) {
    prepare(image);
    GlTexture* texture = own_texture(image);
    const Rect edited = std::exchange(image.edited, {});
    if (!texture) {
        const Waiting waiting("upload", image.name);
        texture = &new_texture(image);
        // An editable picture is held whole, so that rows of later edits match rows of the
        // texture. Others are trimmed, in a copy, as trimming consumes the colours.
        if (image.editable) texture->create({{}, image.size}, Coverage::of(image.pixels), image.pixels.colours.data());
        else texture->create(Trimmed::of(Pixels(image.pixels)));
    } else if (texture->decoding.valid()) {
        const bool decoded = texture->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        const Waiting waiting(decoded ? "upload" : "decode and upload", image.name);
        texture->create(std::exchange(texture->decoding, {}).get());
    } else if (!edited.empty()) {
        const Waiting waiting("upload the edits of", image.name);
        // With a height of 200, an edit from 30 to 50 becomes rows 150 up to 170. Whole rows are
        // sent, as OpenGL ES 2 can't skip the rest of a row.
        const int first = image.pixels.height - whole(edited.high.y), end = image.pixels.height - whole(edited.low.y);
        glBindTexture(GL_TEXTURE_2D, texture->name);
        if (first < end)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.pixels.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                            &image.pixels.at(0, first));
        texture->cover(edited);
    }
    return *texture;
}

// The smaller scale fits both ways. A frame twice as wide and three times as high as the canvas
// gives 2, with a bar of half a canvas height above and below.
Rect letterbox(Vec2 frame) {
    return Rect::around(frame / 2, CANVAS * std::min(frame.x / CANVAS.x, frame.y / CANVAS.y));
}

void GlRenderer::begin_frame(Vec2 pixels) {
    ++frame_;
    upload_decoded();
    const Rect area = letterboxed ? letterbox(pixels) : Rect{{}, pixels};
    const Transform to_pixels{{area.size().x / CANVAS.x, 0}, {0, area.size().y / CANVAS.y}, area.low};
    push({.pixels = pixels, .to_pixels = to_pixels, .window = area});
    // The clear has to reach the bars beyond the letterbox too, and glClear obeys both the scissor
    // and the stencil mask, which pop_clip leaves on a single bit.
    scissor({{}, pixels});
    glClearColor(0, 0, 0, 1);
    glStencilMask(0xff);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scissor(area);
}

bool GlRenderer::begin_image(Image& image, Vec2 canvas) {
    // Queued quads must go out before a framebuffer is bound below; the flush in push would come
    // too late and draw them into this image.
    flush();
    GlTexture* texture = own_texture(image);
    const bool kept = texture != nullptr;
    if (!kept) {
        texture = &new_texture(image);
        texture->create({{}, image.size}, {}, nullptr);
        texture->cover(texture->area);
        glGenRenderbuffers(1, &texture->stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, texture->stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, whole(image.size.x), whole(image.size.y));
        glGenFramebuffers(1, &texture->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texture->stencil);
    }
    // Upside down, so that its top row comes first like that of any other picture.
    push({.framebuffer = texture->framebuffer,
          .pixels = image.size,
          .to_pixels = {{image.size.x / canvas.x, 0}, {0, -image.size.y / canvas.y}, {0, image.size.y}},
          .window = {{}, image.size}});
    if (!kept) {
        glClearColor(0, 0, 0, 0);
        glStencilMask(0xff);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    return kept;
}

// Reads the current pass, queued quads included. GL gives the bottom row first, so only an image
// pass, which is drawn upside down, comes out top row first.
Pixels GlRenderer::read_pixels() {
    flush();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return {};
    Pixels pixels{whole(passes_.back().pixels.x), whole(passes_.back().pixels.y)};
    pixels.colours.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.colours.data());
    return pixels;
}

void GlRenderer::end() { pop(); }

void GlRenderer::finish() { glFinish(); }

void GlRenderer::draw(Image& image, const Transform& to_canvas, Colour tint, const Rect& part) {
    const Transform to_pixels = passes_.back().to_pixels * to_canvas;
    // Decided before texture_for, so a picture out of view costs neither a wait nor an upload.
    if (tint.a == 0 || part.empty() || to_pixels.hull(part).cut_to(passes_.back().window).empty()) return;
    GlTexture& texture = texture_for(image);
    const float shrink = std::abs(to_pixels.area());
    const bool lasting = passes_.back().framebuffer != 0 || texture.keeps_its_size(shrink, frame_);
    // Pictures that are edited or drawn on would leave their mipmaps stale, so they get none. A
    // drawing into an image may last, so it doesn't wait for a second frame.
    if (lasting && can_mipmap_ && !image.editable && !texture.framebuffer) texture.smooth_if_small(shrink);

    const auto faded = [&](int channel) { return static_cast<std::uint8_t>(channel * tint.a / 255); };
    const Colour colour{faded(tint.r), faded(tint.g), faded(tint.b), tint.a};
    const Coverage& coverage = texture.coverage;
    // Turned pieces would show hairline cracks where they meet.
    if (to_pixels.across.y != 0 || texture.mipmapped) {
        add_quad(texture, true, to_pixels, coverage.bounds.cut_to(part), colour);
        return;
    }
    // Whatever is still queued belongs to this pass, since changing passes flushes, and would be
    // painted over completely, so it is dropped undrawn.
    if (tint.a == 255 && hides_the_pass(texture, to_pixels, part)) {
        vertices_.clear();
        batches_.clear();
    }
    for (const Rect& piece : coverage.solid) add_quad(texture, tint.a < 255, to_pixels, piece.cut_to(part), colour);
    for (const Rect& piece : coverage.blended) add_quad(texture, true, to_pixels, piece.cut_to(part), colour);
}

void GlRenderer::push_clip(Image& mask, const Transform& to_canvas, bool inverted) {
    flush();
    const GlTexture& texture = texture_for(mask);
    Pass pass = passes_.back();
    const Transform to_pixels = pass.to_pixels * to_canvas;
    // Each nested clip takes the next stencil bit: clip_bits of 0, 1 and 3 give 1, 2 and 4. An
    // eight-bit stencil has room for eight.
    const unsigned bit = pass.clip_bits + 1;

    glUseProgram(mask_program_);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // Only this clip's bit is written, so the marks of outer clips survive.
    glStencilMask(bit);
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    add_quad(texture, false, to_pixels, texture.coverage.bounds, {});
    flush();
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(paint_program_);

    pass.clip_bits |= bit;
    // Drawing needs the stencil under clip_bits to equal clip_want. A normal clip with an inverted
    // one inside has bits 3 and want 1: marked by the first but not the second.
    pass.clip_want |= inverted ? 0 : bit;
    pass.clip_bounds = to_pixels.hull(texture.coverage.bounds).cut_to(pass.window);
    // An inverted clip draws outside its mask, so its window can't shrink; clip_bounds still
    // records where marks may lie, for pop_clip to clear.
    if (!inverted) pass.window = pass.clip_bounds;
    push(pass);
}

void GlRenderer::pop_clip() {
    flush();
    scissor(passes_.back().clip_bounds);
    // The highest bit in use is this clip's: clip_bits of 7 gives 4. Clearing it lets the next
    // clip reuse the bit, and the outer marks stay.
    glStencilMask((passes_.back().clip_bits + 1) / 2);
    glClear(GL_STENCIL_BUFFER_BIT);
    pop();
}

void GlRenderer::push_window(const Rect& window) {
    Pass pass = passes_.back();
    pass.window = pass.window.cut_to(pass.to_pixels.hull(window));
    push(pass);
}

void GlRenderer::pop_window() { pop(); }

void GlRenderer::push(const Pass& pass) {
    flush();
    apply(passes_.emplace_back(pass));
}

void GlRenderer::pop() {
    flush();
    passes_.pop_back();
    if (!passes_.empty()) apply(passes_.back());
}

void GlRenderer::apply(const Pass& pass) {
    glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
    glViewport(0, 0, whole(pass.pixels.x), whole(pass.pixels.y));
    scissor(pass.window);
    (pass.clip_bits != 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(pass.clip_want), pass.clip_bits);
}

void GlRenderer::add_quad(const GlTexture& texture, bool blend, const Transform& to_pixels, const Rect& piece,
                          Colour colour) {
    if (piece.empty()) return;
    // Only the last batch may grow; joining an earlier one would change the order of painting.
    if (batches_.empty() || batches_.back().texture != texture.name || batches_.back().blends != blend)
        batches_.push_back({texture.name, blend, static_cast<int>(vertices_.size()), 0});
    batches_.back().count += 6;
    const Vec2 pixels = passes_.back().pixels, held = texture.area.size();
    const Vec2 low_right{piece.high.x, piece.low.y}, high_left{piece.low.x, piece.high.y};
    for (const Vec2 corner : {piece.low, low_right, high_left, high_left, low_right, piece.high}) {
        const Vec2 at = to_pixels(corner);
        // GL's space runs from -1 to 1: in a pass 800 wide, x 200 gives -0.5. Texels count down
        // from the top of the held area: if it spans 16 to 48, a corner at 40 gives 0.25.
        vertices_.push_back({{2 * at.x / pixels.x - 1, 2 * at.y / pixels.y - 1},
                             {(corner.x - texture.area.low.x) / held.x, (texture.area.high.y - corner.y) / held.y},
                             colour});
    }
}

// Whether the opaque pieces of an upright picture fill all that the pass can draw on, which keeps its clips
// and window until it changes. The pieces don't overlap, so their areas add up.
bool GlRenderer::hides_the_pass(const GlTexture& texture, const Transform& to_pixels, const Rect& part) const {
    if (batches_.empty()) return false;
    const Rect& window = passes_.back().window;
    float hidden = 0;
    for (const Rect& piece : texture.coverage.solid) {
        // Parts outside the window are cut off first, or a large picture could reach the total
        // while leaving a gap.
        const Vec2 size = to_pixels.hull(piece.cut_to(part)).cut_to(window).size();
        hidden += size.x * size.y;
    }
    return hidden >= window.size().x * window.size().y - 0.5f;
}

void GlRenderer::flush() {
    if (batches_.empty()) return;
    // The pointers lead into the vector itself, which may have moved as it grew, so they are set
    // at each flush.
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(TEXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texel);
    glVertexAttribPointer(COLOUR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].colour);
    for (const auto& [texture, blends, first, count] : batches_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        (blends ? glEnable : glDisable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    quads_drawn_ += vertices_.size() / 6;
    vertices_.clear();
    batches_.clear();
}

}  // namespace engine
