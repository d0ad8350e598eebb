#include "activities/leg_spa/leg_spa_feet.h"
#include "activities/leg_spa/leg_spa_view.h"
#include "activities/level_test.h"

namespace salon {
namespace {

using Leg = LegSpa_View;
using Feet = LegSpa_Feet;

template <class View>
struct Half : LevelTest<View, 3> {
    using LevelTest<View, 3>::player, LevelTest<View, 3>::finger, LevelTest<View, 3>::view;

    // Moves to that point until the step has ended.
    int moves_to_finish(Vec2 at) {
        int moves = 0;
        for (const int step = view().Step_No; view().Step_No == step && moves < 2000; ++moves) player.move(at);
        return moves;
    }

    // Drags the massage knob to that height, and answers where the knob, its hit box and the hand are.
    std::array<float, 3> slider_heights_at(float y) {
        const MassageSlider& slider = view().Slider;
        player.move({100, y});
        return {slider.Slider_Knob->position.y, slider.Slider_Hit->position.y, slider.Slider_Hand->position.y};
    }

    // Lets go, and answers where the reminder ends.
    Vec2 reminder() {
        finger.lift();
        player.wait(1.9);
        return view().Hand_Pointer->position;
    }
};
using LegHalf = Half<Leg>;
using FeetHalf = Half<Feet>;

TEST_F(LegHalf, PlaysThroughTheFeetToNextByFollowingTheHints) {
    expect_to_reach_next();
    EXPECT_EQ(times_played("ClockTreeing.mp3"), 1);
    EXPECT_EQ(times_played("cheer.mp3"), 1);
}

TEST_F(LegHalf, CanBeFinishedUnderABannerAfterDroppingEveryTool) {
    show_banner();
    std::set<std::pair<std::string, int>> dropped;
    EXPECT_TRUE(finger.play_until([&] {
        const auto* spa = player.scene<LegSpa>();
        if (spa->in_hand() && dropped.emplace(spa->name(), spa->Step_No).second) finger.lift();
        return spa->View_Particle != nullptr;
    }));
    EXPECT_EQ(dropped.size(), 19 + 15);
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
}

TEST_F(LegHalf, RubsEndOnTheirExactMove) {
    const std::tuple<Leg::Stage, Vec2, int> rubs[] = {
        {Leg::WipeDirt, {370, 450}, 245}, {Leg::Foam, {370, 450}, 250}, {Leg::Stir, {0, 0}, 92}};
    for (const auto& [step, at, expected] : rubs) {
        ASSERT_TRUE(play_to(step));
        EXPECT_EQ(moves_to_finish(at), expected) << "step " << static_cast<int>(step);
    }
}

TEST_F(LegHalf, LettingGoKeepsTheProgressAndPointsAtTheLegWorkedOn) {
    ASSERT_TRUE(play_to(Leg::WipeFoam));
    for (int move = 0; move < 100; ++move) player.move({500, 450});
    EXPECT_EQ(reminder(), view().Cleanser_Foam[2]->position);
    EXPECT_TRUE(view().Towel_Thumb->visible);
    EXPECT_FALSE(view().Towel_Use->visible);
    EXPECT_NEAR(view().Progress_Bar->percent(), 19.5, 0.01);

    ASSERT_TRUE(play_to(Leg::WipeFoam));
    for (int move = 0; move < 145; ++move) player.move({500, 450});
    EXPECT_EQ(view().Parts_Done, 1);
    finger.lift();
    EXPECT_FALSE(view().Hand_Pointer->busy()) << "no reminder once a leg is done";
}

TEST_F(LegHalf, AReminderIgnoresThePartLeftByAnEarlierTool) {
    for (const auto& [step, end] : {std::pair{Leg::PaintMask, Vec2{301, 526}}, {Leg::PaintHairCream, {310, 524}}}) {
        ASSERT_TRUE(play_to(step));
        ASSERT_GT(view().Part_Index, 2);
        EXPECT_EQ(reminder(), end);
    }
}

TEST_F(FeetHalf, AReminderIgnoresTheDropDriedLast) {
    ASSERT_TRUE(play_to(Feet::FileCracks));
    ASSERT_GT(view().Part_Index, 2);
    EXPECT_EQ(reminder(), (Vec2{205, 787}));
}

TEST_F(LegHalf, IngredientsAreTakenOnlyInTheirTurn) {
    ASSERT_TRUE(play_to(Leg::PickIngredient));
    finger.lift();
    player.wait(1);
    player.clear_events();
    for (const int other : {2, 4}) player.tap(view().Ingredient_Thumb[other]->position);
    EXPECT_THAT(player.sounds(), IsEmpty());

    ASSERT_TRUE(play_to(Leg::PowderPours));
    finger.lift();
    player.wait(5);
    player.down(view().Ingredient_Thumb[3]->position, 1);
    EXPECT_EQ(view().Step_No, Leg::PowderPours) << "the spoon is still scooping";
}

TEST_F(LegHalf, TheSpoonKeepsToTheBowlAndTheKnobToItsTrack) {
    ASSERT_TRUE(play_to(Leg::Stir));
    const auto spoon_at = [&](Vec2 finger) {
        player.move(finger);
        return view().Mix_Spoon->position;
    };
    EXPECT_EQ(spoon_at({0, 1000}), (Vec2{277, 498}));
    EXPECT_EQ(spoon_at({768, 0}), (Vec2{482, 456}));
    EXPECT_EQ(spoon_at({400, 470}), (Vec2{400, 470}));

    ASSERT_TRUE(play_to(Leg::MassageLegs));
    EXPECT_THAT(slider_heights_at(1000), ElementsAre(583, 585, 576));
    EXPECT_THAT(slider_heights_at(500), ElementsAre(500, 503, 493));
    EXPECT_THAT(slider_heights_at(0), ElementsAre(401, 404, 394));
}

TEST_F(LegHalf, ALotionDropTakesOnePourAndIsMarked) {
    ASSERT_TRUE(play_to(Leg::PourLotion));
    const auto& drops = view().Lotion_Drop;
    player.move(drops[2]->position);
    EXPECT_EQ(view().Step_No, Leg::PickLegKnob);
    EXPECT_EQ(drops[2]->tag, 100);
    EXPECT_EQ(drops[1]->tag, -1);

    ASSERT_TRUE(play_to(Leg::PourLotion));
    player.move(drops[2]->position);
    EXPECT_EQ(view().Step_No, Leg::PourLotion) << "the poured drop takes no second pour";
    player.move(drops[1]->position);
    EXPECT_EQ(view().Step_No, Leg::PickLegKnob);
}

TEST_F(LegHalf, OneFlashSpansTheChangeToTheFeet) {
    ASSERT_TRUE(play_to(Leg::LegsDone));
    player.wait(1.65);
    ASSERT_TRUE(player.scene<Leg>());
    EXPECT_GT(view().White_Screen->opacity, 220);
    player.wait(0.1);
    ASSERT_TRUE(player.scene<Feet>());
    EXPECT_EQ(player.scene<Feet>()->White_Screen->opacity, 255);
    player.wait(0.7);
    EXPECT_EQ(player.scene<Feet>()->White_Screen->opacity, 0);
}

TEST_F(FeetHalf, TheSliderKeepsToItsTrackAndMovesOnToTheSecondFoot) {
    ASSERT_TRUE(play_to(Feet::MassageFeet));
    const MassageSlider& slider = view().Slider;
    EXPECT_TRUE(slider.Slider_Knob->contains(view().in_hand()->hint.from));
    EXPECT_THAT(slider_heights_at(1000), ElementsAre(635, 664, 684));
    EXPECT_THAT(slider_heights_at(440), ElementsAre(463, 530, 535));
    EXPECT_THAT(slider_heights_at(0), ElementsAre(463, 521, 535));

    ASSERT_TRUE(play_to(Feet::ChangingFeet));
    EXPECT_NEAR(view().Progress_Bar->percent(), 50, 0.2);
    ASSERT_TRUE(play_to(Feet::MassageFeet));
    EXPECT_EQ(slider.Slider_Hand->position, (Vec2{538, 573}));
}

}  // namespace
}  // namespace salon
