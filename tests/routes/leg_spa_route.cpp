#include "activities/leg_spa/leg_spa_feet.h"
#include "activities/leg_spa/leg_spa_view.h"
#include "routes/routes.h"

namespace salon {
namespace {

// Where the hint starts, unless it is a knob that was let go further up its track.
Gesture pick(const LegSpa& spa) {
    const LegSpa::Tool* tool = spa.offered();
    if (spa.Touch_Lock != 0 || !tool || tool->thumb->busy()) return rest();
    const bool slid = tool->thumb == spa.Slider.Slider_Knob && !tool->thumb->contains(tool->hint.from);
    return slid ? press(tool->thumb) : press(spa.to_canvas()(tool->hint.from));
}

Gesture sweep(Vec2 from, Vec2 to) { return drag((from + to) / 2, (from - to) / 2); }

template <class Drops>
Gesture dry(const Drops& drops) {
    return rub(first_of(drops, [](const Node* drop) { return drop->opacity > 0; })->position);
}

}  // namespace

// A tool goes to where its hint ends, and on to the same place on the other leg if it has work on both.
Gesture leg_spa_route(Scene& scene) {
    using enum LegSpa_View::Stage;
    const auto& spa = dynamic_cast<LegSpa_View&>(scene);
    const LegSpa::Tool* tool = spa.in_hand();
    if (!tool) return pick(spa);
    switch (tool->step) {
        case DipCream:
        case DipHairCream:
        case AddPowder:
        case AddAloe:
        case AddRoseWater: return drag(tool->hint.to);
        case Stir:
        case MassageLegs: return sweep(tool->hint.from, tool->hint.to);
        case DryLegs: return dry(spa.Water_Drop);
        default: return sweep(tool->hint.to, tool->hint.to + Vec2{150, 0});
    }
}

Gesture feet_spa_route(Scene& scene) {
    using enum LegSpa_Feet::Stage;
    const auto& spa = dynamic_cast<LegSpa_Feet&>(scene);
    if (spa.View_Particle) return press_next(LegSpa_FeetCoin);
    const LegSpa::Tool* tool = spa.in_hand();
    if (!tool) return pick(spa);
    switch (tool->step) {
        case WetCotton:
        case FillBowl:
        case PourCoconutOil:
        case PourRoseWater:
        case PourPetals: return drag(tool->hint.to);
        case MassageFeet: return sweep(tool->hint.from, tool->hint.to);
        case DryFeet: return dry(spa.Water_Drop);
        default: return sweep(tool->hint.to, tool->hint.to + Vec2{327, 0});
    }
}

}  // namespace salon
