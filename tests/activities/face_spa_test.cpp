/*
 * Plays level 1 with a scripted finger and stops at chosen stages to let go, tap, or move by hand,
 * then checks which stage, lock and progress the view is left with. One game runs through all the
 * rows of a table, because play_to and play_until carry on from where the last row ended; the rows
 * therefore have to stand in the order of play. After a release the tool flies home under a touch
 * lock, so the tests wait for that before they pick anything up again.
 */
#include "activities/face_spa/face_spa_view.h"
#include "activities/level_test.h"
#include "routes/hint_walk.h"

namespace salon {
namespace {

using Stage = FaceSpa_View::Stage;
using FaceSpa = LevelTest<FaceSpa_View, 1>;

TEST_F(FaceSpa, PlaysFromTheHairbandToNext) {
    expect_to_reach_next();
    EXPECT_EQ(times_played("ClockTreeing.mp3"), 2);
    EXPECT_EQ(times_played("cheer.mp3"), 1);
}

TEST_F(FaceSpa, TapsLandOnWhatIsDrawnUnderABanner) {
    show_banner();
    expect_to_reach_next();
}

// Let go too soon, she is shown again what to do with what she had, and doing it leads on.
TEST_F(FaceSpa, TheHintAfterLettingGoLeadsOn) {
    // Pluck and Pimples appear twice because their count is part of the stage to stop at: once
    // before the first hair or pimple, and once with four done, where the hint has to lead to what
    // is left.
    const std::pair<Stage, int> let_go[] = {
        // stage, hairs or pimples done
        {Stage::Hairband, 0},     {Stage::DipTowel, 0}, {Stage::WipeDust, 0},  {Stage::Lather, 0},
        {Stage::Rinse, 0},        {Stage::Dry, 0},      {Stage::Pluck, 0},     {Stage::Pluck, 4},
        {Stage::Pimples, 0},      {Stage::Pimples, 4},  {Stage::LayStrip, 0},  {Stage::Cleanser, 0},
        {Stage::WipeCleanser, 0}, {Stage::Steam, 0},    {Stage::WipeScrub, 0}, {Stage::RosePowder, 0},
        {Stage::Mask, 0},         {Stage::WipeMask, 0}, {Stage::WipeCream, 0},
    };
    // A reward, the steam and a rose thing in the bowl also count as going on, so that a step that ends
    // where it began is seen to end.
    const auto stage = [this] {
        const auto rewards = std::ranges::count_if(
            player.particles(), [](const std::string& file) { return file.starts_with("ToolEndParticle"); });
        const bool busy = view().Steam_Smoke->busy() || view().Bowl_Powder->busy() || view().Bowl_Rose->busy();
        return format("%d/%d/%d/%d/%ld/%d", static_cast<int>(view().Step_No), view().Tool_No, view().Rose_Item_No,
                      view().Pick_Count, rewards, busy);
    };
    for (const auto& [held, done] : let_go) {
        SCOPED_TRACE(format("stage %d after %d", static_cast<int>(held), done));
        ASSERT_TRUE(finger.play_until([&] { return view().Step_No == held && view().Pick_Count == done; }));
        finger.lift();
        // A new walker for each row starts with empty lists, so the size of 1 below means that
        // this one release was followed by a single hint.
        HintWalker walker(player, finger, read_fingertips(SALON_README), stage);
        walker.play_until([&] { return !walker.walked.empty(); }, 10);
        EXPECT_THAT(walker.walked, testing::SizeIs(1));
        EXPECT_THAT(walker.failures, IsEmpty());
    }
}

TEST_F(FaceSpa, ATapWhereTheHandPulsesDoesTheStep) {
    struct Tap {
        Stage stage;
        // The lowest Tool_No to stop at, for a stage that comes round more than once. The row
        // before PickTool already ends in PickTool, so without the 11 play would stop there at
        // once, before the scrub is on offer.
        int tool_come;
        Vec2 at;
        Stage next;
    };
    // clang-format off
    const Tap taps[] = {
        // stage            tool  hand at     then
        {Stage::PourFaceWash,  0, {599, 224}, Stage::PickTool},
        {Stage::TapStrip,      0, {355, 485}, Stage::PeelStrip},
        {Stage::PeelStrip,     0, {355, 485}, Stage::PourCleanser},
        {Stage::PourCleanser,  0, {599, 224}, Stage::PickTool},
        {Stage::PickTool,     11, {651, 115}, Stage::PickScrubHand},
        {Stage::TapForehead,   0, {414, 712}, Stage::PickRoseItem},
    };
    // clang-format on
    for (const auto& [stage, tool_come, at, next] : taps) {
        SCOPED_TRACE(static_cast<int>(stage));
        ASSERT_TRUE(finger.play_until([&] { return view().Step_No == stage && view().Tool_No >= tool_come; }));
        finger.lift();
        // A tap during the lock could be lost, so it waits for the lock to clear; the limit of 600
        // frames keeps a lock that never clears from hanging the test.
        for (int frames = 0; view().Touch_Lock != 0 && frames < 600; ++frames) player.frame();
        player.tap(at);
        EXPECT_EQ(view().Step_No, next);
    }
}

TEST_F(FaceSpa, RubsEndOnTheirExactMove) {
    const std::tuple<Stage, Vec2, int> rubs[] = {{Stage::WipeDust, {400, 550}, 245},
                                                 {Stage::WipeCleanser, {400, 550}, 244},
                                                 {Stage::Stir, {400, 450}, 166},
                                                 {Stage::Mask, {400, 550}, 245}};
    for (const auto& [stage, at, expected] : rubs) {
        ASSERT_TRUE(play_to(stage));
        int moves = 0;
        // The touch stays on one point, so what counts is the number of move events and not the
        // distance rubbed. A rub that takes nothing stops at 1000 moves and fails the comparison.
        for (; view().Step_No == stage && moves < 1000; ++moves) player.move(at);
        EXPECT_EQ(moves, expected) << "stage " << static_cast<int>(stage);
    }
}

// What is carried is taken 10 points from where its hint ends, but not on its way there from the tray.
TEST_F(FaceSpa, WhatIsCarriedIsTakenNearWhereItsHintEndsAndNotOnTheWay) {
    // clang-format off
    const std::tuple<Stage, Vec2, Vec2> drops[] = {
        // stage            on the way  near the end
        {Stage::DipTowel,   {560, 110}, {640, 133}},
        {Stage::LayStrip,   {440, 300}, {360, 493}},
        {Stage::Steam,      {435, 333}, {370, 503}},
        {Stage::RosePowder, {577, 319}, {376, 438}},
    };
    // clang-format on
    for (const auto& [stage, on_the_way, near_the_end] : drops) {
        SCOPED_TRACE(static_cast<int>(stage));
        ASSERT_TRUE(play_to(stage));
        // The point on the way has to be tried first, as the one near the end finishes the stage.
        player.move(on_the_way);
        EXPECT_EQ(view().Step_No, stage);
        player.move(near_the_end);
        EXPECT_NE(view().Step_No, stage);
    }
}

// The drops trickle, and lie apart; the towel dries one with every move within 40 points of where its
// hint ends.
TEST_F(FaceSpa, EveryMoveNearWhereTheDryingHintEndsDries) {
    ASSERT_TRUE(play_to(Stage::Dry));
    for (int move = 0; move < 120; ++move) {
        const float angle = static_cast<float>(move) * 0.7f;
        // The points circle the end of the hint at 0, 10, 20, 30 and 40 points in turn. Move 7,
        // for example, has an angle of 4.9 radians and a distance of 20, which gives about (374,
        // 473).
        const Vec2 at = Vec2{370, 493} + Vec2{std::cos(angle), std::sin(angle)} * static_cast<float>(move % 5 * 10);
        const float before = view().Progress_Bar->percent();
        player.move(at);
        EXPECT_GT(view().Progress_Bar->percent(), before) << at.x << ", " << at.y;
    }
}

TEST_F(FaceSpa, LettingGoSendsTheToolHomeAndKeepsTheProgress) {
    ASSERT_TRUE(play_to(Stage::Lather));
    ASSERT_TRUE(finger.play_until([&] { return view().Progress_Bar->percent() > 40; }));
    const float reached = view().Progress_Bar->percent();
    finger.lift();
    // This tap comes straight after the release, with no wait between, so it falls on the tool's
    // place in the tray while the tool is still in the air.
    player.tap({518, 90});
    EXPECT_EQ(view().Step_No, Stage::PickTool) << "picked while it flies home";
    EXPECT_FALSE(view().Progress_Panel->visible);

    player.wait(0.5);
    EXPECT_TRUE(view().Tool_Thumb[2]->visible);
    EXPECT_FALSE(view().Tool_Use[2]->visible);
    player.down({518, 90});
    EXPECT_EQ(view().Step_No, Stage::Lather);
    EXPECT_TRUE(view().Progress_Panel->visible);
    // Exact equality holds because taking the tool up again neither resets the bar nor adds to it
    // before the first move.
    EXPECT_EQ(view().Progress_Bar->percent(), reached);
}

TEST_F(FaceSpa, LettingGoGoesBackToTheStageThatWaitsForThePick) {
    using Held = Sprite* (*)(FaceSpa_View&);
    // A function finds the item when it is needed, since a pointer to a member cannot name one
    // element of an array such as Tool_Use. The towel shows why the waiting stage differs by row:
    // let go dry it goes back to PickTool, but once wet to PickWetTowel, so it need not be dipped
    // again.
    const std::tuple<Stage, Stage, Held> releases[] = {
        {Stage::Hairband, Stage::PickHairband, [](FaceSpa_View& spa) { return spa.Hairband_Thumb; }},
        {Stage::DipTowel, Stage::PickTool, [](FaceSpa_View& spa) { return spa.Tool_Use[1]; }},
        {Stage::WipeDust, Stage::PickWetTowel, [](FaceSpa_View& spa) { return spa.Tool_Use[1]; }},
        {Stage::Scrub, Stage::PickScrubHand, [](FaceSpa_View& spa) { return spa.Tool_Use[11]; }},
        {Stage::Rose, Stage::Rose, [](FaceSpa_View& spa) { return spa.Rose_Thumb[2]; }},
        {Stage::LayCucumber, Stage::PickTool, [](FaceSpa_View& spa) { return spa.Tool_Thumb[15]; }},
        {Stage::MassageCream, Stage::PickTool, [](FaceSpa_View& spa) { return spa.Tool_Use[19]; }},
    };
    for (const auto& [held, waiting, item] : releases) {
        SCOPED_TRACE(static_cast<int>(held));
        ASSERT_TRUE(play_to(held));
        finger.lift();
        EXPECT_EQ(view().Step_No, waiting);
        EXPECT_NE(view().Touch_Lock, 0) << "free while it flies home";
        player.wait(0.55);
        // The rose and the rose water stay where they are let go, and the stage with them.
        EXPECT_EQ(view().Touch_Lock, held == waiting ? 1 : 0);
        if (held != waiting) {
            EXPECT_EQ(item(view())->position, view().Tool_Home);
        }
    }
}

TEST_F(FaceSpa, TheStickStaysInTheBowlUntilLetGo) {
    ASSERT_TRUE(play_to(Stage::Stir));
    ASSERT_TRUE(finger.play_until([&] { return view().Tool_Tip->opacity == USED; }));
    // The touch goes far to the left of the bowl, to x = 100, but the stick may follow no farther
    // than x = 314.
    finger.jump({100, 100});
    EXPECT_GE(view().Rose_Use[4]->position.x, 314) << "held in the bowl";
    finger.lift();
    EXPECT_EQ(view().Step_No, Stage::PickRoseItem);
    EXPECT_EQ(view().Tool_Tip->opacity, FREE);
}

TEST_F(FaceSpa, CanBeFinishedAfterLettingGoOfEveryTool) {
    std::set<Stage> dropped;
    EXPECT_TRUE(finger.play_until([&] {
        // insert() reports true the first time a stage is seen, so the tool is dropped once in
        // each stage that holds the lock and may finish its work when it is next picked up.
        // Without the set it would be dropped at every pick and the play would never end.
        if (view().Touch_Lock != 0 && dropped.insert(view().Step_No).second) finger.lift();
        return view().View_Particle != nullptr;
    }));
    EXPECT_GE(times_played("tool_back_to_place.mp3"), 22);
}

TEST_F(FaceSpa, TheFinishedScrubCannotBePickedAgain) {
    ASSERT_TRUE(play_to(Stage::Scrub));
    ASSERT_TRUE(play_to(Stage::PickTool));
    // The scrub's stage must be over before this press, hence the two calls of play_to. The press
    // uses touch 1, apart from the finger that played up to here.
    player.down(view().Tool_Thumb[11]->position, 1);
    EXPECT_EQ(view().Step_No, Stage::PickTool);
}

TEST_F(FaceSpa, TheCucumbersStayOnUntilTheClockHasGone) {
    ASSERT_TRUE(play_to(Stage::TakeCucumbers));
    // The two waits bracket the moment of release: still locked at 7.5 seconds, free at 7.6.
    player.wait(7.5);
    EXPECT_NE(view().Touch_Lock, 0);
    player.wait(0.1);
    EXPECT_EQ(view().Touch_Lock, 0);
}

}  // namespace
}  // namespace salon
