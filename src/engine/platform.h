#pragma once

// What the engine needs of the machine that it runs on. Each class here is its own silent twin: used
// as it stands, it does nothing and fails politely. The real ones are in backends/ and hosts/.

#include "engine/geometry.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct Image;

// Premultiplied colours, top row first. Empty when there is no picture.
struct Pixels {
    int width = 0, height = 0;
    std::vector<Colour> colours{};

    Colour& at(int x, int row) { return colours[static_cast<std::size_t>(row) * width + x]; }
    const Colour& at(int x, int row) const { return colours[static_cast<std::size_t>(row) * width + x]; }
};

struct TextStyle {
    std::string font;
    int size = 0;
    Colour colour{};
    int outline = 0;
    Colour outline_colour{};
    bool bold = false, italic = false;
};

// Bits a pixel that a GL surface should have.
struct SurfaceFormat {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 8, samples = 0;
};

// The program that has loaded the game.
class Host {
public:
    using Argument = std::variant<int, std::string>;
    using Arguments = std::initializer_list<Argument>;

    virtual ~Host() = default;
    // A method that the host lacks is skipped, and its answer is the empty text.
    virtual void call(std::string_view /*service*/, std::string_view /*method*/, Arguments) {}
    virtual std::string ask(std::string_view /*service*/, std::string_view /*method*/, Arguments) { return {}; }
};

// Picture files and fonts. A failure is an empty result.
class Codec {
public:
    virtual ~Codec() = default;
    // May be called from any thread.
    virtual Pixels read_png(const std::string& /*path*/) { return {}; }
    // The bytes of a PNG file, with straight alpha. May be called from any thread.
    virtual std::string encode_png(const Pixels&) { return {}; }
    virtual Pixels draw_text(const std::string& /*font_path*/, const TextStyle&, const std::string&) { return {}; }
};

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void preload(const std::string& /*path*/) {}
    virtual void play(int /*id*/, const std::string& /*path*/, bool /*loop*/, float /*volume*/) {}
    virtual void stop(int /*id*/) {}
    virtual void stop_all() {}
    virtual void pause_all() {}
    virtual void resume_all() {}
    // Held, it is silent. Let go, it plays what the game has neither paused nor stopped meanwhile.
    virtual void hold(bool /*held*/) {}
};

// Transforms take an image's own points (origin at its lower left) to the canvas being drawn on.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts on a frame of that many pixels, cleared to black, with the canvas stretched over it.
    virtual void begin_frame(Vec2 /*pixels*/) {}
    // Starts on an image, with a canvas of that size stretched over it; calls may nest. Answers true if
    // the image has kept what was drawn on it before, false if it starts transparent.
    virtual bool begin_image(Image&, Vec2 /*canvas*/) { return false; }
    virtual Pixels read_pixels() { return {}; }
    virtual void end() {}

    // A hint that the image will be drawn, the more urgent the later it is given.
    virtual void prepare(Image&) {}
    // `tint` multiplies the image, and its alpha is the opacity. Only `part` of the image is drawn.
    virtual void draw(Image&, const Transform&, Colour /*tint*/, const Rect& /*part*/) {}
    // Until pop_clip, drawing shows only where the mask's alpha is above 0 (inverted: where it isn't).
    virtual void push_clip(Image& /*mask*/, const Transform&, bool /*inverted*/) {}
    virtual void pop_clip() {}
    virtual void push_window(const Rect&) {}
    virtual void pop_window() {}
};

// Hears what the game does, for tests and tools.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void sound_played(std::string_view /*file*/, bool /*loop*/) {}
    virtual void value_stored(std::string_view /*key*/, std::variant<bool, int>) {}
    virtual void particles_made(std::string_view /*file*/) {}
    virtual void asset_missing(std::string_view /*file*/) {}
};

template <class Service>
Service& silent() {
    static Service twin;
    return twin;
}

// The services must outlive the engine.
struct Platform {
    std::string asset_folder{};
    std::string data_folder{};
    Vec2 frame = CANVAS;  // in pixels
    std::uint32_t seed = 1;
    Host* host = &silent<Host>();
    Codec* codec = &silent<Codec>();
    Speaker* speaker = &silent<Speaker>();
    // Asked each time there is something to draw, so a host can put off making its GL context.
    std::function<Renderer&()> renderer = silent<Renderer>;
    Observer* observer = &silent<Observer>();
};

}  // namespace engine
