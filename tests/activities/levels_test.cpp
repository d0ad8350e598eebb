/*
 * Checks the table that turns a level number into an activity, and that the scenes a play can
 * reach have routes to follow.
 */
#include "activities/levels.h"

#include "routes/routes.h"
#include "shell/numbered.h"
#include "shell/screens/between_levels.h"

#include <gtest/gtest.h>

namespace salon {
namespace {

TEST(Levels, EachRowOpensItsOwnActivityAndOtherNumbersNothing) {
    constexpr Numbered<const char*, LEVEL_COUNT> SCENES{{"FaceSpa_View", "Backspaview", "LegSpa_View", "Pedicure_View",
                                                         "Manicure_View", "Makeup_View", "NailArt_Sublevel_1",
                                                         "Dressup_View", "Hair_Spa"}};
    Player player;
    // Numbers just outside the range must leave the opening scene in place.
    for (const int level : {-1, 0, LEVEL_COUNT + 1}) player.open(level);
    EXPECT_EQ(director().scene()->name(), "Acc_LodingScreen");
    for (const auto& [level, create] : all_levels()) {
        player.open(level);
        EXPECT_EQ(director().scene()->name(), SCENES[level]);
    }
}

// A scene of the game's list that no route knows would stop every play that reaches it.
TEST(Levels, EveryListedSceneButTheOneBetweenLevelsHasARoute) {
    // Comparing two booleans checks both directions: a listed scene without a route fails, and so
    // does the scene between levels if it gains one.
    for (const auto& [name, make] : every_scene())
        EXPECT_EQ(route_of(name) == nullptr, name == std::string_view(LoadingScreen_Complete::NAME)) << name;
}

}  // namespace
}  // namespace salon
