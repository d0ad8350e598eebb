#include "activities/levels.h"

#include "activities/face_spa/face_spa_view.h"
#include "activities/manicure/manicure_view.h"
#include "activities/pedicure/pedicure_view.h"

namespace salon {

DispatchTable all_levels() {
    DispatchTable table;
    table[1] = FaceSpa_View::createScene;
    table[4] = Pedicure_View::createScene;
    table[5] = Manicure_View::createScene;
    return table;
}

}  // namespace salon
