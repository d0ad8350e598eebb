/*
 * Plays the back spa level with simulated touches and checks its stages, timings and sounds. The
 * tests use finger, which plays on until a condition holds, and player, which sends single touches
 * and lets time pass. They typically play up to a stage, take over by hand for the moment in
 * question and then read the view's own members.
 */
#include "activities/back_spa/back_spa_view.h"
#include "activities/level_test.h"

#include <random>

namespace salon {
namespace {

using Stage = Backspaview::Stage;

struct BackSpa : LevelTest<Backspaview, 2> {
    // Asks for more than the stage: Touch_Lock must also be 1, which the tests here treat as a
    // tool or item having been picked.
    [[nodiscard]] bool play_to_pick(Stage stage) {
        return finger.play_until([&] { return view().Step_No == stage && view().Touch_Lock == 1; });
    }
};

TEST_F(BackSpa, PlaysFromTheCleanserToNext) {
    ASSERT_TRUE(play_to(Stage::Finale));
    finger.lift();
    player.wait(4.1);
    EXPECT_EQ(times_played("bandageout.mp3"), 4);
    EXPECT_EQ(times_played("ouch.mp3"), 7);
    EXPECT_EQ(times_played("cheer.mp3"), 1);
    EXPECT_GE(times_played("amazing.mp3"), 2) << "the praise starts over";
    for (const Sprite* layer : {view().Cleanser_Layer, view().Scrub_Layer, view().Clay_Layer, view().Cream_Layer,
                                view().Oil_Layer, view().Lotion_Layer})
        EXPECT_EQ(layer->opacity, 0) << layer->image_name();
    expect_to_reach_next();
}

TEST_F(BackSpa, PlaysUnderABanner) {
    show_banner();
    expect_to_reach_next();
}

TEST_F(BackSpa, RubsEndOnTheirExactMove) {
    // A finished rub leaves the shared count even, so the next one takes twice its 214 steps.
    const std::tuple<Stage, Vec2, int> rubs[] = {
        {Stage::WipeCleanser, {400, 200}, 428}, {Stage::Stir, {370, 450}, 98}, {Stage::Cream, {400, 200}, 428}};
    for (const auto& [stage, at, expected] : rubs) {
        ASSERT_TRUE(play_to_pick(stage));
        int moves = 0;
        // The limit of 1000 ends the loop if the stage doesn't change, and the count then fails
        // the check.
        for (; view().Step_No == stage && moves < 1000; ++moves) player.move(at);
        EXPECT_EQ(moves, expected) << "stage " << static_cast<int>(stage);
    }
}

// The bar fills as the wax goes on, so that it is full only when every patch is waxed; none is
// finished for the child at the end.
TEST_F(BackSpa, TheWaxBarIsFullWhenEveryPatchIsWaxed) {
    ASSERT_TRUE(play_to(Stage::Wax));
    std::vector<int> laid;
    // The list is rebuilt on each step of the wax stage, so once the stage has changed it still
    // holds the opacities from the last step within it.
    ASSERT_TRUE(finger.play_until([&] {
        if (view().Step_No != Stage::Wax) return true;
        laid.clear();
        for (const Sprite* patch : view().Wax_Patch) laid.push_back(patch->opacity);
        return false;
    }));
    EXPECT_THAT(laid, testing::Each(testing::Ge(200)));
}

TEST_F(BackSpa, SteamSoftensTheFoamInThreeLooksAndLeavesItWhole) {
    ASSERT_TRUE(play_to(Stage::Steam));
    std::vector<std::string> looks;
    ASSERT_TRUE(finger.play_until([&] {
        const std::string look(view().Cleanser_Layer->image_name());
        // A look is noted only when it differs from the last, so going back to an earlier one
        // would show up as an extra entry.
        if (looks.empty() || looks.back() != look) looks.push_back(look);
        EXPECT_EQ(view().Cleanser_Layer->opacity, 255);
        return view().Step_No != Stage::Steam;
    }));
    EXPECT_THAT(looks, ElementsAre("RV_cleanser_on_body.png", "RV_cleanser_steamed_1.png", "RV_cleanser_steamed_2.png",
                                   "RV_cleanser_steamed_3.png"));
}

TEST_F(BackSpa, TheFirstToolCanBeTakenOnlyOnceItsHintStarts) {
    player.wait(1.1);
    player.down({79, 168});
    EXPECT_FALSE(view().Tool_Held) << "it is on the tray, but the scene is still busy";
    player.up({79, 168});
    // 1.1 s was too early and 1.2 s is enough, so the hint has to start between the two.
    player.wait(0.1);
    player.down({79, 168});
    EXPECT_TRUE(view().Tool_Held);
}

TEST_F(BackSpa, TheHitBoxGoesOnUpTheBackWhenTheKnobHasStopped) {
    ASSERT_TRUE(play_to_pick(Stage::MassageCleanser));
    player.move({700, 300});
    // The finger is at y 300, but the knob stays at 50 while the hit box has gone to 442, 28 above
    // the hand.
    EXPECT_EQ(view().Slider.Slider_Knob->position, (Vec2{627, 50}));
    EXPECT_EQ(view().Slider.Slider_Hand->position, (Vec2{440, 414}));
    EXPECT_EQ(view().Slider.Slider_Hit->position, (Vec2{438, 442}));
}

TEST_F(BackSpa, TheSteamMachineCanBePickedOnlyOnceItHasArrived) {
    ASSERT_TRUE(play_to(Stage::PickSteam));
    // The picture is already under the finger here, so the refusal comes from the machine still
    // being on its way and not from a miss.
    player.wait(0.55);
    ASSERT_TRUE(view().Steam_Machine->contains({760, 300}));
    player.tap({760, 300});
    EXPECT_EQ(view().Touch_Lock, 0);

    player.wait(0.5);
    player.down({760, 300});
    EXPECT_EQ(view().Step_No, Stage::Steam);
    EXPECT_NEAR(view().Tool_Home.x, 512, 0.01);
}

TEST_F(BackSpa, AStoneTakenTheMomentItIsOfferedGetsItsOutline) {
    // Passing this stage first makes the next pick the one after the first stone, which the check
    // of Stone_No confirms; the outline due is then number 2.
    ASSERT_TRUE(play_to(Stage::StoneSettling));
    ASSERT_TRUE(play_to_pick(Stage::CreamThenStones));
    ASSERT_EQ(view().Stone_No, 1);
    player.wait(0.3);
    EXPECT_TRUE(view().Stone_Hint[2]->visible);
}

TEST_F(BackSpa, LettingGoSendsTheToolHomeAndKeepsTheProgress) {
    ASSERT_TRUE(play_to_pick(Stage::WipeCleanser));
    ASSERT_TRUE(finger.play_until([&] { return view().Progress_Bar->percent() > 40; }));
    const float reached = view().Progress_Bar->percent();
    finger.lift();
    player.tap({94, 100});
    EXPECT_FALSE(view().Tool_Held) << "picked while it flies home";

    player.wait(0.6);
    EXPECT_TRUE(view().Panel_Thumb[2]->visible);
    EXPECT_FALSE(view().Use_Tool[2]->visible);
    player.down({94, 100});
    player.wait(0.5);
    EXPECT_TRUE(view().Tool_Held);
    EXPECT_EQ(view().Progress_Panel->position, (Vec2{706, 324}));
    EXPECT_EQ(view().Progress_Bar->percent(), reached);
    // 166 of 255 is left: the fade, like the bar, must stand where it stopped.
    EXPECT_EQ(view().Cleanser_Layer->opacity, 255 - 89);
}

TEST_F(BackSpa, WhereTheHintPointsAfterLettingGoTheToolCanBeTakenAgain) {
    // The hand's finger is on its anchor.
    const auto fingertip = [](const Node* hand) { return hand->position; };
    for (const Stage stage :
         {Stage::WipeCleanser, Stage::Wax, Stage::LayStrip, Stage::Pimples, Stage::Scrub, Stage::WipeScrub, Stage::Mask,
          Stage::WipeMask, Stage::Cream, Stage::CreamThenStones, Stage::Oil, Stage::Lotion}) {
        ASSERT_TRUE(finger.play_until([&] { return view().Step_No == stage && view().Tool_Held; }));
        finger.lift();
        // Read right after the lift, before the wait gives the pointer time to move.
        const Vec2 at = fingertip(view().Hand_Pointer);
        player.wait(0.7);
        player.down(at);
        EXPECT_TRUE(view().Tool_Held) << "stage " << static_cast<int>(stage) << " at " << at.x << ", " << at.y;
        player.up(at);
    }
}

TEST_F(BackSpa, CanBeFinishedAfterLettingGoOfEverything) {
    std::set<std::pair<Stage, int>> dropped;
    EXPECT_TRUE(finger.play_until([&] {
        // emplace() answers true only the first time a pair of stage and tool is seen, so each is
        // dropped once; without the set the finger would let go again after each new pick.
        if (view().Touch_Lock == 1 && dropped.emplace(view().Step_No, view().Tool_No).second) finger.lift();
        return view().Step_No == Stage::Finale;
    }));
    // Thirteen tools and five items let go, and four items sent away.
    EXPECT_EQ(times_played("general_tools_back_to_place.mp3"), 13 + 5 + 4);
}

TEST_F(BackSpa, CanBeFinishedWhateverASecondFingerDoes) {
    // The fixed seed gives the same draws on each run, so a failure can be repeated.
    std::mt19937 dice(2);
    const auto anywhere = [&] { return Vec2{static_cast<float>(dice() % 768), static_cast<float>(dice() % 600)}; };
    EXPECT_TRUE(finger.play_until([&] {
        // About one step in 60 adds a whole touch by finger 1: down, a jump elsewhere, then an end
        // or a cancel with even odds.
        if (dice() % 60 == 0) {
            player.down(anywhere(), 1);
            player.move(anywhere(), 1);
            player.touch(dice() % 2 ? Phase::Ended : Phase::Cancelled, anywhere(), 1);
        }
        return view().Step_No == Stage::Finale;
    }));
}

}  // namespace
}  // namespace salon
