#pragma once

#include "shell/dispatch.h"

namespace salon {

// The game as a host sees it. Once it is launched, the host drives `director()`.
class SalonApp {
public:
    static constexpr const char* VIEW_NAME = "lumivetta";
    static constexpr double FRAME_INTERVAL = 1.0 / 60;
    static constexpr SurfaceFormat SURFACE_FORMAT{.depth = 24, .stencil = 8};

    // Once, when the host has a surface. Afterwards the first loading screen is running.
    void launch(Platform platform);
    bool launched() const { return engine_.has_value(); }
    void enter_background();
    void enter_foreground();

    // One round of the banner keeper: see `viewScale`.
    static void GetBannerHeight(Node* node);

private:
    std::optional<Engine> engine_;
};

// A host resets this before it destroys the services that it launched the game with.
inline std::unique_ptr<SalonApp> application;

void start_hook(DispatchTable levels);

// Every activity calls this once, with its layer. Now and every second, it restarts the music if that
// has been stopped and, as soon as there is a banner, squeezes the layer down from under it.
void viewScale(Node* node);

}  // namespace salon
