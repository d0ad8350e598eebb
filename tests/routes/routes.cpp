/*
 * Decides the next gesture by looking up the running scene's name in one fixed table and calling
 * the function found there with that scene.
 */
#include "routes/routes.h"

#include "activities/back_spa/back_spa_view.h"
#include "activities/face_spa/face_spa_view.h"
#include "activities/hair_spa/hair_spa.h"
#include "activities/leg_spa/leg_spa_feet.h"
#include "activities/leg_spa/leg_spa_view.h"
#include "activities/makeup_dressup/dressup_view.h"
#include "activities/makeup_dressup/makeup_view.h"
#include "activities/manicure/manicure_view.h"
#include "activities/nail_art/decoration.h"
#include "activities/nail_art/designer.h"
#include "activities/nail_art/full_hand.h"
#include "activities/nail_art/match_style.h"
#include "activities/nail_art/start_screen.h"
#include "activities/nail_art/style_chooser.h"
#include "activities/pedicure/pedicure_view.h"
#include "shell/screens/activity_popup.h"
#include "shell/screens/exit_popup.h"
#include "shell/screens/level_list.h"
#include "shell/screens/main_menu.h"

namespace salon {

Route route_of(std::string_view scene) {
    // Built at the first call and kept. The keys are views and own no text, so the names must
    // outlive the table. They compare by content, not by address.
    static const std::map<std::string_view, Route> routes{
        {Main_Screen::NAME, main_menu_route},
        {LevelScreen_New::NAME, level_list_route},
        {Exit_PopUp_Ad_View::NAME, exit_popup_route},
        {PlayArea_NewScreen::NAME, activity_popup_route},
        {FaceSpa_View::NAME, face_spa_route},
        {Hair_Spa::NAME, hair_spa_route},
        {LegSpa_View::NAME, leg_spa_route},
        {LegSpa_Feet::NAME, feet_spa_route},
        {Backspaview::NAME, back_spa_route},
        {Makeup_View::NAME, makeup_route},
        {Dressup_View::NAME, dressup_route},
        {Pedicure_View::NAME, pedicure_route},
        {Manicure_View::NAME, manicure_route},
        {NailArt_Sublevel_1::NAME, nail_start_route},
        {N_FullhandView::NAME, full_hand_route},
        {FreeStyle_Nailview::NAME, nail_designer_route},
        {NailArt_Sublevel_2::NAME, style_chooser_route},
        {NailMatchStyleView::NAME, match_style_route},
        {Decoration::NAME, decoration_route},
    };
    // A name that isn't listed gives null. LoadingScreen_Complete is one of those: the finger
    // rests there, and that is where play_level() stops.
    const auto route = routes.find(scene);
    return route == routes.end() ? nullptr : route->second;
}

Gesture next_gesture() {
    // There may be no scene at all, and its name can't be asked for then. That ends in rest(), as
    // a scene without a route does, and so lifts a finger that was still down.
    Scene* scene = director().scene();
    const Route route = scene ? route_of(scene->name()) : nullptr;
    return route ? route(*scene) : rest();
}

}  // namespace salon
