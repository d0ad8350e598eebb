#pragma once

#include "backends/gl_renderer.h"

#include <SDL.h>

#include <optional>

namespace engine {

// A window with an OpenGL ES 2 context, and the renderer that draws on it.
class GlWindow {
public:
    // Needs no display: what is drawn can only be read back.
    static std::unique_ptr<GlWindow> offscreen(Codec& codec, Vec2 pixels);
    // Resizable, as large as fits the screen with the canvas's proportions. The picture keeps those at any size.
    static std::unique_ptr<GlWindow> on_screen(Codec& codec, const char* title, const SurfaceFormat& format);

    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    // Empty if all went well; otherwise one sentence, and the renderer is the silent one.
    const std::string& error() const { return error_; }
    Renderer& renderer() { return renderer_ ? *renderer_ : silent<Renderer>(); }
    SDL_Window* handle() const { return window_; }
    // Makes a new context, for when the old one has been lost.
    void renew_context();

private:
    GlWindow(Codec& codec, const char* driver);
    void open(const char* title, Vec2 size, const SurfaceFormat& format, Uint32 flags);

    Codec& codec_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::optional<GlRenderer> renderer_;
};

}  // namespace engine
