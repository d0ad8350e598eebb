#include "activities/levels.h"

#include "activities/face_spa/face_spa_view.h"
#include "activities/hair_spa/hair_spa.h"
#include "activities/leg_spa/leg_spa_view.h"
#include "activities/nail_art/start_screen.h"

namespace salon {

DispatchTable all_levels() {
    DispatchTable table;
    table[1] = FaceSpa_View::createScene;
    table[3] = LegSpa_View::createScene;
    table[7] = NailArt_Sublevel_1::createScene;
    table[9] = Hair_Spa::createScene;
    return table;
}

}  // namespace salon
