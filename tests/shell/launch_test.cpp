#include "hosts/scripted/player.h"
#include "shell/screens/first_loading.h"

#include <gmock/gmock.h>

namespace salon {
namespace {

TEST(Launch, StartsTheMusicOnTheFirstLoadingScreen) {
    Player player({.frame = {1080, 1920}});
    EXPECT_TRUE(player.scene<Acc_LodingScreen>());
    EXPECT_THAT(player.loops(), testing::ElementsAre("BG_FV_Fountain_View_Finish.mp3"));
    EXPECT_EQ(Device_Resosultion_Height, 1920);
}

}  // namespace
}  // namespace salon
