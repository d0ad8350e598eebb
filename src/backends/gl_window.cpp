#include "backends/gl_window.h"

#include "engine/log.h"

namespace engine {

GlWindow::GlWindow(Codec& codec, const char* driver) : codec_(codec) {
    if (SDL_VideoInit(driver) != 0) error_ = format("There is no display to open a window on (%s).", SDL_GetError());
}

std::unique_ptr<GlWindow> GlWindow::offscreen(Codec& codec, Vec2 pixels) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<GlWindow> window(new GlWindow(codec, "offscreen"));
    window->open("", pixels, {}, SDL_WINDOW_HIDDEN);
    if (!window->error_.empty()) log_error(window->error_);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::on_screen(Codec& codec, const char* title, const SurfaceFormat& format) {
    // Where Wayland can't be, looking for it only adds a complaint of its own to ours.
    const bool may_be_wayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    const char* drivers = may_be_wayland || SDL_getenv("SDL_VIDEODRIVER") ? nullptr : "x11,kmsdrm";
    std::unique_ptr<GlWindow> window(new GlWindow(codec, drivers));
    // Left to choose, SDL falls back on a driver that shows nothing.
    const std::string_view driver = window->error_.empty() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy"))
        window->error_ = "There is no display to open a window on.";
    SDL_Rect screen{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &screen);
    const float fit = 0.9f * std::min(static_cast<float>(screen.w) / CANVAS.x, static_cast<float>(screen.h) / CANVAS.y);
    window->open(title, Vec2{3, 4} * std::floor(CANVAS.y * fit / 4), format,
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window;
}

void GlWindow::open(const char* title, Vec2 size, const SurfaceFormat& format, Uint32 flags) {
    if (!error_.empty()) return;
    const std::pair<SDL_GLattr, int> attributes[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                     {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                                     {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                     {SDL_GL_RED_SIZE, format.red},
                                                     {SDL_GL_GREEN_SIZE, format.green},
                                                     {SDL_GL_BLUE_SIZE, format.blue},
                                                     {SDL_GL_ALPHA_SIZE, format.alpha},
                                                     {SDL_GL_DEPTH_SIZE, format.depth},
                                                     {SDL_GL_STENCIL_SIZE, format.stencil},
                                                     {SDL_GL_MULTISAMPLESAMPLES, format.samples}};
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                               static_cast<int>(size.y), SDL_WINDOW_OPENGL | flags);
    renew_context();
}

void GlWindow::renew_context() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (context_) renderer_.emplace(codec_).letterboxed = SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE;
    else error_ = format("OpenGL ES 2 isn't available here (%s).", SDL_GetError());
}

GlWindow::~GlWindow() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_VideoQuit();
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a little memory until the process ends, which would look lost once SDL had unloaded
// it. So under the leak checker nothing is unloaded. D-Bus, which SDL opens, really does lose a kilobyte;
// saying so at every exit would add lines to what the game says when it can't start.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept { return 0; }
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
