#include "activities/levels.h"

#include "activities/back_spa/back_spa_view.h"
#include "activities/face_spa/face_spa_view.h"
#include "activities/hair_spa/hair_spa.h"
#include "activities/leg_spa/leg_spa_view.h"
#include "activities/makeup_dressup/dressup_view.h"
#include "activities/makeup_dressup/makeup_view.h"
#include "activities/manicure/manicure_view.h"
#include "activities/nail_art/start_screen.h"
#include "activities/pedicure/pedicure_view.h"

namespace salon {

DispatchTable all_levels() {
    return {
        {1, FaceSpa_View::createScene},       {2, Backspaview::createScene},   {3, LegSpa_View::createScene},
        {4, Pedicure_View::createScene},      {5, Manicure_View::createScene}, {6, Makeup_View::createScene},
        {7, NailArt_Sublevel_1::createScene}, {8, Dressup_View::createScene},  {9, Hair_Spa::createScene},
    };
}

}  // namespace salon
