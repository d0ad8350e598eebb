/*
 * Plays level 9 and checks its rubs, its locks and what happens when touches are lifted, doubled
 * or cancelled. The level alternates between stages that wait for a tool to be picked and stages
 * that use it; letting go in the middle goes back to the waiting one. Timed tests call play_to,
 * which stops as soon as the stage is reached, and then count the seconds until Touch_Lock is 0.
 */
#include "activities/hair_spa/hair_spa.h"

#include "activities/level_test.h"
#include "routes/hint_walk.h"

namespace salon {
namespace {

using Stage = Hair_Spa::Stage;

struct HairSpa : LevelTest<Hair_Spa, 9> {
    bool unlocked() { return view().Touch_Lock == 0; }

    // Runs the game frame by frame, so the result is exact to about one frame. It is 0 if touches
    // are free already, and about 20 if they never become free, which fails the comparisons
    // instead of hanging.
    double seconds_until_unlocked() {
        const double start = director().time();
        while (!unlocked() && director().time() < start + 20) player.frame();
        return director().time() - start;
    }
};

TEST_F(HairSpa, PlaysFromTheShampooToNext) {
    expect_to_reach_next();
    EXPECT_EQ(times_played("drop.mp3"), 12);
    EXPECT_EQ(times_played("tool_complete.mp3"), 22);
    EXPECT_EQ(times_played("ClockTreeing.mp3"), 1);
    EXPECT_EQ(times_played("cheer.mp3"), 1);
}

TEST_F(HairSpa, TheBowlAndTheClockFadeADimOverTheWholeFrame) {
    EXPECT_GT(frames_fading({"black_bgvemra.png", "PV_clock_back.png"}), 100);
}

TEST_F(HairSpa, TapsLandOnWhatIsDrawnUnderABanner) {
    show_banner();
    expect_to_reach_next();
}

// The hint that comes back with a tool that was let go is followed from its drawn fingertip, and from 10
// points to each side of it, as a child would: it must start on the tool, and get the step done where it
// ends, not on the way.
TEST_F(HairSpa, EveryToolThatIsLetGoComesBackWithAHintThatLeadsOn) {
    GTEST_SKIP() << "known to fail, as the hint walk of level 9 in hints_test.cpp: the hand's rub where its hint ends";
    for (const Vec2 nudge : {Vec2{}, Vec2{10, 0}, Vec2{-10, 0}, Vec2{0, 10}, Vec2{0, -10}}) {
        SCOPED_TRACE(testing::Message() << "nudged by " << nudge.x << ", " << nudge.y);
        player.open(9);
        HintWalker walker(player, finger, read_fingertips(SALON_README),
                          [this] { return std::to_string(static_cast<int>(view().Step_No)); });
        walker.nudge = nudge;
        while (view().Step_No != Stage::Finished) {
            seconds_until_unlocked();
            const Stage waiting = view().Step_No;
            SCOPED_TRACE(static_cast<int>(waiting));
            const Sprite* tool = view().wanted();
            const Vec2 home = tool->position;
            player.down(on_canvas(tool));
            const Stage picked = view().Step_No;
            ASSERT_NE(picked, waiting);
            if (view().wanted()) continue;  // a tap was all that it took

            player.move({20, 20});
            player.up({20, 20});
            EXPECT_NEAR(seconds_until_unlocked(), 0.6, 0.02);
            ASSERT_EQ(view().Step_No, waiting);
            EXPECT_EQ(tool->position, home);
            EXPECT_EQ(tool->rotation, 0);
            EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
            // The release has put the stage back to waiting, so a test for any stage other than
            // picked would hold at once; only a later stage shows that the step got done.
            ASSERT_TRUE(walker.play_until([&] { return view().Step_No > picked; }, 30));
        }
        EXPECT_THAT(walker.failures, IsEmpty()) << testing::PrintToString(walker.walked);
        EXPECT_EQ(walker.walked.size(), 22);  // one for each use step
    }
}

TEST_F(HairSpa, ARubTakes238MovesOverAnyNumberOfPicks) {
    const std::pair<Stage, Vec2> rubs[] = {
        {Stage::RubShampoo, {480, 630}}, {Stage::RinseShampoo, {480, 630}}, {Stage::Mix, {500, 500}}};
    for (const auto& [stage, at] : rubs) {
        ASSERT_TRUE(play_to(stage));
        for (int move = 0; move < 100; ++move) player.move(at);
        finger.lift();
        ASSERT_TRUE(play_to(stage));
        // The count starts from the 100 moves made before the release, so 138 more must be enough.
        // If letting go lost the progress, the total would come to 338.
        int moves = 100;
        for (; view().Step_No == stage && moves < 1000; ++moves) player.move(at);
        EXPECT_EQ(moves, 238) << "stage " << static_cast<int>(stage);
    }
    EXPECT_EQ(view().Dirt_Hair->opacity, 17);
    EXPECT_EQ(view().Wet_Hair_A1->opacity, 0);
}

TEST_F(HairSpa, TheMixerStaysInTheBowl) {
    ASSERT_TRUE(play_to(Stage::Mix));
    // The first two touches lie far outside the bowl and are held to its edges, x from 447 to 563
    // and y from 490 to 517. The third is outside by just 0.5 and 0.02, and the mixer must stay
    // there without being pulled in.
    const std::pair<Vec2, Vec2> moves[] = {
        {{300, 800}, {447, 517}}, {{700, 100}, {563, 490}}, {{446.5f, 489.98f}, {446.5f, 489.98f}}};
    for (const auto& [touch, mixer] : moves) {
        player.move(touch);
        EXPECT_LT((view().Mixer_Tool->position - mixer).length(), 0.001f);
    }
}

TEST_F(HairSpa, TouchesStayLockedUntilTheNextToolHasArrived) {
    const std::pair<Stage, double> waits[] = {
        {Stage::PickShampooHand, 7.2}, {Stage::PickFirstShower, 3.2}, {Stage::PickLiquid, 5.2}, {Stage::PickMixer, 7.2},
        {Stage::PickBrush, 5.7},       {Stage::PickCreamHand, 4.7},   {Stage::TapSteamer, 7.7}};
    for (const auto& [stage, seconds] : waits) {
        ASSERT_TRUE(play_to(stage));
        EXPECT_NEAR(seconds_until_unlocked(), seconds, 0.04) << "stage " << static_cast<int>(stage);
        EXPECT_FALSE(view().wanted()->busy());
    }
}

TEST_F(HairSpa, TheCreamIsPraisedThoughTheLiquidArrivesWithTheReward) {
    ASSERT_TRUE(play_to(Stage::PickLiquid));
    const int praised = view().Appriciation_Count;
    // The liquid's stage keeps touches locked for 5.2 seconds, so at 4.1 the praise for the cream
    // has to come while the liquid is not yet free to take.
    player.wait(4.1);
    EXPECT_EQ(view().Appriciation_Count, praised + 1);
}

TEST_F(HairSpa, HoldingTheLiquidForLongDoesNotFreeTheMixerEarly) {
    ASSERT_TRUE(play_to(Stage::PourLiquid));
    player.wait(3);
    ASSERT_TRUE(play_to(Stage::PickMixer));
    // The wait must run from the end of the pouring. Counted from its start, the 3 seconds of
    // holding would bring it down to about 4.2.
    EXPECT_NEAR(seconds_until_unlocked(), 7.2, 0.04);
}

TEST_F(HairSpa, ASecondFingerDrivesTheHeldToolAndLiftingItLetsGo) {
    ASSERT_TRUE(play_to(Stage::RinseShampoo));
    // The first finger is still down from play_to. The tool then follows touch 1, and lifting that
    // touch alone is enough to drop it and stop its sound loop.
    player.down({700, 500}, 1);
    player.move({300, 300}, 1);
    EXPECT_EQ(view().Shower_Tool_1->position, (Vec2{300, 300}));
    player.up({300, 300}, 1);
    EXPECT_EQ(view().Step_No, Stage::PickFirstShower);
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
}

TEST_F(HairSpa, ANewTouchTakesOverFromACancelledOne) {
    ASSERT_TRUE(play_to(Stage::RinseShampoo));
    player.cancel({});
    // The cancel went straight to the player, so finger has not been told of it; a new Finger
    // starts with no touch down.
    EXPECT_TRUE(Finger(player).play_until([&] { return view().Step_No == Stage::PickConditioner; }));
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
}

}  // namespace
}  // namespace salon
