/*
 * Checks the way from launch to the level list: how long the first loading takes, whether its
 * percentage can be read, what is remembered after a kill, and how the main menu behaves. Most
 * tests make a new player and step its clock to just before and just after the moment that
 * matters.
 */
#include "shell/screens/level_list.h"
#include "shell/screens/main_menu.h"
#include "shell/shell_test.h"

#include <cmath>
#include <filesystem>

namespace salon {
namespace {

// The time is the director's own and not what was spent in here, so whatever the caller waited
// before is included. The bound of 70 keeps a loading that never ends from hanging the test.
double seconds_until_menu(ShellPlayer& player) {
    while (!player.scene<Main_Screen>() && director().time() < 70) player.frame();
    return director().time();
}

TEST(FirstLoading, CreepsWithoutAnAdAndRacesWithOne) {
    for (const auto& [answer, seconds] : {std::pair{"NO", 62.5}, {"YES", 8.45}}) {
        ShellPlayer player;
        player.answer("isLoadinterstitialAd", answer);
        player.wait(3.1);
        EXPECT_EQ(dynamic_cast<const Label&>(*player.sprite("")).text(), "1 %");
        // A little more than one frame of a sixtieth of a second is allowed.
        EXPECT_NEAR(seconds_until_menu(player), seconds, 0.02);
        EXPECT_THAT(player.host_calls(), testing::Contains("AppOpenMethod").Times(1));
        EXPECT_EQ(player.loops(), Names{ShellPlayer::MUSIC});
    }
}

// Of a colour against white, which is what the percentage is drawn in.
double contrast_with_white(Colour colour) {
    const auto linear = [](std::uint8_t byte) {
        const double c = byte / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // White has a luminance of 1, hence the 1.05 below. Black comes to 1.05 / 0.05 = 21 and white
    // itself to 1.
    const double luminance = 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    return 1.05 / (luminance + 0.05);
}

// The thin white figures must read at a glance, on whatever lies under the widest of them.
TEST(FirstLoading, ThePercentageStandsOnAGroundThatItReadsAgainst) {
    ShellPlayer player;
    player.answer("isLoadinterstitialAd", "YES");
    // Just short of the 8.45 seconds at which the menu takes over.
    player.wait(8.4);
    const Sprite& label = *player.sprite("");
    ASSERT_EQ(dynamic_cast<const Label&>(label).text(), "99 %");
    const Pixels ground = engine::SdlCodec().read_png(player.sprite("Loding_Screen_Portrait_Bg.png")->image()->path);
    // The pixels are looked up by canvas points, which works only if the picture is as high as the
    // canvas.
    ASSERT_EQ(ground.height, CANVAS.y);
    const Rect box = label.to_canvas().hull({{}, label.size});
    // The greatest contrast there can be, so any pixel may lower it.
    double least = 21;
    for (auto y = static_cast<int>(box.low.y); y < static_cast<int>(box.high.y); ++y)
        for (auto x = static_cast<int>(box.low.x); x < static_cast<int>(box.high.x); ++x)
            least = std::min(least, contrast_with_white(ground.at(x, ground.height - 1 - y)));
    // The worst pixel decides. A plain grey of 148 would just pass with 3.03, and one of 149 would
    // fail with 2.995.
    EXPECT_GE(least, 3);
}

TEST(FirstLoading, IgnoresTapsStandsStillInTheBackgroundAndEndsOnAnyKey) {
    ShellPlayer player;
    for (const Vec2 at : {Vec2{367, 0}, Vec2{768, 118}, CENTRE}) player.tap(at);
    player.background();
    // Longer than the 62.5 seconds that loading takes without an ad. Had it run on, the menu's
    // host calls would be among the events below.
    player.wait(100);
    EXPECT_EQ(player.loops(), Names{});
    player.foreground();
    player.wait(1);
    EXPECT_EQ(player.loops(), Names{ShellPlayer::MUSIC});
    EXPECT_TRUE(player.events.empty()) << "the music goes on, and is not started again";
    player.key(Key::Other);
    EXPECT_EQ(player.screen(), "none");
}

// The saves are copied while the game is in the background, as a kill would leave them.
TEST(Launch, RemembersTheFirstRunAndThePlaysAfterAKill) {
    // The process number keeps test runs at the same time out of each other's folders.
    const std::string left_behind = testing::TempDir() + "salon-killed-" + std::to_string(getpid());
    {
        ShellPlayer player;
        seconds_until_menu(player);
        EXPECT_FALSE(RateUsManage);
        player.show(LevelScreen_New::createScene());
        player.wait(1.5);
        player.press("new_level_4.png");
        player.background();
        // Copied while the player still lives, so nothing that is written as it shuts down can get
        // in.
        std::filesystem::copy(writable_path(), left_behind);
    }
    {
        ShellPlayer player({.data = left_behind});
        seconds_until_menu(player);
        EXPECT_TRUE(RateUsManage);
        player.show(LevelScreen_New::createScene());
        std::vector<bool> marked_new;
        for (const Sprite* sprite : player.sprites())
            if (sprite->image_name().starts_with("new_ani_frem\x10_")) marked_new.push_back(sprite->visible);
        // Only level 4, tapped before the kill, has lost its mark.
        EXPECT_THAT(marked_new, testing::ElementsAre(1, 1, 1, 0, 1, 1, 1, 1, 1));
    }
    std::filesystem::remove_all(left_behind);
}

TEST(MainMenu, PlayWorksOnceAndOnlyAfterItHasDroppedIn) {
    ShellPlayer player;
    player.show(Main_Screen::createScene());
    EXPECT_EQ(player.take_host_calls(), (Names{"hideBanner", "hideNativeAds", "isIconLoaded", "showIconAd"}));
    // The button's place before it has arrived there. The single sound below shows that this tap
    // was ignored.
    player.tap({366, 580});
    player.wait(2);
    player.press("main_play_btn.png", 0.2);
    // Comes 0.2 seconds after the first. If it counted, it would play a second sound or put off
    // the list, which opens half a second after the first tap.
    player.press("main_play_btn.png", 0.3);
    EXPECT_EQ(player.screen(), "Main_Screen");
    player.wait(0.05);
    EXPECT_EQ(player.screen(), "LevelScreen_New");
    EXPECT_EQ(player.sounds(), Names{"magical_sound_1.mp3"});
    EXPECT_EQ(player.host_calls(), (Names{"showIconAd", "hideBanner", "showNativeAds", "showIconAd"}));
}

TEST(MainMenu, FramesALoadedIconAdOffersTheOtherAdsAndEndsOnBack) {
    ShellPlayer player({.frame = {1080, 1920}});
    player.answer("isIconLoaded", "YES");
    player.show(Main_Screen::createScene());
    EXPECT_EQ(player.sprite("Ad_icon.png")->position, (Vec2{680, 644}));
    EXPECT_EQ(player.arguments_of("showIconAd"), (Values{885, 598, 140, 187}));

    player.clear_events();
    player.press("YoutubeButton.png");
    player.press("NA_More_Game.png");
    EXPECT_EQ(player.sounds(), (Names{"tap_button.mp3", "tools_picked.mp3"}));
    EXPECT_EQ(player.host_calls(), (Names{"showVideoSponsorAdsMethod", "moreApps", "showIconAd"}));
    // The last call has no width and no height, unlike the one made for the menu's frame.
    EXPECT_EQ(player.arguments_of("showIconAd"), (Values{0, 1920, 0, 0}));

    // Only Back ends the menu, whereas any key ends the first loading.
    player.key(Key::Other);
    EXPECT_EQ(player.screen(), "Main_Screen");
    player.key(Key::Back);
    EXPECT_EQ(player.screen(), "none");
}

}  // namespace
}  // namespace salon
