/*
 * Turns PNG files and text into pictures with premultiplied colours, and such pictures back into
 * PNG bytes. Reading and text drawing both end in premultiplied(), while encode_png() first undoes
 * that with straight(). A picture that can't be loaded, drawn or encoded comes back as an empty
 * result.
 */
#include "backends/sdl_codec.h"

#include <SDL_image.h>

namespace engine {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Rounds to the nearest: 200 at alpha 128 becomes 100.
std::uint8_t times(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// Converted straight into the picture's own colours: a picture is decoded while others are drawn, and a
// second copy of a large one on each worker would raise the peak of memory.
Pixels premultiplied(Surface surface) {
    const auto convert = [](SDL_Surface& from, Pixels& to) {
        return SDL_ConvertPixels(from.w, from.h, from.format->format, from.pixels, from.pitch, SDL_PIXELFORMAT_RGBA32,
                                 to.colours.data(), to.width * 4) == 0;
    };
    if (!surface) return {};
    Pixels pixels{surface->w, surface->h, std::vector<Colour>(static_cast<std::size_t>(surface->w) * surface->h)};
    // Pixels with a palette can't be converted on their own.
    if (!convert(*surface, pixels)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface || !convert(*surface, pixels)) return {};
    }
    for (Colour& c : pixels.colours)
        if (c.a != 255) c = {times(c.r, c.a), times(c.g, c.a), times(c.b, c.a), c.a};
    return pixels;
}

// Undoes times() as nearly as 8 bits allow: 100 at alpha 128 comes back as 199, not 200. Alpha 0
// has nothing to divide by, so it is left as it is.
Colour straight(Colour c) {
    if (c.a == 0) return c;
    const auto restore = [&](int part) {
        return static_cast<std::uint8_t>(std::min(255, (part * 255 + c.a / 2) / c.a));
    };
    return {restore(c.r), restore(c.g), restore(c.b), c.a};
}

// A stream that appends to a string.
std::size_t append_to_string(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

SdlCodec::SdlCodec() {
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
}

SdlCodec::~SdlCodec() {
    // The member itself would be destroyed only after this body, and fonts must be closed before
    // TTF_Quit().
    fonts_.clear();
    TTF_Quit();
}

Pixels SdlCodec::read_png(const std::string& path) { return premultiplied(Surface(IMG_Load(path.c_str()))); }

std::string SdlCodec::encode_png(const Pixels& pixels) {
    if (pixels.colours.empty()) return {};
    std::vector<Colour> colours(pixels.colours.size());
    std::ranges::transform(pixels.colours, colours.begin(), straight);
    // The surface borrows the memory of colours, which is declared before it and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(colours.data(), pixels.width, pixels.height, 32,
                                                             pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = append_to_string;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps the stream from being closed and freed: it lives on the stack.
    return surface && IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 ? bytes : "";
}

Pixels SdlCodec::draw_text(const std::string& font_path, const TextStyle& style, const std::string& text) {
    const std::pair key{font_path, style.size};
    // A font that can't be opened is kept as null, so it isn't tried again.
    if (!fonts_.contains(key)) fonts_.emplace(key, Font(TTF_OpenFont(font_path.c_str(), style.size), TTF_CloseFont));
    TTF_Font* font = fonts_.at(key).get();
    if (!font) return {};

    // Style and outline aren't part of the key, so each call sets them anew on the shared font.
    TTF_SetFontStyle(font, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    const auto render = [&](int outline, Colour colour) {
        TTF_SetFontOutline(font, outline);
        return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), {colour.r, colour.g, colour.b, colour.a}));
    };
    Surface letters = render(0, style.colour);
    if (style.outline == 0 || !letters) return premultiplied(std::move(letters));
    Surface outlined = render(style.outline, style.outline_colour);
    // The outline widens the picture on every side: with an outline of 2, the letters go at 2, 2
    // to sit in the middle.
    SDL_Rect inset{style.outline, style.outline, 0, 0};
    SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inset);
    return premultiplied(std::move(outlined));
}

}  // namespace engine
