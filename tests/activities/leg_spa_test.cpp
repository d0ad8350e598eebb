#include "activities/leg_spa/leg_spa_feet.h"
#include "activities/leg_spa/leg_spa_view.h"
#include "activities/level_test.h"

namespace salon {
namespace {

using Leg = LegSpa_View;
using Feet = LegSpa_Feet;

template <class View>
struct Half : LevelTest<View, 3> {
    using LevelTest<View, 3>::player, LevelTest<View, 3>::finger, LevelTest<View, 3>::view, LevelTest<View, 3>::play_to;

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

    // Plays the tool until one of its two parts is done, lets go, and expects the reminder at the other.
    void expect_reminded_of_the_other(int step, LegSpa::Pair View::*parts, int finished) {
        ASSERT_TRUE(play_to(step));
        ASSERT_TRUE(finger.play_until([&] { return view().Parts_Done == 1; }));
        const auto& pair = view().*parts;
        const int left = pair[1]->opacity == finished ? 2 : 1;
        ASSERT_NE(pair[left]->opacity, finished);
        EXPECT_EQ(reminder(), pair[left]->position) << "stage " << step;
    }

    // Plays the tool until it has done its first part and is back by itself. Answers how long the hint hand
    // then took to show, and where its glide ends.
    std::pair<double, Vec2> hint_when_back(int step) {
        if (!play_to(step)) return {};
        const Sprite* thumb = view().in_hand()->thumb;
        if (!finger.play_until([&] { return view().Parts_Done == 1; })) return {};
        finger.lift();
        for (int frame = 0; frame < 600 && !thumb->visible; ++frame) player.frame();
        const double back = director().time();
        for (int frame = 0; frame < 120 && view().Hand_Pointer->opacity == 0; ++frame) player.frame();
        const double shown = director().time();
        player.wait(1);
        return {shown - back, view().Hand_Pointer->position};
    }

    // Waits for the tool to be offered with its hint, takes it where the hint starts and follows the hint
    // with a finger's moves. Answers the number of the move that set the tool to work (0 if none did), and
    // how many moves there were.
    std::pair<int, int> follow_hint() {
        finger.lift();
        for (int frame = 0; frame < 600 && (view().Touch_Lock != 0 || view().offered()->thumb->busy()); ++frame)
            player.frame();
        const LegSpa::Hint hint = view().offered()->hint;
        player.down(hint.from);
        const int held = view().Step_No;
        const int moves = static_cast<int>(std::ceil((hint.to - hint.from).length() / 30));
        for (int move = 1; move <= moves; ++move) {
            player.move(hint.from + (hint.to - hint.from) * (static_cast<float>(move) / static_cast<float>(moves)));
            if (view().Step_No != held) return {move, moves};
        }
        return {0, moves};
    }

    // Plays the level with its route, and answers, for every round of a hint, how far inside its tool's box
    // the hint starts on its nearest side.
    std::vector<std::pair<int, float>> hint_margins() {
        std::vector<std::pair<int, float>> margins;
        bool shown = false;
        finger.play_until([&] {
            const auto* spa = dynamic_cast<const LegSpa*>(director().scene());
            if (!spa) return true;
            const LegSpa::Tool* tool = spa->offered();
            const bool now = spa->Hand_Pointer->opacity == 255;
            if (now && !shown && tool && tool->grip != LegSpa::Grip::Tap && spa->Touch_Lock == 0) {
                const Rect box = tool->thumb->box();
                const Vec2 at = spa->Hand_Pointer->position, low = at - box.low, high = box.high - at;
                margins.emplace_back(spa->Step_No, std::min({low.x, low.y, high.x, high.y}));
            }
            shown = now;
            return spa->View_Particle != nullptr;
        });
        return margins;
    }
};
using LegHalf = Half<Leg>;
using FeetHalf = Half<Feet>;

TEST_F(LegHalf, PlaysThroughTheFeetToNextByFollowingTheHints) {
    expect_to_reach_next();
    EXPECT_EQ(times_played("ClockTreeing.mp3"), 1);
    EXPECT_EQ(times_played("cheer.mp3"), 1);
}

TEST_F(LegHalf, TheBowlAndTheClockFadeADimOverTheWholeFrame) {
    EXPECT_GT(frames_fading({"BA_popBlack_bg.png", "BA_clock_backScreen.png"}), 50);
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

// The hand's fingertip is drawn where the sprite is placed. A finger put down where the hint starts takes
// the tool, even ten points to one side.
TEST_F(LegHalf, EveryHintStartsWellInsideItsTool) {
    const auto margins = hint_margins();
    EXPECT_GE(margins.size(), 15U);
    for (const auto& [step, margin] : margins) EXPECT_GT(margin, 10) << "stage " << step;
}

// The bottles are big, and on their way to the first leg they pass over the other one.
TEST_F(LegHalf, ABottlePoursOnlyWhereItsHintEnds) {
    for (const auto& [step, drops] :
         {std::pair{Leg::PourCleanser, &view().Cleanser_Drop}, {Leg::PourLotion, &view().Lotion_Drop}}) {
        ASSERT_TRUE(play_to(step - 1));
        const auto [poured_at, moves] = follow_hint();
        EXPECT_GT(poured_at, moves * 2 / 3) << "stage " << step;
        EXPECT_NE((*drops)[1]->opacity, 0) << "stage " << step;
        EXPECT_EQ((*drops)[2]->opacity, 0) << "stage " << step;
    }
}

TEST_F(FeetHalf, ABottlePoursOnlyWhereItsHintEnds) {
    ASSERT_TRUE(play_to(Feet::PickShampoo));
    const auto [poured_at, moves] = follow_hint();
    EXPECT_GT(poured_at, moves * 2 / 3);
    EXPECT_NE(view().Shampoo_Spot[1]->opacity, 0);
    EXPECT_EQ(view().Shampoo_Spot[2]->opacity, 0);
}

// A multiplied tint only darkens: the soaked feet are lit by a glow instead, and the rose water has a drawn pool.
TEST_F(FeetHalf, TheSoakLeavesTheFeetLighterAndTheRoseWaterPink) {
    const auto untinted = [](const Sprite* sprite) {
        return sprite->tint.r == 255 && sprite->tint.g == 255 && sprite->tint.b == 255;
    };
    ASSERT_TRUE(play_to(Feet::PickAlmondOil));
    EXPECT_TRUE(untinted(view().Feet));
    EXPECT_TRUE(untinted(view().Soak_Bowl));
    EXPECT_EQ(view().Feet_Glow->opacity, 255);
    EXPECT_EQ(view().Rose_Pool->opacity, 255);
}

// Into the bowl, the bottles pour and the tub is tipped within the last third of their hints.
TEST_F(FeetHalf, TheBowlIsFilledWhereTheHintsEnd) {
    for (const Feet::Stage step : {Feet::FillBowl, Feet::PourCoconutOil, Feet::PourRoseWater, Feet::PourPetals}) {
        ASSERT_TRUE(play_to(step - 1));
        const auto [poured_at, moves] = follow_hint();
        EXPECT_GT(poured_at, moves * 2 / 3) << "stage " << step;
    }
}

TEST_F(LegHalf, IngredientsGoInWhereTheHintsEnd) {
    for (const Leg::Stage step : {Leg::AddPowder, Leg::AddAloe, Leg::AddRoseWater}) {
        ASSERT_TRUE(finger.play_until([&] {
            return view().Step_No == Leg::PickIngredient && view().offered() && view().offered()->step == step;
        }));
        const auto [poured_at, moves] = follow_hint();
        EXPECT_GT(poured_at, moves * 2 / 3) << "stage " << step;
    }
}

TEST_F(FeetHalf, EveryHintStartsWellInsideItsTool) {
    ASSERT_TRUE(play_to(Feet::WipeDirt));
    const auto margins = hint_margins();
    EXPECT_GE(margins.size(), 10U);
    for (const auto& [step, margin] : margins) EXPECT_GT(margin, 10) << "stage " << step;
}

TEST_F(LegHalf, RubsEndOnTheirExactMove) {
    const std::tuple<Leg::Stage, Vec2, int> rubs[] = {
        {Leg::WipeDirt, {370, 450}, 245}, {Leg::Foam, {370, 450}, 250}, {Leg::Stir, {0, 0}, 92}};
    for (const auto& [step, at, expected] : rubs) {
        ASSERT_TRUE(play_to(step));
        EXPECT_EQ(moves_to_finish(at), expected) << "step " << static_cast<int>(step);
    }
}

// The knob rubs the lotion in as it goes: by the last move the drops are all but gone and the legs
// shine, rather than changing all at once at the end.
TEST_F(LegHalf, TheMassageRubsTheLotionIn) {
    ASSERT_TRUE(play_to(Leg::MassageLegs));
    std::vector<int> drops;
    int layer = 0;
    ASSERT_TRUE(finger.play_until([&] {
        if (view().Step_No == Leg::LegsDone) return true;
        drops.clear();
        for (const Sprite* drop : view().Lotion_Drop) drops.push_back(drop->opacity);
        layer = view().Lotion_Layer->opacity;
        return false;
    }));
    EXPECT_THAT(drops, testing::Each(testing::Le(20)));
    EXPECT_GE(layer, 200);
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
    EXPECT_EQ(reminder(), view().Cleanser_Foam[1]->position) << "once a leg is done, at the other";
}

// Once one part is done, a tool let go is reminded of at a part still to do, whether its parts are rubbed
// off, rubbed on, or lowered by what is rubbed on.
TEST_F(LegHalf, AReminderPointsAtAPartStillToDo) {
    expect_reminded_of_the_other(Leg::Foam, &Leg::Cleanser_Drop, 0);
    expect_reminded_of_the_other(Leg::PaintCream, &Leg::Cream_Layer, 255);
    expect_reminded_of_the_other(Leg::RinseLegs, &Leg::Mask_Layer, 0);
    expect_reminded_of_the_other(Leg::PaintHairCream, &Leg::Hair_Cream, 255);
}

TEST_F(FeetHalf, AReminderPointsAtAPartStillToDo) {
    expect_reminded_of_the_other(Feet::Lather, &Feet::Shampoo_Spot, 0);
    expect_reminded_of_the_other(Feet::FileCracks, &Feet::Crack, 0);
    expect_reminded_of_the_other(Feet::Soak, &Feet::Antiseptic_Spot, 255);
}

// The towel for the six drops, let go before any is dry, shows nothing; once one is, it points at one left.
TEST_F(LegHalf, TheDryingTowelIsRemindedOfOnceADropIsDry) {
    ASSERT_TRUE(play_to(Leg::DryLegs));
    finger.lift();
    EXPECT_FALSE(view().Hand_Pointer->busy());
    ASSERT_TRUE(finger.play_until([&] { return view().Parts_Done == 1; }));
    const Vec2 end = reminder();
    EXPECT_TRUE(std::ranges::any_of(view().Water_Drop,
                                    [&](const Sprite* drop) { return drop->opacity > 0 && drop->position == end; }));
}

// A tool that comes back by itself from its first part shows, within a second, the way to the second.
TEST_F(LegHalf, AToolBackWithWorkLeftHintsAtIt) {
    for (const auto& [step, parts] : {std::pair{Leg::PourCleanser, &Leg::Cleanser_Drop},
                                      {Leg::ScrapeHair, &Leg::Scraper_Target},
                                      {Leg::PourLotion, &Leg::Lotion_Drop}}) {
        const auto [after, end] = hint_when_back(step);
        EXPECT_LE(after, 1) << "stage " << step;
        EXPECT_EQ(end, (view().*parts)[3 - view().Part_Index]->position) << "stage " << step;
    }
}

TEST_F(FeetHalf, AToolBackWithWorkLeftHintsAtIt) {
    for (const auto& [step, parts] :
         {std::pair{Feet::PourShampoo, &Feet::Shampoo_Spot}, {Feet::DropAlmondOil, &Feet::Oil_Target}}) {
        const auto [after, end] = hint_when_back(step);
        EXPECT_LE(after, 1) << "stage " << step;
        EXPECT_EQ(end, (view().*parts)[3 - view().Part_Index]->position) << "stage " << step;
    }
}

// The knob is let go when the first foot is done, though the finger still strokes.
TEST_F(FeetHalf, TheKnobIsRemindedOfWhenTheFirstFootIsDone) {
    ASSERT_TRUE(play_to(Feet::ChangingFeet));
    const double done = director().time();
    for (float y = 500; view().Hand_Pointer->opacity == 0 && director().time() < done + 2; y = 1060 - y)
        player.move({100, y});
    EXPECT_LE(director().time() - done, 1);
    EXPECT_TRUE(view().Slider.Slider_Knob->contains(view().Hand_Pointer->position));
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
    EXPECT_EQ(reminder(), (Vec2{246, 789}));
}

// The scraper and the lotion are reminded of as they came, whatever leg an earlier tool worked on last.
TEST_F(LegHalf, AnUntouchedScraperOrLotionIsRemindedOf) {
    for (const auto& [step, end] : {std::pair{Leg::ScrapeHair, Vec2{314, 718}}, {Leg::PourLotion, {304, 548}}}) {
        ASSERT_TRUE(play_to(step));
        ASSERT_NE(view().Part_Index, 0);
        EXPECT_EQ(reminder(), end) << "stage " << step;
    }
}

// The warm towel and the towel are always reminded of: once a part is done, at one that is left.
TEST_F(FeetHalf, AReminderPointsAtWhatIsLeft) {
    ASSERT_TRUE(play_to(Feet::WipeDirt));
    EXPECT_EQ(reminder(), (Vec2{200, 570})) << "nothing done: the hint as it came";
    ASSERT_TRUE(finger.play_until([&] { return view().Parts_Done == 1; }));
    const Vec2 left = view().Dirt[1]->opacity == 0 ? view().Dirt[2]->position : view().Dirt[1]->position;
    EXPECT_EQ(reminder(), left);

    ASSERT_TRUE(play_to(Feet::DryFeet));
    ASSERT_TRUE(finger.play_until([&] { return view().Parts_Done == 4; }));
    const Vec2 end = reminder();
    EXPECT_TRUE(std::ranges::any_of(view().Water_Drop,
                                    [&](const Sprite* drop) { return drop->opacity > 0 && drop->position == end; }));
}

// A knob that was let go up its track is reminded of from where it is, in a glide long enough to follow,
// to where the hand massages the zone nearest to done.
TEST_F(LegHalf, TheKnobIsRemindedOfFromWhereItWasLetGo) {
    ASSERT_TRUE(play_to(Leg::MassageLegs));
    const MassageSlider& slider = view().Slider;
    ASSERT_TRUE(finger.play_until([&] { return view().Parts_Done == 1; }));
    finger.lift();
    const Sprite* nearest_to_done = nullptr;
    for (const Sprite* zone : view().Slider_Marker)
        if (zone->opacity > 0 && (!nearest_to_done || zone->opacity < nearest_to_done->opacity)) nearest_to_done = zone;
    ASSERT_TRUE(nearest_to_done);
    player.wait(0.1);
    const Vec2 from = view().Hand_Pointer->position;
    EXPECT_TRUE(Rect::around(from, {20, 20}).cut_to(slider.Slider_Knob->box()).size() == (Vec2{20, 20}));
    player.wait(1.2);
    const Vec2 to = view().Hand_Pointer->position;
    EXPECT_GE(std::abs(to.y - from.y), 50);
    EXPECT_LE(std::abs(nearest_to_done->position.y - (to.y + 3)), 25);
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
