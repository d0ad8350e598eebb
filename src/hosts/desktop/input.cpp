/*
 * Mouse and finger events are brought to one form, a finger's number and a point on the canvas.
 * Downs and ups go to the director at once, while a move is only remembered until `end_frame`
 * sends the latest one, so that must be called after a frame's events have been handled. Window
 * events update two flags, and the application is told only when the answer of `away` changes.
 */
#include "hosts/desktop/input.h"

#include "backends/gl_renderer.h"
#include "shell/salon_app.h"

#include <utility>

namespace salon {
namespace {

constexpr int MOUSE_FINGER = -1;

// A tool dragged out of the window stays at its edge.
Vec2 to_canvas(Vec2 in_window, Vec2 window) {
    const Rect picture = letterbox(window);
    // The scale is taken from the height alone. SDL counts y down from the top and the canvas
    // counts it up, so the picture's lower edge becomes 0 and its upper edge `CANVAS.y`.
    const Vec2 at = (picture.nearest(in_window) - picture.low) * (CANVAS.y / picture.size().y);
    return {at.x, CANVAS.y - at.y};
}

}  // namespace

void Input::handle(const SDL_Event& event, Vec2 window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended, event.button.which,
                      event.button.x, event.button.y, window);
            break;
        case SDL_MOUSEMOTION: mouse(Phase::Moved, event.motion.which, event.motion.x, event.motion.y, window); break;
        case SDL_FINGERDOWN: finger(Phase::Began, event.tfinger, window); break;
        case SDL_FINGERMOTION: finger(Phase::Moved, event.tfinger, window); break;
        case SDL_FINGERUP: finger(Phase::Ended, event.tfinger, window); break;
        // No other key is passed on: on the first screen any key would end the game.
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) director().key_released(Key::Back);
            break;
        case SDL_WINDOWEVENT: window_changed(event.window.event); break;
        case SDL_QUIT: director().end_game(); break;
        default: break;
    }
}

// SDL reports a finger a second time as the mouse, and may report the mouse as a finger.
void Input::mouse(Phase phase, Uint32 device, int x, int y, Vec2 window) {
    if (device != SDL_TOUCH_MOUSEID) touch(phase, MOUSE_FINGER, {static_cast<float>(x), static_cast<float>(y)}, window);
}

void Input::finger(Phase phase, const SDL_TouchFingerEvent& event, Vec2 window) {
    // A trackpad reports places on the pad, not in the window. The indirect kinds of device come
    // after the direct one in SDL's enumeration.
    const bool trackpad =
        SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    // SDL gives a finger's place as a fraction of the window: 0.5 across one 800 wide becomes 400.
    if (event.touchId != SDL_MOUSE_TOUCHID && !trackpad)
        touch(phase, static_cast<int>(event.fingerId), Vec2{event.x, event.y} * window, window);
}

void Input::touch(Phase phase, int id, Vec2 in_window, Vec2 window) {
    const Vec2 point = to_canvas(in_window, window);
    const auto known = std::ranges::find(fingers_, id, &Finger::id);
    if (phase == Phase::Moved) {
        // A move without a down before it, such as a mouse hovering with no button held, is
        // dropped here.
        if (known != fingers_.end()) *known = {id, point, true};
        return;
    }
    if (known != fingers_.end()) {
        // The move still waiting goes out before the up, or before a repeated down, so that the
        // game sees the touches in the order they happened.
        if (known->moved) director().touch(Phase::Moved, id, known->point);
        fingers_.erase(known);
    }
    if (phase == Phase::Began) fingers_.push_back({id, point});
    director().touch(phase, id, point);
}

void Input::end_frame() {
    for (Finger& each : fingers_)
        if (std::exchange(each.moved, false)) director().touch(Phase::Moved, each.id, each.point);
}

void Input::window_changed(Uint8 change) {
    const bool was_away = away();
    if (change == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) minimised_ = false;
    if (change == SDL_WINDOWEVENT_HIDDEN) hidden_ = true;
    if (change == SDL_WINDOWEVENT_SHOWN) hidden_ = false;
    // A window that is minimised and then hidden as well enters the background once, and comes
    // back only when both flags are clear.
    if (away() == was_away) return;
    if (away()) application->enter_background();
    else application->enter_foreground();
}

}  // namespace salon
