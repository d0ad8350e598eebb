/*
 * Checks what the shell does around a running activity: the bar, the popups over it, its music,
 * its celebrations and its hints. Each fixture test starts on a bare activity with the recorded
 * events cleared, so the lists of sounds and host calls hold only what the test itself brought
 * about. Time moves only as the player plays frames, which is why the waits between taps are part
 * of what is tested.
 */
#include "backends/sdl_speaker.h"
#include "shell/shell_test.h"

namespace salon {
namespace {

class InActivity : public testing::Test {
protected:
    ShellPlayer player{{.frame = {1000, 2000}}};
    // Must stay below the player, since members are initialised in the order of their declaration.
    // Level 9 is the last one, which the test of the Next button relies on.
    BareActivity* activity = player.start(9);
};

TEST_F(InActivity, TheFirstBannerSqueezesTheLayerOnceAndTheBarFollows) {
    player.wait(1.5);
    player.answer("bannerHeight", "200");
    player.wait(0.4);
    EXPECT_EQ(activity->scale.y, 1);
    player.wait(0.1);
    // This comes too late to count. The 200 is a tenth of the frame's height of 2000, so the
    // button's 965 becomes 868.5; had the 400 been taken, it would be 772. Two calls in five
    // seconds also show that the asking ends.
    player.answer("bannerHeight", "400");
    player.wait(3);
    EXPECT_EQ(player.host_calls(), Names(2, "bannerHeight"));
    EXPECT_NEAR(on_canvas(activity->bar->Level_Btn).y, 965 * 0.9, 0.01);
    player.press("NA_Level.png", 0.4);
    EXPECT_EQ(player.screen(), "Exit_PopUp_Ad_View");
}

TEST_F(InActivity, StoppedMusicComesBackWithinASecond) {
    audio().stop_all();
    player.wait(3);
    // One entry in three seconds: the music was started once, and not again each second.
    EXPECT_EQ(player.sounds(), Names{ShellPlayer::MUSIC});
}

TEST_F(InActivity, TheBarSharesItsTapsAndTakesOneASecondButForNewGame) {
    player.press("NA_More_Game.png");
    player.press("NA_More_Game.png");
    player.press("NA_Level.png");
    player.press("new_game_button.png");
    player.press("new_game_button.png");
    EXPECT_EQ(activity->touches_heard, 5);
    // One sound is from the first tap on More Games, the other from the first on New Game. The
    // second More Games and the Level tap fall within the second and do nothing, though the
    // activity hears all five.
    EXPECT_EQ(player.sounds(), Names(2, "tapbutton.mp3"));
    EXPECT_EQ(player.host_calls(), Names{"moreApps"});
    player.wait(0.4);
    EXPECT_EQ(player.screen(), "PlayArea_NewScreen");
}

// Else the second button's screen would open by itself once the first one's had closed.
TEST_F(InActivity, OneTapOnTheBarOpensOneThingWhetherWithOneFingerOrTwo) {
    constexpr Vec2 LEVEL{70, 965}, NEW_GAME{180, 965}, NEXT{400, 965}, CLOSE{710, 790}, NO{514, 316};
    struct Taps {
        Vec2 first, second;
        // 0 is the same finger, lifted and put down again; 1 is another finger while the first is
        // still down.
        int second_finger;
        const char* opened;
        Vec2 close;
    };
    const Taps TWO_TAPS[] = {{NEW_GAME, LEVEL, 0, "PlayArea_NewScreen", CLOSE},
                             {NEW_GAME, LEVEL, 1, "PlayArea_NewScreen", CLOSE},
                             {NEW_GAME, NEXT, 0, "PlayArea_NewScreen", CLOSE},
                             {LEVEL, NEW_GAME, 1, "Exit_PopUp_Ad_View", NO}};
    // Brings Next onto the bar, so that the tap at NEXT has a button to hit.
    activity->bar->Enter_Next_Btn();
    for (const auto& [first, second, second_finger, opened, close] : TWO_TAPS) {
        player.down(first);
        if (second_finger == 0) player.up(first);
        player.wait(0.2);
        player.tap(second, second_finger);
        player.wait(0.3);
        EXPECT_EQ(player.screen(), opened);
        EXPECT_EQ(player.sounds(), Names{"tapbutton.mp3"});
        player.tap(close);
        // Long enough for a screen left waiting by the second tap to show itself.
        player.wait(1.5);
        EXPECT_EQ(player.scene<BareActivity>(), activity) << opened;
        player.clear_events();
    }
}

TEST_F(InActivity, NextWrapsRoundAndStopsEveryLoopButTheMusic) {
    // A second loop, so that there is something to stop besides the music.
    audio().loop("CR_Shower.mp3");
    activity->bar->Enter_Next_Btn();
    player.tap({400, 965});
    player.wait(0.4);
    EXPECT_EQ(player.screen(), "LoadingScreen_Complete");
    EXPECT_EQ(player.loops(), Names{ShellPlayer::MUSIC});
    // Outlasts the loading screen, which then opens the level after 9, that is 1.
    player.wait(11.4);
    EXPECT_EQ(player.level(), 1);
}

TEST_F(InActivity, TheExitPopupPausesItAndNoResumesIt) {
    // The activity is made the listener first, so the zero below means that the open popup kept
    // the reward from it.
    Quillomar::setQuillomARRewardListener(activity);
    player.press("NA_Level.png", 0.4);
    EXPECT_EQ(player.arguments_of("showRectangleBanner"), Values{1});
    EXPECT_EQ(player.take_host_calls(), (Names{"showRectangleBanner", "hideBanner", "showIconAd"}));
    EXPECT_EQ(player.loops(), Names{});
    EXPECT_EQ(open_check, 1);
    player.reward(Reward::Earned);
    EXPECT_EQ(activity->rewards_heard, 0);

    player.press("new_exit_more_button.png", 5);
    // Only a touch down, with no lift: No acts as soon as it is touched, and the activity is back
    // at once.
    player.down({514, 316});
    EXPECT_EQ(player.sounds(), Names(2, "Button_Click.ogg"));
    EXPECT_EQ(player.host_calls(), (Names{"moreApps", "rectangleBannerHide", "bannerAdTop", "showIconAd"}));
    ASSERT_EQ(player.scene<BareActivity>(), activity);
    EXPECT_EQ(player.loops(), Names{ShellPlayer::MUSIC});
    player.wait(0.7);
    player.press("NA_Level.png", 0.4);
    EXPECT_EQ(player.screen(), "Exit_PopUp_Ad_View");
}

// A phone on its home screen plays nothing of the salon. Back, it plays on what the game had not paused.
TEST(Background, IsSilentAndComesBackToWhatTheGameHadNotPaused) {
    // Has to be set before the speaker is made. SDL's dummy driver needs no sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the player, which is given its address, and so destroyed after it.
    engine::SdlSpeaker speaker;
    ShellPlayer player({.speaker = &speaker});
    player.start(1);
    const Names both{ShellPlayer::MUSIC, "CR_Shower.mp3"};
    audio().loop(both[1]);
    player.clear_events();
    // Lists the files in the order of `both`, whatever order the mixer has them in. A file that
    // sounded twice would be listed twice, so the comparisons also catch a doubled loop.
    const auto heard = [&] {
        Names playing;
        for (const std::string& file : both)
            for (const engine::Mixer::Playing& sound : speaker.mixer().playing())
                if (sound.heard && sound.name == assets().path_of(file)) playing.push_back(file);
        return playing;
    };
    const auto away_and_back = [&] {
        player.background();
        player.wait(1);
        EXPECT_EQ(heard(), Names{});
        EXPECT_EQ(player.loops(), Names{});
        player.foreground();
    };
    away_and_back();
    EXPECT_EQ(heard(), both);
    EXPECT_EQ(player.loops(), both);

    // Now the game itself has paused the sounds before the phone goes away, so the return must not
    // wake them. Only No may.
    player.press("NA_Level.png", 0.4);
    away_and_back();
    EXPECT_EQ(heard(), Names{}) << "the exit popup has paused it all";
    player.tap({514, 316});
    EXPECT_EQ(heard(), both);
    // Nothing was cleared since the loops began, so a loop started afresh instead of resumed would
    // stand in this list.
    EXPECT_EQ(player.sounds(), (Names{"tapbutton.mp3", "Button_Click.ogg"})) << "nothing started again";
}

TEST_F(InActivity, YesLeavesItForASilentLevelList) {
    player.press("NA_Level.png", 0.4);
    player.clear_events();
    player.press("new_yes_button.png", 2);
    EXPECT_EQ(player.screen(), "LevelScreen_New");
    // The activity under the popup is gone too, and not just covered.
    EXPECT_EQ(director().depth(), 1);
    EXPECT_TRUE(audio().loops().empty());
    EXPECT_EQ(player.host_calls(), (Names{"hideBanner", "showNativeAds", "showIconAd", "interstitialAd",
                                          "rectangleBannerHide", "showIconAd"}));
}

TEST_F(InActivity, APopupThatIsLeavingTakesNoSecondButton) {
    // Touches go straight to the director, because the player's own taps would let frames pass
    // between the two buttons.
    const auto tap_in_one_frame = [&](Vec2 first, Vec2 second) {
        for (const Vec2 at : {first, second})
            for (const Phase phase : {Phase::Began, Phase::Ended}) director().touch(phase, 0, at);
        player.frame();
    };
    player.press("new_game_button.png", 0.4);
    player.clear_events();
    tap_in_one_frame({710, 790}, {710, 790});
    ASSERT_EQ(player.scene<BareActivity>(), activity);
    EXPECT_EQ(player.host_calls(), (Names{"showIconAd", "bannerAdTop"}));
    EXPECT_EQ(player.loops(), Names{ShellPlayer::MUSIC});

    player.press("NA_Level.png", 0.4);
    // The first point is the second place of the carousel, at x = 200 + 220, which holds level 2
    // while no level has been played more than another. The second point is No, which would lead
    // back to level 9 if it were still heard.
    tap_in_one_frame({420, 120}, {514, 316});
    EXPECT_EQ(player.level(), 2);
}

TEST_F(InActivity, CelebrationsTakeTheirClipsInTurnAndDontTalkOverEachOther) {
    // Both counts stand near their ends, so the clips wrap round: magical_sound_10 is followed by
    // 1, and GOOD_JOB by amazing.
    AppriciationSound_Count = 10;
    MagicalSound_Count = 9;
    for (int second = 0; second < 3; ++second) {
        activity->hints->Particle(CENTRE, 1, 0.2f, "All_tool_final_Pelko.plist");
        player.wait(1);
    }
    EXPECT_EQ(player.particles().size(), 3);
    // Three bursts were drawn but only two pairs of clips played: one burst stayed silent.
    EXPECT_EQ(player.sounds(), (Names{"magical_sound_10.mp3", "GOOD_JOB.mp3", "magical_sound_1.mp3", "amazing.mp3"}));
}

// The full-screen burst has a fanfare of its own in place of the magic clip, and a cheer a second later.
TEST_F(InActivity, EachBurstHasItsOwnChime) {
    AppriciationSound_Count = 0;
    MagicalSound_Count = 0;
    activity->hints->Full_Screen_Particle(CENTRE, 1, 0.2f, "All_tool_final_Pelko.plist");
    player.wait(1.3);
    EXPECT_EQ(player.sounds(), (Names{"NB_Full_Screen.mp3", "amazing.mp3", "cheer.mp3"}));
    player.clear_events();
    player.wait(1);
    activity->hints->Particle1(CENTRE, 1, 0, "All_tool_final_Pelko.plist");
    player.wait(0.1);
    // The magic clip is number 1, so the full-screen burst used up no turn of it, while the spoken
    // praise has moved on from amazing to awesome.
    EXPECT_EQ(player.sounds(), (Names{"magical_sound_1.mp3", "awesome.mp3"}));
}

TEST_F(InActivity, AHintRepeatsUntilItIsHidden) {
    const Sprite* hand = activity->hints->Hand_Pointer;
    activity->hints->OneWayMove({100, 100}, {300, 100}, 0, 1, 1, -1);
    // One second, twenty rounds of 1.5 seconds, and half a second into the next: the hand is then
    // midway between 100 and 300.
    player.wait(1 + 20 * 1.5 + 0.5);
    EXPECT_NEAR(hand->position.x, 200, 1);
    EXPECT_EQ(hand->opacity, 255);
    activity->hints->HideHand();
    // Longer than a round, so a repeat that had survived the hiding would show.
    player.wait(2);
    EXPECT_EQ(hand->position, PARKED);
    EXPECT_EQ(hand->opacity, 0);
}

}  // namespace
}  // namespace salon
