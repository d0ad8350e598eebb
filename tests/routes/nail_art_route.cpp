/*
 * Plays the nail art level, with one route for each of its six scenes. Which way the start screen
 * leads depends on two globals that outlive a scene: nail_style_wanted, and the NA_Dec_Select
 * entries read by decorated(). Within a scene, each route deals with popups, held tools and moving
 * parts before it presses anything new, and the order of those tests matters.
 */
#include "activities/nail_art/decoration.h"
#include "activities/nail_art/designer.h"
#include "activities/nail_art/full_hand.h"
#include "activities/nail_art/match_style.h"
#include "activities/nail_art/start_screen.h"
#include "activities/nail_art/style_chooser.h"
#include "routes/routes.h"

// Either branch is played to the end of decoration. The level is then left by the full hand's Next.

namespace salon {
namespace {

using Designer = FreeStyle_Nailview;

// All three entries must be above 0; a single one left at 0 keeps the level going.
bool decorated() { return NA_Dec_Select[1] > 0 && NA_Dec_Select[2] > 0 && NA_Dec_Select[3] > 0; }

// Rests while the node's canvas point is outside the canvas, so that one still sliding in is not
// pressed too early.
Gesture press_if_on_screen(const Node* node) {
    return Rect{{}, CANVAS}.contains(on_canvas(node)) ? press(node) : rest();
}

bool is_up(const VideoPopup& popup) { return popup.Popup_Layer->scale != 0; }
Gesture dismiss(const VideoPopup& popup) { return popup.Popup_Layer->busy() ? rest() : press(popup.Close_Btn); }

// The free items are on the first page.
Gesture press_free_item(const ItemPicker& picker, const Sprite* thumb) {
    // On a later page the thumb is out of reach, so the panel is first paged up, one press a call,
    // until Panel_Page is 0.
    return press_if_on_screen(picker.Panel_Page > 0 ? picker.Panel_Up : thumb);
}

// Unlike a rest, a press also frees what a cancelled touch has left in the hand.
Gesture use_what_is_held(const Designer& designer) {
    const Gesture let_go = press(designer.Drop_Area);
    const float height = designer.Touch_Point.y;
    // The brush climbs from wherever the touch now is: at height 700 the next drag is centred on
    // 709. From 880 upwards it is let go.
    if (designer.Brush_Held) return height < 880 ? drag({384, height + 9}, {125, 0}) : let_go;
    if (designer.Category_No < Designer::STICKER || designer.Chosen_Item[designer.Category_No] == 0) return let_go;
    const Vec2 spot = designer.Category_No == Designer::STICKER ? CENTRE : Vec2{384, 700};
    // The probe is compared 50 points lower than it stands. For the spot (384, 700), a probe at
    // (384, 750) is exactly there, and anything within 2 points is near enough to let go.
    return (designer.Drop_Probe->position - Vec2{0, 50} - spot).length() > 2 ? drag(spot) : let_go;
}

}  // namespace

Gesture nail_start_route(Scene& scene) {
    // Once decorated, even a run that wanted a style takes the full hand branch, because only that
    // scene's route presses the level's Next.
    const int branch = nail_style_wanted == 0 || decorated() ? FULL_HAND_BRANCH : STYLES_BRANCH;
    return press_if_on_screen(dynamic_cast<NailArt_Sublevel_1&>(scene).Type_Choice[branch]);
}

Gesture full_hand_route(Scene& scene) {
    auto& hand = dynamic_cast<N_FullhandView&>(scene);
    if (decorated()) return press_next(coin_N_FullhandView_View);
    return press_if_on_screen(PhotoViewManage ? hand.Done_Btn : hand.Nail_Circle[N_FullhandView::FIRST_NAIL]);
}

Gesture nail_designer_route(Scene& scene) {
    auto& designer = dynamic_cast<Designer&>(scene);
    if (is_up(*designer.Popup)) return dismiss(*designer.Popup);
    // Comes before the waiting below, so that something held is still moved or let go while the
    // scene is between steps.
    if (designer.Touch_Held) return use_what_is_held(designer);
    if (designer.Between_Steps || designer.Item_Panel->busy()) return rest();
    if (designer.Done_Btn->opacity == ENABLED) return press(designer.Done_Btn);
    if (designer.Category_No == Designer::POLISH && designer.Polish_Brush->visible)
        return designer.Polish_Brush->busy() ? rest() : press(designer.Polish_Brush);
    return press_free_item(designer, designer.Item_Thumb[1]);
}

Gesture style_chooser_route(Scene& scene) {
    auto& chooser = dynamic_cast<NailArt_Sublevel_2&>(scene);
    if (is_up(chooser.Video_Popup)) return dismiss(chooser.Video_Popup);
    const int style = std::max(1, nail_style_wanted);
    // A style whose lock badge is visible is swapped for style 1, and a wanted style of 0 has
    // already become 1.
    return press(chooser.Style_Image[chooser.Lock_Badge[style]->visible ? 1 : style]);
}

Gesture match_style_route(Scene& scene) {
    using Match = NailMatchStyleView;
    auto& match = dynamic_cast<Match&>(scene);
    // The finger goes where the hint's fingertip starts and ends.
    if (!match.Tool_Held) {
        if (match.Done_Btn->position == DONE_PLACE) return press(match.Done_Btn);
        const Node* button = first_of(match.Tray_Btn, [](const Node* node) { return node->tag == UNTAGGED; });
        // The press goes to a fixed point and not to the button's centre, so the route waits until
        // the button has stopped and covers that point.
        return button->busy() || !button->contains(Match::HINT_FROM) ? rest()
                                                                     : press(match.to_canvas()(Match::HINT_FROM));
    }
    switch (match.Tool_No) {
        case Match::NAIL_FILE: return rub(Match::HINT_TO[Match::NAIL_FILE]);
        // A brush has to go all round the nail.
        case Match::COLOUR:
        case Match::PATTERN:
            // Takes the first checkpoint whose opacity is still FREE, so the brush goes round them
            // in order. One at (300, 400) sends the finger to (320, 520).
            return drag(first_of(match.Checkpoint, [](const Node* node) { return node->opacity == FREE; })->position +
                        Vec2{20, 120});
        default: return drag(Match::HINT_TO[match.Tool_No]);
    }
}

Gesture decoration_route(Scene& scene) {
    auto& decoration = dynamic_cast<Decoration&>(scene);
    if (is_up(*decoration.Popup)) return dismiss(*decoration.Popup);
    if (decoration.Background->busy()) return rest();
    for (int category = 1; category <= decoration.Applied.COUNT; ++category) {
        // Only the first category without an applied item gets past this line: its button is
        // pressed if it is not open, otherwise its first item. Done is reached when none is left.
        if (decoration.Applied[category]) continue;
        if (decoration.Category_No != category) return press(decoration.Category_Btn[category]);
        return press_free_item(decoration, decoration.Item_Thumb[1]);
    }
    return press(decoration.Done_Btn);
}

}  // namespace salon
