#pragma once

#include "shell/dispatch.h"
#include "shell/numbered.h"
#include "shell/screens/navigation_screen.h"

namespace salon {

// A screen with a button for each level, marked as new until it has been played. One choice counts.
class LevelChooser : public NavigationScreen {
protected:
    using Slots = std::array<Vec2, LEVEL_COUNT>;

    LevelChooser(std::string_view name, std::string_view background);

    // `pictures` is a pattern for the level's number; the markers sit that far from the buttons' centres.
    // `chosen` runs for the first level that is chosen, with `LEVEL_NO` set to it; later choices do nothing.
    void add_level_buttons(Node* parent, const char* pictures, const Slots& slots, Vec2 marker_offset,
                           std::function<void()> chosen);
    // Least played first, then by number.
    void Order_Level_Buttons(const Slots& slots);
    // All nine in that order, in a row that scrolls along the foot of the screen. A choice leaves at once.
    void add_carousel();

    // What a level button does on the screens over an activity or between two: every sound stops, the
    // play is counted, and `LEVEL_NO` opens at once with the ads of a change of level.
    void leave_for_level();
    static void show_level_ads();
    // A screen that shows the native ad hides it again when it opens a level.
    void show_native_ad();
    void hide_native_ad() const;

    ScrollView* Level_Scroll = nullptr;

private:
    bool Level_Chosen = false;
    bool native_ad_shown_ = false;
    std::function<void()> chosen_;
    Numbered<Button*, LEVEL_COUNT> Level_Buttons{};
    Numbered<Sprite*, LEVEL_COUNT> New_Marker{};
};

}  // namespace salon
