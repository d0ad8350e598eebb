/*
 * Picks the next gesture for the hair level from the tool that the scene wants and the stage it is
 * at. A wanted tool is dealt with before the stage is looked at, so the switch is reached only
 * when wanted() returns null.
 */
#include "activities/hair_spa/hair_spa.h"
#include "routes/routes.h"

namespace salon {

Gesture hair_spa_route(Scene& scene) {
    using Stage = Hair_Spa::Stage;
    const auto& spa = dynamic_cast<Hair_Spa&>(scene);

    // With a tool wanted but Touch_Lock set, the route rests here; falling through would start the
    // stage's drag or rub too early.
    if (const Sprite* tool = spa.wanted()) return spa.Touch_Lock == 0 ? press(tool) : rest();
    switch (spa.Step_No) {
        case Stage::SteamerComesDown: return rest();
        case Stage::Finished: return press_next(Coin_Hair_Spa);

        // These are where the hints end, or for the mixer where they pass.
        case Stage::PourShampoo:
        case Stage::PourConditioner:
        case Stage::PourSerum: return drag({487, 785});
        case Stage::DipSpoon: return drag({245, 500});
        case Stage::EmptySpoon: return drag({531, 454});
        case Stage::PourLiquid: return drag({540, 507});
        case Stage::DipMixer: return drag({531, 511});
        case Stage::Mix: return rub({518, 503});
        case Stage::DipBrush: return drag({497, 279});
        case Stage::Paint: return rub({603, 736});
        case Stage::PlaceSteamer: return drag({472, 855});
        case Stage::BlowDry: return rub({468, 440});
        default: return rub({528, 684});
    }
}

}  // namespace salon
