/*
 * Plays the pedicure, level 4, and the manicure, level 5, through one fixture template, so that
 * what both share is tested by the same code. A scripted finger brings a level to the wanted
 * stage, and the test then moves the touch itself and reads the view's step number, progress bar,
 * sprites, sounds and loops. The tests cover the tools and their hints, the exact length of the
 * rubs, the shower, and the locked polish colours. Several predicates given to play_until also
 * count picks or make moves while the level is being played.
 */
#include "activities/level_test.h"
#include "activities/manicure/manicure_view.h"
#include "activities/pedicure/pedicure_view.h"
#include "routes/hint_walk.h"

namespace salon {
namespace {

constexpr auto KEY = "nail_polish_key";

// The base class depends on the template's parameters, so its members are found through this->
// only. NUMBER and Spa pass the parameters on to the typed tests.
template <class View, int LEVEL>
struct NailSpaTest : LevelTest<View, LEVEL> {
    using Spa = View;
    static constexpr int NUMBER = LEVEL;

    ColourPanel& panel() { return *this->view().Panel; }

    // Taking a tool raises Step_No to its stage, so POLISH - 1 means that the brush is still
    // waiting to be taken. A touch made while Touch_Lock isn't 0 could be lost, hence the second
    // condition.
    [[nodiscard]] bool play_to_colours() {
        return this->finger.play_until(
            [&] { return this->view().Step_No == View::POLISH - 1 && this->view().Touch_Lock == 0; });
    }

    // Answers whether that gave the brush, which is put back.
    bool tap_colour(int colour) {
        this->player.down(panel().Colours[colour]->position);
        // Read before the finger goes up, since letting go puts the brush back. The 0.6 afterwards
        // is for its way home.
        const bool picked = this->view().Step_No == View::POLISH;
        this->player.up(CENTRE);
        this->player.wait(0.6);
        return picked;
    }

    void tap_and_wait(const Node* node, double seconds) {
        this->player.tap(node->position);
        this->player.wait(seconds);
    }

    // Each stage is rubbed at the places in turn, each for as long as that counts.
    void expect_strokes(std::initializer_list<std::tuple<int, std::vector<Vec2>, int>> rubs) {
        // Moves to the same place are repeated until one leaves the bar as it was: a place good
        // for 3 strokes gets 4 moves, and the fourth isn't counted. Starting before at -1 lets the
        // first move happen whatever the bar shows. The move that ends the stage counts too, even
        // if the bar has changed for the next one.
        for (const auto& [stage, places, expected] : rubs) {
            ASSERT_TRUE(this->play_to(stage));
            const View& spa = this->view();
            int strokes = 0;
            for (const Vec2 at : places)
                for (float before = -1; spa.Step_No == stage && spa.Progress_Bar->percent() != before;) {
                    before = spa.Progress_Bar->percent();
                    this->player.move(at);
                    strokes += spa.Step_No != stage || spa.Progress_Bar->percent() != before;
                }
            EXPECT_EQ(spa.Step_No, stage + 1);
            EXPECT_EQ(strokes, expected) << "stage " << stage;
        }
    }
};

using Pedicure = NailSpaTest<Pedicure_View, 4>;
using Manicure = NailSpaTest<Manicure_View, 5>;

// GoogleTest's typed suites take a fixture template with one type parameter, so the two finished
// fixtures are wrapped in one.
template <class Level>
struct BothNailSpas : Level {};
using Levels = testing::Types<Pedicure, Manicure>;
TYPED_TEST_SUITE(BothNailSpas, Levels);

// The hints are aimed by where the hand's picture has its fingertip.
TEST_F(Pedicure, TheHintHandsFingertipIsWhereThePictureHasIt) {
    const Vec2 drawn = read_fingertips(SALON_README).at("hand_pointer.png");
    // The listed point is measured from the picture's corner and FINGERTIP from its anchor. For a
    // picture of 100 by 200 anchored at its middle, a fingertip drawn at (30, 180) would give
    // (-20, 80).
    EXPECT_EQ(drawn - view().Hand_Pointer->size * view().Hand_Pointer->anchor, NailSpa::FINGERTIP);
}

TEST_F(Pedicure, PlaysFromTheAnkletsToNext) {
    expect_to_reach_next();
    EXPECT_EQ(std::ranges::count(player.particles(), "All_tool_final_wimo.plist"), 19);
    EXPECT_EQ(times_played("Nail_cut.mp3"), 20);
    EXPECT_EQ(times_played("ClockTreeing.mp3"), 2);
}

TEST_F(Manicure, PlaysFromTheBraceletToNext) {
    expect_to_reach_next();
    // The 4 are the sparkles of the ripped strips, one for each band_aid_remove.mp3 counted below.
    EXPECT_EQ(std::ranges::count(player.particles(), "All_tool_final_wimo.plist"), 23 + 4);
    EXPECT_EQ(times_played("band_aid_remove.mp3"), 4);
    EXPECT_EQ(times_played("ClockTreeing.mp3"), 1);
}

// The rub hand is much bigger than a blob of cream: its hint stops short of the blob, so that the hand meets
// it only near the end of the glide, and every stroke round that end rubs it.
TEST_F(Pedicure, TheRubHandMeetsItsBlobWhereItsHintEnds) {
    ASSERT_TRUE(finger.play_until([&] {
        return view().step().stage == Pedicure_View::MASSAGE && view().Step_No == Pedicure_View::MASSAGE - 1 &&
               view().Touch_Lock == 0;
    }));
    finger.lift();
    for (int frame = 0; frame < 300 && view().Hand_Pointer->opacity != 255; ++frame) player.frame();
    const Vec2 start = view().Hand_Pointer->position + NailSpa::FINGERTIP;
    player.wait(1);
    const Vec2 end = view().Hand_Pointer->position + NailSpa::FINGERTIP;

    player.down(start);
    ASSERT_EQ(view().Step_No, Pedicure_View::MASSAGE);
    std::optional<float> met_at;
    // Goes along the glide in 60 moves and keeps how far from the end the bar first rose. With a
    // glide of 300 points, that must be within the last 100.
    for (int move = 1; move <= 60 && !met_at; ++move) {
        const Vec2 at = start + (end - start) * (static_cast<float>(move) / 60);
        player.move(at);
        if (view().Progress_Bar->percent() > 0) met_at = (end - at).length();
    }
    ASSERT_TRUE(met_at);
    EXPECT_LE(*met_at, (end - start).length() / 3);
    for (int stroke = 0; stroke < 16; ++stroke) {
        // Sixteen strokes 0.4 radians apart end at 6.0, so they go nearly once round a circle of
        // 40 points about the hint's end.
        const float before = view().Progress_Bar->percent(), turn = static_cast<float>(stroke) * 0.4f;
        player.move(end + Vec2{std::cos(turn), std::sin(turn)} * 40);
        EXPECT_GT(view().Progress_Bar->percent(), before) << "stroke " << stroke;
    }
}

// The dust comes off while the hand is rubbed in the tub, and the towel later finds nothing more to take.
TEST_F(Manicure, TheHandComesOutOfTheTubClean) {
    ASSERT_TRUE(play_to(Manicure_View::WASH));
    const Sprite* dust = view().Hand_Dust;
    ASSERT_EQ(dust->opacity, 255);
    ASSERT_TRUE(play_to(Manicure_View::PUSH - 1));
    ASSERT_TRUE(finger.play_until([&] { return view().Pillow->visible; }));
    EXPECT_EQ(dust->opacity, 0);
    ASSERT_TRUE(play_to(Manicure_View::DRY));
    for (int move = 0; move < 10; ++move) player.move(CENTRE);
    // Shows that the ten moves of the towel really counted, so that dust still at 0 isn't just the
    // result of a towel that did nothing.
    ASSERT_EQ(view().Hand_Dirt->opacity, 10);
    EXPECT_EQ(dust->opacity, 0);
}

TEST_F(Pedicure, RubsEndOnTheirExactMove) {
    expect_strokes({{Pedicure_View::SHAPE, {{406, 299}, {737, 298}}, 496},
                    {Pedicure_View::LATHER, {{233, 680}, {557, 680}}, 496},
                    {Pedicure_View::RINSE, {{200, 575}, {580, 575}}, 496},
                    {Pedicure_View::MASSAGE, {{218, 330}, {242, 700}, {550, 750}, {576, 360}}, 496}});
}

TEST_F(Manicure, RubsEndOnTheirExactMove) {
    // WAX spreads its 492 strokes over four places, while WASH has to get all 250 at CENTRE. One
    // stroke more or fewer fails.
    expect_strokes({{Manicure_View::WAX, {{467, 518}, {475, 926}, {293, 594}, {652, 694}}, 492},
                    {Manicure_View::WASH, {CENTRE}, 250},
                    {Manicure_View::RINSE, {CENTRE}, 250},
                    {Manicure_View::MASSAGE_CREAM, {{379, 820}}, 99},
                    {Manicure_View::MOISTURIZER, {{379, 820}}, 99}});
}

TYPED_TEST(BothNailSpas, TheClockFadesADimOverTheWholeFrame) {
    EXPECT_GT(this->frames_fading({"PV_clock_back.png"}), 50);
}

TYPED_TEST(BothNailSpas, CanBeFinishedUnderABannerAfterLettingGoOfAndLosingEveryTool) {
    this->show_banner();
    NailSpa& spa = this->view();
    std::map<int, int> picks;
    bool was_held = false;
    // The predicate notices a fresh pick by comparing holding() with its last answer, and counts
    // it under the step's number. The first pick is let go, the second is cancelled and then
    // lifted, and the third is left to do the work.
    EXPECT_TRUE(this->finger.play_until([&] {
        const bool held = spa.holding();
        const int pick = held && !was_held ? ++picks[spa.Step_No] : 0;
        if (pick == 2) this->player.cancel(CENTRE);
        if (pick == 1 || pick == 2) this->finger.lift();
        was_held = held;
        return spa.View_Particle != nullptr;
    }));
    // A lost tool goes back like one let go, so every tool, the brush's too, goes back twice.
    EXPECT_EQ(this->times_played("ToolsBack.mp3"), 2 * (std::ssize(spa.steps()) + 1) + 1);
    EXPECT_THAT(this->player.loops(), ElementsAre(MUSIC));
}

// A mouse can drag the cutter below the window, to where the tip has fallen.
TEST_F(Pedicure, AFallenTipIsNotCutAgain) {
    ASSERT_TRUE(finger.play_until([&] { return view().Cut_Count == 1 && view().holding(); }));
    // Finds the first piece whose visible is false, which is the tip that was cut. Cut_Count at 1
    // means that there is one, so the result can be dereferenced.
    const Sprite* fallen = *std::ranges::find(view().Nail_Pieces, false, &Node::visible);
    // tip is the offset of the tool's working point from the finger, so this puts that point on
    // the fallen piece.
    player.move(fallen->position - *view().tool().tip);
    ASSERT_TRUE(view().Tool_Tip->overlaps(fallen));
    EXPECT_EQ(view().Cut_Count, 1);
}

// A nail's ring goes when it is cut.
TEST_F(Pedicure, FollowingTheHintCutsTheNailThatItPointsAtAndNoOther) {
    const NailSpa::Hint& hint = view().Hints.at(view().steps()[1].hint);
    const auto rings_gone = [&] {
        return std::ranges::count(view().Nail_Markers, 0.f, [](auto* ring) { return ring->scale.x; });
    };
    for (int cut = 0; cut < 10; ++cut) {
        ASSERT_TRUE(play_to(Pedicure_View::CUT));
        const Sprite* meant = hint.target();
        // target() is asked anew in each pass, as the hint goes on to another nail after a cut.
        // The finger then takes the straight way from the tray in 20 moves, and stops once the
        // cutter is no longer held.
        const Vec2 from = view().Tool_Home, way = view().finger_for(meant) - from;
        for (int move = 1; move <= 20 && view().holding(); ++move) player.move(from + way * (move / 20.f));
        const auto nail = std::ranges::find(view().Nail_Pieces, meant) - view().Nail_Pieces.begin();
        EXPECT_EQ(view().Nail_Markers[nail]->scale, 0) << "nail " << nail + 1;
        // After the third pass, cut is 2 and three rings must be gone; a nail cut in passing would
        // make it four.
        EXPECT_EQ(rings_gone(), cut + 1);
    }
}

TEST_F(Pedicure, TheFileWorksAllRoundThePlaceThatItsHintPointsAt) {
    ASSERT_TRUE(play_to(Pedicure_View::SHAPE));
    for (const Sprite* nails : view().Dull_Nail)
        for (const Vec2 off : {Vec2{-20, -20}, Vec2{20, 20}}) {
            const int before = nails->opacity;
            player.move(nails->position + off);
            EXPECT_EQ(nails->opacity, before + 1);
        }
}

TEST_F(Pedicure, LettingGoOfTheShowerStopsItAndKeepsWhatWasDone) {
    ASSERT_TRUE(play_to(Pedicure_View::RINSE));
    ASSERT_TRUE(finger.play_until([&] { return view().Progress_Bar->percent() > 60; }));
    const float reached = view().Progress_Bar->percent();
    finger.lift();
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
    EXPECT_FALSE(view().Shower_Particle->visible);
    // Made right after the lift, while the shower is on its way back, so it must not start the
    // sound again.
    tap_and_wait(view().Shower, 0.5);
    EXPECT_EQ(times_played("shower.mp3"), 1) << "picked while it flies home";

    player.down(view().Shower->position);
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC, "shower.mp3"));
    EXPECT_EQ(view().Progress_Bar->percent(), reached);
    // Past 60 percent the first of the two rinsed places is finished and the second is not, and
    // picking the shower up again must leave it so.
    EXPECT_FALSE(view().Nail_Markers[0]->visible);
    EXPECT_TRUE(view().Nail_Markers[1]->visible);
}

// Where each hint ends, the drawn fingertip is where the finger must be for the tool to work. The two blobs
// start with no size at all, so there it is the brush's bristles that must be on them.
TEST_F(Manicure, EveryToolWorksWhereItsHintPoints) {
    for (const NailSpa::Step& step : view().steps()) {
        if (step.stage == Manicure_View::TAKE_OFF) continue;
        ASSERT_TRUE(play_to(step.stage));
        player.move(view().finger_for(view().Hints.at(step.hint).target()));
        // Either the tool has done its work at once and is no longer held, or the bar must have
        // moved.
        EXPECT_TRUE(!view().holding() || view().Progress_Bar->percent() > 0) << "stage " << step.stage;
    }
}

// Every pick, led from the tray along its hint, does some work: a cut, a drop, a pour or a stroke that counts.
TYPED_TEST(BothNailSpas, EveryPickThatFollowsItsHintDoesSomeWork) {
    NailSpa& spa = this->view();
    std::vector<int> idle;
    bool was_held = false;
    EXPECT_TRUE(this->finger.play_until([&] {
        const bool picked = spa.holding() && !was_held;
        was_held = spa.holding();
        if (!picked || spa.polishing() || &spa.step() == &spa.steps().front()) return spa.View_Particle != nullptr;
        const int stage = spa.Step_No;
        const float before = spa.Progress_Bar->percent();
        const Vec2 from = spa.Tool_Home, way = spa.finger_for(spa.Hints.at(spa.step().hint).target()) - from;
        for (int move = 1; move <= 20 && spa.Step_No == stage; ++move) this->player.move(from + way * (move / 20.f));
        // Idle means that neither the stage nor the bar has changed after the whole way. The
        // stages are collected, so a failure names all of them and not just the first.
        if (spa.Step_No == stage && spa.Progress_Bar->percent() == before) idle.push_back(stage);
        return false;
    }));
    EXPECT_THAT(idle, IsEmpty());
}

TEST_F(Manicure, EachRippedStripSparklesWhereItWas) {
    for (const Sprite* strip : view().Wax_Strips) {
        ASSERT_TRUE(
            finger.play_until([&] { return view().Step_No == Manicure_View::RIP_STRIP && view().Touch_Lock == 0; }));
        const Vec2 laid_at = strip->position;
        player.tap(laid_at);
        player.wait(1.2);
        ASSERT_NE(view().Tool_Particle, nullptr);
        EXPECT_EQ(view().Tool_Particle->position, laid_at);
        EXPECT_LT(strip->position.y, 0) << "it has fallen away";
    }
}

TEST_F(Manicure, TheEmptyStackOfStripsGivesNoFifth) {
    ASSERT_TRUE(finger.play_until([&] { return view().Strip_Count > 4 && view().Touch_Lock == 0; }));
    player.clear_events();
    player.tap({615, 75});
    EXPECT_EQ(view().Step_No, Manicure_View::RIP_STRIP);
    EXPECT_THAT(player.sounds(), IsEmpty());
}

// The shower sprays while it rinses, and stops with the rinse: not a drop as it leaves, or after.
TYPED_TEST(BothNailSpas, TheShowerStopsSprayingWhenTheRinseIsDone) {
    constexpr int RINSE = TypeParam::Spa::RINSE;
    ASSERT_TRUE(this->play_to(RINSE));
    const Particles* spray = this->view().Shower_Particle;
    bool sprayed = false;
    ASSERT_TRUE(this->finger.play_until([&] {
        sprayed |= spray->visible;
        return this->view().Step_No != RINSE;
    }));
    EXPECT_TRUE(sprayed);
    // The finger plays on for up to 120 steps and stops at the first that shows the spray, so that
    // even a short burst is still visible to the check below.
    for (int frame = 0; frame < 120 && !spray->visible; ++frame) this->finger.step();
    EXPECT_FALSE(spray->visible);
    EXPECT_THAT(this->player.loops(), Not(Contains("shower.mp3")));
}

TYPED_TEST(BothNailSpas, TheHiddenPageIsNoWayPastALock) {
    ASSERT_TRUE(this->play_to_colours());
    this->tap_and_wait(this->panel().Colour_Next, 1.8);
    // The two pages share their places. A touch on locked colour 6 must meet its lock and open the
    // popup, and not reach through to colour 1 and give the brush.
    EXPECT_FALSE(this->tap_colour(6)) << "colour 1 lies under it";
    EXPECT_EQ(this->view().Popup->Popup_Layer->scale, 1);
    this->expect_to_reach_next();
    EXPECT_THAT(this->player.stored_keys(), Not(Contains(KEY)));
}

TYPED_TEST(BothNailSpas, ARewardWhileAPageComesInUnlocksItsColours) {
    ASSERT_TRUE(this->play_to_colours());
    Quillomar::setQuillomARRewardListener(&this->view());
    this->tap_and_wait(this->panel().Colour_Next, 0.2);
    this->player.reward(Reward::Earned);
    // With the 0.2 above this makes the 1.8 that the page is given in the test before, so the
    // reward falls in the middle of its coming in.
    this->player.wait(1.6);
    EXPECT_TRUE(this->tap_colour(10));
}

TEST_F(Pedicure, OnlyTheRewardUnlocksAndItIsRemembered) {
    ASSERT_TRUE(play_to_colours());
    EXPECT_TRUE(tap_colour(2));
    EXPECT_FALSE(tap_colour(3));
    // Here the button just asks the host for the video, and colour 3 stays locked until Earned
    // arrives. That one reward also opens colour 5, and it still does after the level is opened
    // again.
    tap_and_wait(view().Popup->Watch_Btn, 1.1);
    EXPECT_THAT(player.host_calls(), Contains("RewardVideoAD"));
    EXPECT_TRUE(panel().locked(3));
    player.reward(Reward::Earned);
    EXPECT_TRUE(tap_colour(3));

    player.open(4);
    ASSERT_TRUE(play_to_colours());
    EXPECT_TRUE(tap_colour(5));
}

TEST_F(Manicure, TheWatchButtonUnlocksBeforeTheVideoButOnlyForThisVisit) {
    ASSERT_TRUE(play_to_colours());
    EXPECT_FALSE(tap_colour(3));
    player.clear_events();
    tap_and_wait(view().Popup->Watch_Btn, 0.4);
    // Gives the place of the first event with that name, so the comparison below is one of order.
    // The events were cleared before the tap, and a key that was never stored would give the end
    // and fail.
    const auto when = [&](const char* name) { return std::ranges::find(player.events, name, &Event::name); };
    EXPECT_LT(when(KEY), when("RewardVideoAD"));
    EXPECT_TRUE(tap_colour(3));

    player.open(5);
    ASSERT_TRUE(play_to_colours());
    EXPECT_FALSE(tap_colour(3));
}

TYPED_TEST(BothNailSpas, ANailKeepsTheColourOfTheLastTurnThatTouchedIt) {
    NailSpa& spa = this->view();
    ASSERT_TRUE(this->finger.play_until([&] { return std::ranges::min(spa.Nail_Painted) > 0; }));
    this->finger.lift();
    this->player.wait(0.6);
    // Copied into a string of its own, to be compared after the second turn of painting.
    const std::string first_nail(spa.Nail_Paints[0]->image_name());
    this->player.down(this->panel().Colours[2]->position);
    for (const float x : {0.f, 3.f}) this->player.move(spa.Nail_Paints[2]->position - NailSpa::POLISH_TIP + Vec2{x, 0});
    this->player.up(CENTRE);
    this->player.wait(0.6);
    EXPECT_EQ(spa.Nail_Painted[2], 2);
    EXPECT_EQ(spa.Nail_Paints[0]->image_name(), first_nail);
    // Index 2 is the third nail, and both names say colour 2 on nail 3, but in opposite order.
    EXPECT_EQ(spa.Nail_Paints[2]->image_name(),
              this->NUMBER == 4 ? "PVN_colouring_nail_3_2.png" : "MV_nail_paint_2_nail_3.png");

    this->tap_and_wait(this->panel().Done_Button, 1.1);
    EXPECT_EQ(this->times_played("cheer.mp3"), 0);
    // The cheer has to come between 1.1 and 1.2 after the tap on Done, and once.
    this->player.wait(0.1);
    EXPECT_EQ(this->times_played("cheer.mp3"), 1);
    EXPECT_TRUE(std::ranges::all_of(spa.Nail_Clips, &DotClip::inverted));
}

}  // namespace
}  // namespace salon
