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
    void add_level_buttons(Node* parent, const char* pictures, const Slots& slots, Vec2 marker_offset);
    // Least played first, then by number.
    void Order_Level_Buttons(const Slots& slots);
    // All nine in that order, in a row that scrolls along the foot of the screen.
    void add_carousel();

    // The player has chosen `LEVEL_NO`. Unless a screen says otherwise, it opens at once.
    virtual void OnButtonClick();
    virtual void hide_own_ads() {}
    static void show_level_ads();

    ScrollView* Level_Scroll = nullptr;

private:
    void choose(int level);

    bool Level_Chosen = false;
    Numbered<Button*, LEVEL_COUNT> Level_Buttons{};
    Numbered<Sprite*, LEVEL_COUNT> New_Marker{};
};

}  // namespace salon
