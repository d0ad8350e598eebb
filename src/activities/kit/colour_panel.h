#pragma once

#include "activities/kit/tool_motions.h"
#include "shell/numbered.h"

namespace salon {

// Ten polish colours on two pages of five. All but the first two start behind a video badge.
class ColourPanel {
public:
    Sprite* const Colour_Panel;
    Sprite* const Colour_Next;
    Sprite* const Colour_Back;
    Sprite* const Done_Button;
    Numbered<Sprite*, 10> Colours{}, Lock_Badges{};

    // `colour_image` has a %d for the colour's number.
    ColourPanel(Node* scene, const char* colour_image);

    // These two answer how many seconds it takes until the page is ready.
    float come();
    float turn_page(Sprite* arrow);
    void leave();

    // Its number, or 0 if there is none.
    int colour_at(Vec2 point) const;
    // A badge that was on its way when the reward came is shown, but transparent, and locks nothing.
    bool locked(int colour) const { return Lock_Badges[colour]->visible && Lock_Badges[colour]->opacity != 0; }
    void unlock();

private:
    float deal_page(bool second, float wait);
};

}  // namespace salon
