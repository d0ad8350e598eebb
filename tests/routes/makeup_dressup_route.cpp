/*
 * Plays the makeup and dress-up scenes by finding the first category not yet done and pressing
 * whatever leads to its item. Both routes close a video popup before they choose, and rest while
 * certain parts of the scene are busy. Progress is read from the scene at each call, so a press
 * that had no effect is simply tried again.
 */
#include "activities/makeup_dressup/dressup_view.h"
#include "activities/makeup_dressup/makeup_view.h"
#include "routes/routes.h"

namespace salon {
namespace {

// A busy popup counts as up even at scale 0, so the routes wait for it instead of pressing what is
// behind it.
bool is_up(const VideoPopup& popup) { return popup.Popup_Layer->scale.x > 0 || popup.Popup_Layer->busy(); }

Gesture dismiss(const VideoPopup& popup) { return popup.Popup_Layer->busy() ? rest() : press(popup.Close_Btn); }

// The number of the first category that is still to do; one too many if there is none.
int first_left(const auto& done) { return static_cast<int>(std::ranges::find(done, false) - done.begin()) + 1; }

}  // namespace

// Both routes take each category's second item, which is always free.

Gesture makeup_route(Scene& scene) {
    auto& view = dynamic_cast<Makeup_View&>(scene);
    if (is_up(*view.Video_Popup)) return dismiss(*view.Video_Popup);
    if (view.Background->busy() || view.Category_Bar->busy()) return rest();
    if (view.Finish_Done) return press_next(coin_Makeup_View);

    // With only the first two categories done, the search stops at index 2 and wanted is 3.
    const int wanted = first_left(view.Applied);
    if (view.Category_No == wanted && view.Item_Panel->position.x > 0)
        return press(view.Panel_Page > 0 ? view.Panel_Up : view.Item_Btn[2]);
    // Reached when the wanted category's panel is not out. A bar below 0 has to come back before a
    // thumb can be pressed, so Done goes first.
    if (view.Category_Bar->position.y < 0) return press(view.Done_Btn);
    if (view.Category_Thumb[wanted]->visible) return press(view.Category_Thumb[wanted]);
    return press(view.Bar_Page == 0 ? view.Bar_Next : view.Bar_Prev);
}

Gesture dressup_route(Scene& scene) {
    auto& view = dynamic_cast<Dressup_View&>(scene);
    if (view.Background->busy() || view.Fly_Item->busy()) return rest();
    if (is_up(*view.Video_Popup)) return dismiss(*view.Video_Popup);
    if (view.View_Particle) return press_next(coin_Dressup_View);

    const int wanted = first_left(view.Cat_Done);
    const Sprite* item = view.Page_Node[wanted][2];
    // If the item is hidden, even with its category open, the icon is pressed instead.
    return press(view.Category_No == wanted && item->visible ? item : view.Cat_Icon[wanted]);
}

}  // namespace salon
