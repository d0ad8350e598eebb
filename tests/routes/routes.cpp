#include "routes/routes.h"

namespace salon {

Gesture next_gesture() {
    static const std::map<std::string, Gesture (*)(Scene&)> routes{
        {"Main_Screen", main_menu_route},
        {"LevelScreen_New", level_list_route},
        {"Exit_PopUp_Ad_View", exit_popup_route},
        {"PlayArea_NewScreen", activity_popup_route},
        {"FaceSpa_View", face_spa_route},
        {"Hair_Spa", hair_spa_route},
        {"LegSpa_View", leg_spa_route},
        {"LegSpa_Feet", feet_spa_route},
        {"Backspaview", back_spa_route},
        {"Makeup_View", makeup_route},
        {"Dressup_View", dressup_route},
        {"Pedicure_View", pedicure_route},
        {"Manicure_View", manicure_route},
        {"NailArt_Sublevel_1", nail_start_route},
        {"N_FullhandView", full_hand_route},
        {"FreeStyle_Nailview", nail_designer_route},
        {"NailArt_Sublevel_2", style_chooser_route},
        {"NailMatchStyleView", match_style_route},
        {"Decoration", decoration_route},
    };
    Scene* scene = director().scene();
    const auto route = scene ? routes.find(scene->name()) : routes.end();
    return route == routes.end() ? rest() : route->second(*scene);
}

}  // namespace salon
