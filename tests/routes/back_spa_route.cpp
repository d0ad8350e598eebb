/*
 * Chooses the next gesture for the back level from the scene's state at that moment, and remembers
 * nothing between calls. A held tool comes first, then the slider, and only with neither in play
 * does the stage decide. Picking something up waits until Touch_Lock is 0, while drags go ahead
 * whatever it is.
 */
#include "activities/back_spa/back_spa_view.h"
#include "routes/routes.h"

namespace salon {
namespace {

using Stage = Backspaview::Stage;

// The hint only leads to the middle of the back; the small targets have circles and outlines instead.
Gesture use_tool(const Backspaview& spa) {
    const auto untouched = [](const Node* node) { return node->tag == Backspaview::UNTOUCHED; };
    switch (spa.Tool_No) {
        // The offset is added to the target's own position, so the finger stands beside it: a
        // patch at (400, 300) sends it to (440, 270).
        case 3: return drag(first_of(spa.Wax_Patch, untouched)->position + Vec2{40, -30});
        case 4: return drag(first_of(spa.Wax_Strip, untouched)->position - Vec2{0, 30});
        case 5: return drag(first_of(spa.Pimple, untouched)->position - Vec2{0, 50});
        case 11: return drag(spa.Stone_Hint[spa.Stone_No]->position - Vec2{0, 30});
        default: return rub({423, 343});
    }
}

}  // namespace

// Points given as numbers are where the hints start and end.
Gesture back_spa_route(Scene& scene) {
    auto& spa = dynamic_cast<Backspaview&>(scene);
    const auto pick = [&](Vec2 at) { return spa.Touch_Lock == 0 ? press(spa.to_canvas()(at)) : rest(); };
    const auto laid = [](const Node* node) { return node->tag == Backspaview::TREATED; };

    if (spa.Tool_Held) return use_tool(spa);
    if (spa.Slider.held()) return drag({511, 50}, {96, 0});
    // Must come before the stages: while the pass runs, a knob that is not held has to be taken
    // hold of again, whatever Step_No is.
    if (spa.Slider_State == Backspaview::Pass::Running) return pick(spa.Slider.Slider_Knob->position);
    switch (spa.Step_No) {
        case Stage::PickSteam: return pick({431, 449});
        case Stage::Steam: return drag({431, 268}, {0, 181});
        case Stage::PullStrip: return pick(first_of(spa.Wax_Strip, laid)->position);
        case Stage::PickClay:
        case Stage::PickRoseWater:
        case Stage::PickStick:
        case Stage::PickStickInBowl: return pick(spa.Hint_From);
        case Stage::Clay:
        case Stage::RoseWater:
        case Stage::Stick: return drag(spa.Hint_To);
        // The midpoint and half the span: a hint from (100, 200) to (300, 200) gives (200, 200)
        // and (-100, 0).
        case Stage::Stir: return drag((spa.Hint_From + spa.Hint_To) / 2, (spa.Hint_From - spa.Hint_To) / 2);
        case Stage::LiftStone: return pick(spa.Stone_Use[spa.Stone_Out_No]->position);
        case Stage::Finale: return press_next(Coin_Backspaview);
        default: return pick({129, 180});
    }
}

}  // namespace salon
