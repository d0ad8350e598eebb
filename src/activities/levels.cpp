#include "activities/levels.h"

#include "activities/face_spa/face_spa_view.h"
#include "activities/nail_art/start_screen.h"

namespace salon {

DispatchTable all_levels() {
    DispatchTable table;
    table[1] = FaceSpa_View::createScene;
    table[7] = NailArt_Sublevel_1::createScene;
    return table;
}

}  // namespace salon
