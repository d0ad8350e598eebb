// The game in a window.

#include "activities/levels.h"
#include "backends/gl_window.h"
#include "backends/sdl_codec.h"
#include "backends/sdl_speaker.h"
#include "hosts/asset_folder.h"
#include "hosts/desktop/adless_host.h"
#include "hosts/desktop/input.h"
#include "shell/salon_app.h"

#include <chrono>
#include <thread>
#include <utility>

namespace salon {
namespace {

using engine::GlWindow, engine::SdlCodec, engine::SdlSpeaker;

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Without a home the game still plays; its saves just don't last.
std::string data_folder() {
    // SDL allocates the path, so SDL has to free it. It is null when the folder can't be found or
    // made.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", SalonApp::VIEW_NAME), SDL_free);
    if (folder) return folder.get();
    log_error(format("There is no folder for saved games (%s).", SDL_GetError()));
    return std::filesystem::temp_directory_path() / SalonApp::VIEW_NAME;
}

// The query decides the unit: `SDL_GetWindowSize` answers in the units of the mouse,
// `SDL_GL_GetDrawableSize` in pixels, and the two differ on a dense display. Neither side comes
// out below 1, so a size can be divided by.
Vec2 measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    query(window, &width, &height);
    return {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

void run(SDL_Window* window) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(SalonApp::FRAME_INTERVAL));
    Input input;
    SDL_GL_SetSwapInterval(1);
    for (auto last = Clock::now(), due = last; director().scene();) {
        // Sleeps until something happens, instead of spinning while there is nothing to draw.
        // Given null, SDL leaves the event in the queue for the loop below.
        if (input.away()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event, measure(SDL_GetWindowSize, window));
        input.end_frame();

        const auto now = Clock::now();
        // Each step gets the time since the one before, including what was spent waiting for
        // events.
        director().step(Seconds(now - std::exchange(last, now)).count());
        if (input.away()) continue;
        // Measured anew for each picture, so that a resized window takes effect at once.
        director().platform.frame = measure(SDL_GL_GetDrawableSize, window);
        director().draw();
        SDL_GL_SwapWindow(window);

        // The display may be faster than the game, or not wait at all.
        due = std::max(due + interval, Clock::now());
        // A late frame isn't made up for. If the next is due at 117 ms and it is 110, this sleeps
        // for 7; if it is already 130, the due time moves to 130 and the following frame is
        // counted from there.
        std::this_thread::sleep_until(due);
    }
}

int play() {
    const std::string assets = asset_folder();
    // With an error code the test doesn't throw, and a folder that can't be looked at counts as
    // absent.
    if (std::error_code ignored; !std::filesystem::is_directory(assets, ignored)) {
        log_error("The game's pictures and sounds aren't in " + assets + ".");
        return EXIT_FAILURE;
    }
    start_hook(all_levels());
    SdlCodec codec;
    const auto window = GlWindow::on_screen(codec, SalonApp::VIEW_NAME, SalonApp::SURFACE_FORMAT);
    if (!window->error().empty()) {
        log_error(window->error());
        return EXIT_FAILURE;
    }
    SdlSpeaker speaker;
    AdlessHost host;
    application->launch({.asset_folder = assets,
                         .data_folder = data_folder(),
                         .frame = measure(SDL_GL_GetDrawableSize, window->handle()),
                         .seed = std::random_device{}(),
                         .host = &host,
                         .codec = &codec,
                         .speaker = &speaker,
                         .renderer = [&]() -> Renderer& { return window->renderer(); }});
    run(window->handle());
    // The application holds pointers to the host, codec and speaker and a way to the window, all
    // locals of this function, so it has to go before they do.
    application.reset();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace salon

int main(int, char**) { return salon::play(); }
