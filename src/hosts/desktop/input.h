#pragma once

#include "shell/engine_words.h"

#include <SDL.h>

namespace salon {

// Turns a window's events into what a phone would send.
class Input {
public:
    // `window` is the size that the mouse's places are measured in.
    void handle(const SDL_Event& event, Vec2 window);
    // Sends each finger's latest move. A move is a unit of rubbing, so a fast mouse gets only one a frame.
    void end_frame();
    // A minimised or hidden window is in the background.
    bool away() const { return minimised_ || hidden_; }

private:
    struct Finger {
        int id;
        Vec2 point;
        bool moved = false;
    };

    void mouse(Phase phase, Uint32 device, int x, int y, Vec2 window);
    void finger(Phase phase, const SDL_TouchFingerEvent& event, Vec2 window);
    void touch(Phase phase, int id, Vec2 in_window, Vec2 window);
    void window_changed(Uint8 change);

    std::vector<Finger> fingers_;
    bool minimised_ = false, hidden_ = false;
};

}  // namespace salon
