/*
 * Holds small routines that the navigation screens share: the sponsor's button, the frame for an
 * icon ad and the burst for a tapped button. A screen makes its burst once with add_tap_burst(),
 * and burst_on() then moves it to the button and restarts it.
 */
#include "shell/screens/navigation_screen.h"

namespace salon {

Sprite* NavigationScreen::add_sponsor_button(Vec2 at, Action motion) {
    Sprite* button = add_sprite("YoutubeButton.png", at, {.z = 12, .scale = 0.5f});
    button->run(std::move(motion));
    return button;
}

// A touch that is used up here answers true, so that the caller can leave its other buttons alone.
bool NavigationScreen::tap_sponsor(const Sprite* button, Vec2 point) {
    if (!button->contains(point)) return false;
    audio().play("tap_button.mp3");
    AdSponsor::showVideoSponsorAds();
    return true;
}

void NavigationScreen::offer_icon_ad(Sprite* frame, Vec2 frame_at, Vec2 ad_at) {
    if (Quillomar::isIconADLoaded()) {
        frame->position = frame_at;
        Quillomar::showIconAd(ad_at.x, ad_at.y, 100, 100);
    } else {
        Quillomar::hideIconAd();
    }
}

Particles* NavigationScreen::add_tap_burst() {
    Particles* burst = add_particles("All_tool_final_Pelko.plist", {512000, 384000}, {.z = 40});
    burst->stop();
    return burst;
}

void NavigationScreen::burst_on(Particles* burst, const Node* button) {
    burst->restart();
    burst->position = button->position;
    audio().play("magical_sound_1.mp3");
}

}  // namespace salon
