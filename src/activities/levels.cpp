/*
 * Holds the table of scenes, each a name with the function that makes it, and derives the levels
 * from its first entries. every_scene() gives out the whole table, while all_levels() copies just
 * the makers, filed under level numbers.
 */
#include "activities/levels.h"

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
#include "shell/screens/between_levels.h"
#include "shell/screens/exit_popup.h"
#include "shell/screens/level_list.h"
#include "shell/screens/main_menu.h"

namespace salon {

DispatchTable all_levels() {
    DispatchTable levels;
    // Levels count from 1 and the table from 0, so level 3 takes entry 2, LegSpa_View. A span does
    // not promise to check its index, so LEVEL_COUNT must not exceed the number of entries.
    for (int level = 1; level <= LEVEL_COUNT; ++level) levels[level] = every_scene()[level - 1].make;
    return levels;
}

std::span<const SceneKind> every_scene() {
    // The order matters: a scene put in among the levels would shift all those after it.
    // LegSpa_Feet can stand lower down, as LegSpa_View opens it itself. The array is static, so
    // the returned span stays valid after the call.
    static constexpr SceneKind SCENES[] = {
        {FaceSpa_View::NAME, FaceSpa_View::createScene},
        {Backspaview::NAME, Backspaview::createScene},
        {LegSpa_View::NAME, LegSpa_View::createScene},
        {Pedicure_View::NAME, Pedicure_View::createScene},
        {Manicure_View::NAME, Manicure_View::createScene},
        {Makeup_View::NAME, Makeup_View::createScene},
        {NailArt_Sublevel_1::NAME, NailArt_Sublevel_1::createScene},
        {Dressup_View::NAME, Dressup_View::createScene},
        {Hair_Spa::NAME, Hair_Spa::createScene},
        {Main_Screen::NAME, Main_Screen::createScene},
        {LevelScreen_New::NAME, LevelScreen_New::createScene},
        {LoadingScreen_Complete::NAME, LoadingScreen_Complete::createScene},
        {Exit_PopUp_Ad_View::NAME, Exit_PopUp_Ad_View::scene},
        {PlayArea_NewScreen::NAME, PlayArea_NewScreen::createScene},
        {LegSpa_Feet::NAME, LegSpa_Feet::createScene},
        {N_FullhandView::NAME, N_FullhandView::createScene},
        {NailArt_Sublevel_2::NAME, NailArt_Sublevel_2::createScene},
        {FreeStyle_Nailview::NAME, [] { return FreeStyle_Nailview::createScene(); }},
        {Decoration::NAME, Decoration::createScene},
        {NailMatchStyleView::NAME, NailMatchStyleView::createScene},
    };
    return SCENES;
}

}  // namespace salon
