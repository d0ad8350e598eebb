#include "activities/manicure/manicure_view.h"
#include "activities/pedicure/pedicure_view.h"
#include "routes/routes.h"

namespace salon {
namespace {

// Presses where the hint hand points when it stands there.
Gesture press_under_hand(const NailSpa& spa, Vec2 hand) { return press(spa.to_canvas()(hand + NailSpa::FINGERTIP)); }

Gesture polish(const NailSpa& spa) {
    const ColourPanel& panel = *spa.Panel;
    if (spa.Step_No == spa.polish_stage()) {
        // A tap lets go of the brush even if the finger that held it was lost.
        if (panel.Done_Button->visible) return press(CENTRE);
        const auto bare = std::ranges::min_element(spa.Nail_Painted) - spa.Nail_Painted.begin();
        return drag(spa.Nail_Paints[bare]->position - NailSpa::POLISH_TIP);
    }
    if (spa.Touch_Lock != 0) return rest();
    if (panel.Done_Button->visible) return press(panel.Done_Button);
    return press(panel.Colour_Back->visible ? panel.Colour_Back : panel.Colours[1]);
}

// Every tool is picked up where its hint starts, and its tip is brought to where the hint leads.
Gesture nail_spa_route(NailSpa& spa, const coin_panal* bar) {
    if (spa.Popup->Popup_Dim->position == CENTRE) return press(spa.Popup->Close_Btn);
    if (spa.View_Particle) return press_next(bar);
    if (spa.Step_No >= spa.polish_stage() - 1) return polish(spa);

    const NailSpa::Step& step = spa.step();
    const NailSpa::Hint& hint = spa.Hints.at(step.hint);
    const bool jewellery = &step == &spa.steps().front();
    if (spa.Step_No == step.stage)
        return drag(jewellery ? hint.from + NailSpa::FINGERTIP : spa.finger_for(hint.target()));
    if (spa.Touch_Lock != 0) return rest();
    return jewellery ? press(hint.target()) : press_under_hand(spa, hint.from);
}

}  // namespace

Gesture pedicure_route(Scene& scene) { return nail_spa_route(dynamic_cast<NailSpa&>(scene), coin_panal_Pedicure_View); }

Gesture manicure_route(Scene& scene) {
    auto& spa = dynamic_cast<Manicure_View&>(scene);
    const bool tap_wanted = spa.Touch_Lock == 0 && (spa.shut_jar() || spa.Step_No == Manicure_View::RIP_STRIP);
    return tap_wanted ? press_under_hand(spa, spa.Hand_Pointer->position)
                      : nail_spa_route(spa, coin_panal_Manicure_View);
}

}  // namespace salon
