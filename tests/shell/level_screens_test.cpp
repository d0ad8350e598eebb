/*
 * Checks the screens on which a level is chosen or waited for: the list, the grid, the two popups
 * and the loading screen between levels. They share global state, such as LEVEL_NO, open_check and
 * the stored count of plays for each level, so the tests set what they need after making the
 * player. A level counts as open once a bare activity is running; until then the player's level()
 * is 0.
 */
#include "shell/screens/activity_popup.h"
#include "shell/screens/between_levels.h"
#include "shell/screens/exit_popup.h"
#include "shell/screens/first_loading.h"
#include "shell/screens/level_grid.h"
#include "shell/screens/level_list.h"
#include "shell/screens/main_menu.h"
#include "shell/shell_test.h"

namespace salon {
namespace {

TEST(Screens, FindEveryAssetThatTheyAskFor) {
    ShellPlayer player;
    // Images already loaded would otherwise not be looked for again, and a missing file could go
    // unnoticed.
    assets().forget_images();
    for (const auto create :
         {Acc_LodingScreen::createScene, Main_Screen::createScene, LevelScreen_New::createScene,
          LoadingScreen_Complete::createScene, Exit_PopUp_Ad_View::scene, PlayArea_NewScreen::createScene,
          LevelScreen::createScene, coin_panal::createScene, Hand_Indication::createScene}) {
        player.show(create());
        // Gives each screen time to ask for what it shows only later.
        player.wait(2);
    }
    EXPECT_EQ(player.missing(), Names{});
}

TEST(LevelList, GlidesUpWithItsThumbWhichStopsAtBothEnds) {
    ShellPlayer player;
    player.show(LevelScreen_New::createScene());
    // A reference, so it follows the thumb as it moves. It holds only while this screen is alive.
    const float& thumb = player.sprite("new_scroll_use.png")->position.y;
    EXPECT_EQ(thumb, 91);
    player.wait(0.8);
    // That is 153: on its way from 91 up to 413.
    EXPECT_NEAR(thumb, 413 - 50 * 5.2, 0.1);
    player.wait(0.6);
    EXPECT_EQ(thumb, 413);

    // A drag that begins on a level scrolls, and doesn't choose it.
    player.down({198, 400});
    // The list is at its end already, so the thumb stays where it is.
    player.move({198, 340});
    EXPECT_EQ(thumb, 413);
    player.up({198, 340});
    // A chosen level would have been stored and opened by then.
    player.wait(1);
    EXPECT_EQ(player.stored_keys(), Names{});
}

TEST(LevelList, CountsOnlyTheFirstTapAndOpensItHalfASecondLater) {
    ShellPlayer player;
    // Set so that the screen has something to reset.
    open_check = 1;
    player.show(LevelScreen_New::createScene());
    EXPECT_EQ(open_check, 0);
    player.wait(1.5);
    player.clear_events();
    player.press("new_level_3.png");
    player.press("new_level_2.png", 0.4);
    EXPECT_EQ(player.stored_keys(), Names{"LevelPlay3"});
    EXPECT_EQ(player.host_calls(), (Names{"interstitialAd", "bannerAdTop", "hideNativeAds"}));
    // No activity is running yet, 0.4 seconds after the second tap; the next 0.05 seconds bring
    // it.
    EXPECT_EQ(player.level(), 0);
    player.wait(0.05);
    EXPECT_EQ(player.level(), 3);
}

TEST(Carousel, PutsTheLeastPlayedFirst) {
    ShellPlayer player;
    // Level 1 has three plays, 3 has one, 6 has two and 8 has five.
    for (const int level : {1, 1, 1, 3, 6, 6, 8, 8, 8, 8, 8}) Count_Level_Play(level);
    LevelValue = {};
    const auto place = [&](int level) { return player.sprite(format("new_play_area_%d.png", level))->position; };
    // The five unplayed levels come first, by number, then 3, 6, 1 and 8 by their plays.
    const int order[] = {2, 4, 5, 7, 9, 3, 6, 1, 8};

    for (const auto create : {LoadingScreen_Complete::createScene, Exit_PopUp_Ad_View::scene}) {
        player.show(create());
        for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(place(order[slot]), (Vec2{200.f + 220 * slot, 125}));
    }
    player.show(PlayArea_NewScreen::createScene());
    // This popup doesn't lay the ranking out row by row: level 8, the most played, is in the
    // middle of the top row.
    const int grid[3][3] = {{2, 8, 4}, {1, 5, 6}, {7, 3, 9}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(place(grid[row][column]), (Vec2{162.f + 225 * column, 650.f - 250 * row}));
}

TEST(Carousel, OpensALevelAtOnceAndReleasesWhatLayBeneath) {
    const struct {
        std::unique_ptr<Scene> (*create)();
        int level;
        Names calls;
    } cases[] = {
        {Exit_PopUp_Ad_View::scene, 2, {"interstitialAd", "bannerAdTop", "showIconAd", "rectangleBannerHide"}},
        {PlayArea_NewScreen::createScene, 7, {"showIconAd", "rectangleBannerHide"}},
        {LoadingScreen_Complete::createScene, 7, {"showIconAd", "rectangleBannerHide", "hideNativeAds"}},
    };
    // Each case is copied, since its list of calls is added to below.
    for (auto [create, level, calls] : cases) {
        ShellPlayer player;
        player.start(1);
        // Four played levels move back, which brings 7 near the front of the carousel. With equal
        // counts it would be seventh, at x = 200 + 220 * 6 = 1520.
        for (int played = 3; played <= 6; ++played) Count_Level_Play(played);
        audio().loop("CR_Shower.mp3");
        director().push_scene(create());
        player.frame();
        player.clear_events();
        player.press(format("new_play_area_%d.png", level));

        // Any level that opens asks for this, after the calls of the screen that opened it.
        calls.push_back("bannerHeight");
        EXPECT_EQ(player.host_calls(), calls);
        EXPECT_EQ(player.level(), level);
        EXPECT_EQ(LEVEL_NO, level);
        EXPECT_EQ(store().get_int(format("LevelPlay%d", level)), 1);
        // Both the pushed screen and the level 1 under it are gone.
        EXPECT_EQ(director().depth(), 1);
        EXPECT_EQ(open_check, 0);
        EXPECT_EQ(player.loops(), Names{ShellPlayer::MUSIC});
    }
}

TEST(BetweenLevels, FillsAsksForARatingOnceAndOpensTheLevelUncounted) {
    for (const bool launched_before : {false, true}) {
        ShellPlayer player;
        // False stands for a first run, when no rating is asked for.
        RateUsManage = launched_before;
        LEVEL_NO = 5;
        player.show(LoadingScreen_Complete::createScene());
        EXPECT_EQ(player.take_host_calls(),
                  (Names{"hideBanner", "rectangleBannerHide", "interstitialAd", "showNativeAds"}));
        const auto& label = dynamic_cast<const Label&>(*player.sprite(""));
        player.wait(0.8);
        EXPECT_EQ(label.text(), "  1%");
        // 5.8 seconds in, still nothing has been asked; the request comes within the next tenth.
        player.wait(5);
        EXPECT_EQ(player.host_calls(), Names{});
        player.wait(0.1);
        EXPECT_EQ(label.text(), " 52%");
        EXPECT_EQ(player.take_host_calls(), launched_before ? Names{"Review_Popup"} : Names{});
        player.wait(5.35);
        // Full at 11.25 seconds, and the level opens by 11.3.
        EXPECT_EQ(label.text(), "100%");
        player.wait(0.05);
        EXPECT_EQ(player.level(), 5);
        EXPECT_EQ(player.host_calls(),
                  (Names{"rectangleBannerHide", "bannerAdTop", "showIconAd", "hideNativeAds", "bannerHeight"}));
        // Unlike a tap in the list or the carousel, this stores no play.
        EXPECT_EQ(player.stored_keys(), Names{});
    }
}

TEST(BetweenLevels, StaysWhenThereIsNoLevelToOpenAndMoreGamesSilencesIt) {
    // Levels run from 1 to 9, so 0 and 10 lie just outside at either end. With 10 the screen still
    // makes four host calls; with 0 it makes none.
    for (const auto& [level, calls] : {std::pair{0, 0U}, {10, 4U}}) {
        ShellPlayer player;
        LEVEL_NO = level;
        player.show(LoadingScreen_Complete::createScene());
        player.press("moregames.png");
        EXPECT_EQ(player.sounds(), Names{"button_tap.mp3"});
        // Taking the calls also clears them, so the count below starts after the button.
        EXPECT_EQ(player.take_host_calls().back(), "moreApps");
        // Well past the 11.3 seconds at which a valid level would have opened.
        player.wait(15);
        EXPECT_EQ(player.screen(), "LoadingScreen_Complete");
        EXPECT_EQ(player.host_calls().size(), calls);
        EXPECT_EQ(player.loops(), Names{});
    }
}

TEST(LevelGrid, OpensTheFirstLevelTappedWithAdsAndCountsNothing) {
    ShellPlayer player;
    player.show(LevelScreen::createScene());
    player.wait(2.2);
    EXPECT_EQ(player.sounds(), Names(9, "Entry_SFX.mp3"));
    player.clear_events();
    player.press("Level_7.png", 0.3);
    // Comes 0.3 seconds after the first and must not replace it.
    player.press("Level_5.png", 0.3);
    EXPECT_EQ(player.level(), 7);
    EXPECT_EQ(player.host_calls(), (Names{"interstitialAd", "showIconAd", "bannerAdTop", "bannerHeight"}));
    EXPECT_EQ(player.stored_keys(), Names{});
}

TEST(LevelGrid, ItsButtonsAnswerOnlyAtRest) {
    ShellPlayer player;
    player.show(LevelScreen::createScene());
    player.wait(2.3);
    player.clear_events();
    // Still too early, although 2.3 seconds have passed: the grid is there a second later.
    player.press("home.png", 1);
    player.press("moregames.png");
    // Follows at once, while the first press is still under way, so only one call is made.
    player.press("moregames.png");
    EXPECT_EQ(player.host_calls(), Names{"moreApps"});
    // The same button now works.
    player.press("home.png", 0.6);
    EXPECT_EQ(player.screen(), "Main_Screen");
}

}  // namespace
}  // namespace salon
