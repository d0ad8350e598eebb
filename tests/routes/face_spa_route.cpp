/*
 * Answers each call with one gesture for the face level, worked out afresh from the scene. The end
 * of the level is tested first, then Step_No chooses between pressing a node, moving the finger to
 * a point, and resting. Picking things up goes through one guard, which waits for Touch_Lock to
 * clear and for the node to be left of the canvas's right edge; drags and rubs have no such guard.
 */
#include "activities/face_spa/face_spa_view.h"
#include "routes/routes.h"

namespace salon {

Gesture face_spa_route(Scene& scene) {
    using Stage = FaceSpa_View::Stage;
    auto& spa = dynamic_cast<FaceSpa_View&>(scene);
    const auto on_tray = [](const Node* node) { return node->visible && node->position.x < CANVAS.x; };
    const auto pick = [&](const Node* node) {
        return spa.Touch_Lock == 0 && node->position.x < CANVAS.x ? press(node) : rest();
    };
    const auto shown = [](const Node* node) { return node->visible; };
    const auto free = [](const Node* node) { return node->opacity == FREE; };

    if (spa.View_Particle) return press_next(coinpanel_FaceSpa_view);
    switch (spa.Step_No) {
        // The thumb must also stand still: while it is busy the route rests, even with Touch_Lock
        // at 0.
        case Stage::PickHairband: return spa.Hairband_Thumb->busy() ? rest() : pick(spa.Hairband_Thumb);
        case Stage::PickTool: return pick(first_of(spa.Tool_Thumb, on_tray));
        case Stage::PickWetTowel: return pick(spa.Tool_Use[1]);
        case Stage::PourFaceWash: return pick(spa.Face_Wash_Bottle);
        case Stage::TapStrip:
        case Stage::PeelStrip: return pick(spa.Nose_Strip);
        case Stage::PourCleanser: return pick(spa.Cleanser_Bottle);
        case Stage::PickScrubHand: return pick(spa.Tool_Use[11]);
        case Stage::TapForehead: return pick(spa.Tool_Tip);
        // A Rose_Item_No of 0 is taken as item 1, while 3 stays 3.
        case Stage::PickRoseItem: return pick(spa.Rose_Thumb[std::max(1, spa.Rose_Item_No)]);
        case Stage::TakeCucumbers:
            return pick(first_of(spa.Eye_Cucumber, [](const Node* n) { return n->position.y > 0; }));
        case Stage::Resting: return rest();

        // Where there is a hint, these are where it ends.
        case Stage::Hairband: return drag({353, 827});
        case Stage::DipTowel: return drag({640, 137});
        case Stage::LayStrip: return drag(spa.Nose_Strip->position);
        case Stage::RosePowder:
        case Stage::Rose:
        case Stage::RoseWater: return drag({366, 438});
        case Stage::Stir: return rub({400, 470});
        case Stage::Dry: return drag(spa.Water_Drop[1]->position);
        // A hair is a target only while its opacity equals FREE, so the finger goes on to the next
        // one once that changes. A hair at (300, 600) sends it to (418, 600).
        case Stage::Pluck: return drag(first_of(spa.Brow_Hair, free)->position + Vec2{118, 0});
        case Stage::Pimples: return drag(first_of(spa.Pimple, shown)->position - Vec2{74, 88});
        case Stage::LayCucumber: return drag(first_of(spa.Eye_Cucumber, free)->position);
        default: return rub({370, 493});
    }
}

}  // namespace salon
