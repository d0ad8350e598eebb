#pragma once

#include "bridge/ad_sponsor.h"
#include "bridge/native_ads.h"
#include "shell/motions.h"
#include "shell/state.h"

namespace salon {

// What the screens between the activities have in common.
class NavigationScreen : public Scene {
protected:
    NavigationScreen(std::string_view name, std::string_view background)
        : Scene(name), Screen_Bg(add_sprite(background, CENTRE)) {}

    static void close() { director().end_game(); }

    Sprite* add_sponsor_button(Vec2 at, Action motion);
    // Asks for the sponsor's video if the point is on the button, and answers whether it was.
    static bool tap_sponsor(const Sprite* button, Vec2 point);
    // If the host has an icon ad, brings the frame in and has the ad shown inside it.
    static void offer_icon_ad(Sprite* frame, Vec2 frame_at, Vec2 ad_at);
    // The burst for a tapped button. It waits far away, stopped.
    Particles* add_tap_burst();
    static void burst_on(Particles* burst, const Node* button);

    Sprite* const Screen_Bg;
};

}  // namespace salon
