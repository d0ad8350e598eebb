#include "activities/levels.h"

namespace salon {

DispatchTable all_levels() {
    DispatchTable table;
    // One row a level: table[number] = Activity::createScene;
    return table;
}

}  // namespace salon
