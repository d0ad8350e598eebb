/*
 * Gives the level screens their buttons and a common way to leave by them. The constructor loads
 * the play counts, which add_level_buttons() needs for the new markers and Order_Level_Buttons()
 * for the order, and the buttons must exist before they can be ordered. A tap sets LEVEL_NO and
 * runs the screen's own callback, which may be leave_for_level().
 */
#include "shell/screens/level_chooser.h"

#include <utility>

namespace salon {
namespace {

// The nail studio shows its own ads, once a branch has been picked.
constexpr int NAIL_STUDIO = 7;

// The names really do hold the byte 0x10.
std::string marker_frame(int number) { return format("new_ani_frem\x10_%d.png", number); }

}  // namespace

LevelChooser::LevelChooser(std::string_view name, std::string_view background) : NavigationScreen(name, background) {
    Quillomar::removeQuillomARRewardListener();
    Load_Level_Plays();
}

void LevelChooser::add_level_buttons(Node* parent, const char* pictures, const Slots& slots, Vec2 marker_offset,
                                     std::function<void()> chosen) {
    chosen_ = std::move(chosen);
    const Action twinkle = forever(animate({marker_frame(1), marker_frame(2), marker_frame(3)}, 0.16f));
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        Button* button = Level_Buttons[level] = parent->add_button(format(pictures, level), slots[level - 1]);
        button->tag = level;
        button->on_release = [this, level] {
            // Only the first tap gets past, as exchange() sets the flag and returns its old value.
            // This keeps LEVEL_NO from changing during a delayed opening, such as the half second
            // of LevelScreen_New.
            if (std::exchange(Level_Chosen, true)) return;
            LEVEL_NO = level;
            chosen_();
        };
        New_Marker[level] =
            button->add_sprite(marker_frame(1), button->size / 2 + marker_offset, {.visible = LevelValue[level] <= 0});
        New_Marker[level]->run(twinkle);
    }
}

void LevelChooser::Order_Level_Buttons(const Slots& slots) {
    // Sorts a copy, so that Level_Buttons stays indexed by level number.
    std::array<Button*, LEVEL_COUNT> order = Level_Buttons;
    // The pair settles ties by number: if level 1 has been played once, levels 2 and 3 not at all
    // and the others twice, the order begins 2, 3, 1.
    std::ranges::sort(order, {}, [](const Button* button) { return std::pair(LevelValue[button->tag], button->tag); });
    for (int slot = 0; slot < LEVEL_COUNT; ++slot) order[slot]->position = slots[slot];
}

void LevelChooser::add_carousel() {
    Slots Level_Slots;
    // The centres run from x = 200 to 1960, within the 2100 of the scrolled content.
    for (int slot = 0; slot < LEVEL_COUNT; ++slot) Level_Slots[slot] = {200 + 220 * static_cast<float>(slot), 125};
    Level_Scroll = add<ScrollView>(0, ScrollView::Scrolls::Sideways, Vec2{384, 120}, Vec2{768, 250}, Vec2{2100, 220});
    add_level_buttons(Level_Scroll->content, "new_play_area_%d.png", Level_Slots, {-70, -10},
                      [this] { leave_for_level(); });
    Order_Level_Buttons(Level_Slots);
}

void LevelChooser::leave_for_level() {
    open_check = 0;
    audio().stop_all();
    show_level_ads();
    Quillomar::hideIconAd();
    Quillomar::hideRectangleBanner();
    hide_native_ad();
    Count_Level_Play(LEVEL_NO);
    Dispatch_Level(LEVEL_NO);
}

void LevelChooser::show_level_ads() {
    if (LEVEL_NO == NAIL_STUDIO) return;
    Quillomar::showInterstitialAds();
    Quillomar::showBannerAdsTop();
}

void LevelChooser::show_native_ad() {
    native_ad_shown_ = true;
    QLMNativeJNI::showNativeAds();
}

void LevelChooser::hide_native_ad() const {
    // Does nothing on a screen that hasn't shown the ad, so leave_for_level() needs no check of
    // its own.
    if (native_ad_shown_) QLMNativeJNI::hideNativeAds();
}

}  // namespace salon
