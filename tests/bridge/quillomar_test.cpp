/*
 * Feeds scripted answers and reward news through a Player and checks what the static calls return
 * and which listener hears the news. One listener at most is registered, in a global that its
 * destructor must clear.
 */
#include "hosts/scripted/player.h"

#include <gtest/gtest.h>

namespace salon {
namespace {

struct Listener final : QuillomARRewardListener {
    std::string heard;
    // LockManage has to be set before the listener is told, or this records the wrong order.
    void onRewardAdLoaded() override { heard += LockManage ? "loaded " : "too early "; }
    void onRewardAdFailedToLoad() override { heard += "failed "; }
    void onUserEarnedReward() override { heard += "earned "; }
};

TEST(Quillomar, ReadsYesStrictlyAndHeightsLoosely) {
    Player player;
    for (const std::string answer : {"YES", "yes", "YES ", ""}) {
        player.answer("isIconLoaded", answer);
        EXPECT_EQ(Quillomar::isIconADLoaded(), answer == "YES") << answer;
    }
    // Leading blanks and a sign are accepted, reading stops at the first other character, and a
    // number too large becomes the largest int.
    for (const auto& [answer, height] :
         {std::pair{"90", 90}, {" \t+90.7px", 90}, {"-5", -5}, {"px90", 0}, {"", 0}, {"99999999999", 2147483647}}) {
        player.answer("bannerHeight", answer);
        EXPECT_EQ(Quillomar::getBannerHeight(), height) << answer;
    }
}

TEST(Quillomar, TellsOnlyTheLatestListenerThatIsStillThere) {
    Player player;
    Listener first, second;
    Quillomar::setQuillomARRewardListener(&first);
    Quillomar::setQuillomARRewardListener(&second);
    { const Listener bystander; }
    for (const Reward news : {Reward::Loaded, Reward::Failed, Reward::Earned}) player.reward(news);
    EXPECT_EQ(first.heard, "");
    EXPECT_EQ(second.heard, "loaded failed earned ");

    {
        Listener short_lived;
        Quillomar::setQuillomARRewardListener(&short_lived);
    }
    EXPECT_EQ(quillomARRewardListener, nullptr);
    LockManage = false;
    player.reward(Reward::Earned);
    EXPECT_FALSE(LockManage);
    // A loaded ad is noted even when nobody is listening.
    player.reward(Reward::Loaded);
    EXPECT_TRUE(LockManage);
}

}  // namespace
}  // namespace salon
