/*
 * Plays level 7 along both of its branches: with nail_style_wanted at 0 nails are designed on a
 * full hand, and with a style number that style is matched step by step. The fixture lets a
 * scripted finger play until a condition holds, lifts it, and then touches single controls through
 * player. The tests look at members of the scenes and at globals such as LEVEL_NO and
 * NA_Dec_Select, which outlive a scene. The hint tests first record the path of the drawn
 * fingertip and then send a touch along it.
 */
#include "activities/level_test.h"
#include "activities/nail_art/decoration.h"
#include "activities/nail_art/designer.h"
#include "activities/nail_art/full_hand.h"
#include "activities/nail_art/match_style.h"
#include "activities/nail_art/start_screen.h"
#include "activities/nail_art/style_chooser.h"
#include "routes/routes.h"

#include <filesystem>

namespace salon {
namespace {

using Designer = FreeStyle_Nailview;
using Match = NailMatchStyleView;

struct NailArt : LevelTest<NailArt_Sublevel_1, 7> {
    // nail_style_wanted is a global and outlives the fixture; left at a style number, it would
    // send the next test of the same process down the matching branch.
    ~NailArt() override { nail_style_wanted = 0; }

    Designer& designer() { return *player.scene<Designer>(); }
    N_FullhandView& hand() { return *player.scene<N_FullhandView>(); }
    Match& match() { return *player.scene<Match>(); }

    [[nodiscard]] bool play_and_lift(const std::function<bool()>& done) {
        // The result is taken before the lift, which may itself change the scene. The finger goes
        // up even when the limit of 120 runs out, so it isn't left pressing while the test makes
        // touches of its own.
        const bool reached = finger.play_until(done, 120);
        finger.lift();
        return reached;
    }
    template <class S>
    [[nodiscard]] bool play_to_scene() {
        return play_and_lift([&] { return player.scene<S>() != nullptr; });
    }
    [[nodiscard]] bool play_to_category(int category) {
        return play_and_lift([&] {
            return player.scene<Designer>() && designer().Category_No == category && !designer().Item_Panel->busy();
        });
    }
    // Until the hand has had time to put the picture on.
    [[nodiscard]] bool finish_design() {
        // Started from the full hand, the first leg has to leave it for the designer; without that
        // leg the second would be met by the hand already showing.
        const bool finished = play_to_scene<Designer>() && play_to_scene<N_FullhandView>();
        player.wait(0.1);
        return finished;
    }

    [[nodiscard]] bool frames_until(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) player.frame();
        return done();
    }
    // Where the next round of a hint puts the drawn fingertip, a point a frame: the hand waits unseen where
    // it starts, and fades where it ends.
    std::vector<Vec2> watch_round(const Hand_Indication* hints, double* shown_at = nullptr) {
        const Sprite* hand = hints->Hand_Pointer;
        const auto fingertip = [hand] { return hand->to_canvas()(Hand_Indication::FINGERTIP); };
        // An unseen hand may also be one put away at PARKED, so the position is checked as well.
        // The waits use EXPECT because GoogleTest's fatal ASSERT macros need a function that
        // returns void.
        EXPECT_TRUE(frames_until([&] { return hand->opacity == 0 && hand->position != PARKED; }));
        std::vector<Vec2> round{fingertip()};
        EXPECT_TRUE(frames_until([&] { return hand->opacity == 255; }));
        if (shown_at) *shown_at = director().time();
        // Each point is recorded before the frame runs, so the loop stops on the first frame of
        // the fade without having stored it, and the line after the loop adds that one. The
        // round's front and back are then where the hint starts and ends.
        for (; hand->opacity == 255 && round.size() < 600; player.frame()) round.push_back(fingertip());
        round.push_back(fingertip());
        return round;
    }
    std::pair<Vec2, Vec2> watch_hint(const Hand_Indication* hints) {
        const std::vector<Vec2> round = watch_round(hints);
        return {round.front(), round.back()};
    }
    // Down 10 points to each side of it, and up again until what was taken is back.
    void expect_to_take_at(Vec2 start, const bool& held) {
        for (const Vec2 off : {Vec2{-10, 0}, Vec2{10, 0}, Vec2{0, -10}, Vec2{0, 10}}) {
            player.down(start + off);
            // held refers to the scene's own flag, so it is read anew after each touch; passed by
            // value, it would keep what it was before the first one.
            EXPECT_TRUE(held) << "missed at " << (start + off).x << ", " << (start + off).y;
            player.up(start + off);
            player.wait(0.3);
        }
    }

    void tap(const Node* node) { player.tap(on_canvas(node)); }
    void carry(const Node* node, Vec2 to) {
        player.down(on_canvas(node));
        player.move(to);
        player.up(to);
    }
    void design_anew(int nail) {
        tap(hand().Nail_Circle[nail]);
        tap(hand().New_Btn);
    }
    void watch_video(const VideoPopup& popup) {
        player.wait(0.6);
        tap(popup.Watch_Btn);
        player.reward(Reward::Earned);
        player.wait(0.6);
    }

    // At a point of the canvas.
    Colour worn(int nail, int x, int y) { return hand().Nail[nail]->image()->pixels.at(x, 1023 - y); }
    // worn turns a canvas point into a picture row counted from the top: canvas y 800 is row 1023
    // - 800 = 223. The size is asserted before the loops because they read 768 by 1024 pixels. A
    // failed ASSERT leaves this helper, and the calling test goes on.
    void expect_the_nail_alone(int nail) {
        const Image& picture = *hand().Nail[nail]->image();
        ASSERT_EQ(picture.name, "Zaffo1.png");
        ASSERT_EQ(picture.size, CANVAS);
        const Rect nail_area{{240, 340}, {530, 885}};
        // Strays are counted and checked once, since an EXPECT for each pixel could report
        // hundreds of thousands of failures. Even a faintly opaque pixel counts.
        int strays = 0;
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 768; ++x)
                if (worn(nail, x, y).a > 0 && !nail_area.contains({static_cast<float>(x), static_cast<float>(y)}))
                    ++strays;
        EXPECT_EQ(strays, 0);
        EXPECT_EQ(worn(nail, 384, 800).a, 255) << "the tip would be missing if the nail were squeezed";
        EXPECT_EQ(worn(nail, 265, 860).a, 0) << "paint outside the shape";
    }
    // Of the pixels across the nail, how many have the red polish, or the magenta one.
    int count_polish(int nail, bool magenta) {
        // Looks at 170 pixels along one row, canvas y 610. Blue tells the two polishes apart:
        // (220, 20, 180) counts as magenta, (220, 20, 60) as red, and a blue of exactly 140 is
        // still red.
        int count = 0;
        for (int x = 300; x < 470; ++x) {
            const Colour c = worn(nail, x, 610);
            if (c.r > 180 && c.g < 60 && (c.b > 140) == magenta) ++count;
        }
        return count;
    }
};

TEST_F(NailArt, TheFullHandIsDesignedDecoratedAndLeftByNext) {
    ASSERT_TRUE(play_to_scene<Decoration>());
    ASSERT_TRUE(play_to_scene<N_FullhandView>());
    player.wait(0.1);
    EXPECT_EQ(hand().Nail[3]->image_name(), "Zaffo1.png");
    EXPECT_TRUE(player.sprite("NAD_Use_3_1.png")->visible);
    expect_to_reach_next();
    EXPECT_EQ(LEVEL_NO, 8);
}

TEST_F(NailArt, AStyleIsMatchedAndDecoratedUnderABanner) {
    nail_style_wanted = 12;
    show_banner();
    ASSERT_TRUE(play_to_scene<Decoration>());
    EXPECT_EQ(times_played("return_tool.mp3"), 6);
    ASSERT_TRUE(play_to_scene<NailArt_Sublevel_1>());
    expect_to_reach_next();
}

TEST_F(NailArt, EveryStyleCanBeMatchedAndTheSeventhHasNoSticker) {
    for (nail_style_wanted = 1; nail_style_wanted <= 15; ++nail_style_wanted) {
        // Without this the sounds of earlier styles would add up, and the second style would
        // already count 12.
        player.clear_events();
        player.open(7);
        ASSERT_TRUE(play_to_scene<Decoration>());
        EXPECT_EQ(N_matchselected, nail_style_wanted);
        // Style 7 ends with the pattern, so one tool fewer goes back.
        EXPECT_EQ(times_played("return_tool.mp3"), nail_style_wanted == 7 ? 5 : 6);
        EXPECT_THAT(player.missing(), IsEmpty());
    }
}

TEST_F(NailArt, TwoNailsKeepTwoDesignsWithAndWithoutABanner) {
    ASSERT_TRUE(finish_design());
    expect_the_nail_alone(3);

    design_anew(4);
    player.answer("bannerHeight", "205");
    ASSERT_TRUE(play_to_category(Designer::POLISH));
    // Makes sure that the banner has squeezed the scene; otherwise nail 4 would show nothing that
    // nail 3 hasn't.
    ASSERT_LT(designer().scale.y, 1);
    tap(designer().Item_Thumb[2]);
    ASSERT_TRUE(finish_design());
    expect_the_nail_alone(4);
    // Both nails are counted after the second design, so a picture that had overwritten the other,
    // or one shared by both, would show here.
    EXPECT_GT(count_polish(3, false), 60);
    EXPECT_GT(count_polish(4, true), 60);

    player.wait(1);
    tap(hand().Nail_Circle[5]);
    tap(hand().Copy_Btn);
    EXPECT_EQ(hand().Nail[5]->image(), hand().Nail[4]->image());
}

// Nail 2's Copy lies half under nail 1's ring.
TEST_F(NailArt, CopyIsTakenWhereItLiesOverTheNextNailsRing) {
    ASSERT_TRUE(finish_design());
    player.wait(1);
    tap(hand().Nail_Circle[2]);
    player.wait(0.5);
    const Rect copy = hand().Copy_Btn->box(), ring = hand().Nail_Circle[1]->box();
    // The middle of the strip that the two boxes share: with Copy starting at x 300 and the ring
    // ending at 340, this gives 320. If they didn't overlap, the point would lie beyond the ring's
    // edge, and the contains check below would stop the test.
    const Vec2 both{(copy.low.x + ring.high.x) / 2, copy.centre().y};
    ASSERT_TRUE(hand().Nail_Circle[1]->visible);
    ASSERT_TRUE(ring.contains(both));
    player.tap(hand().to_canvas()(both));
    EXPECT_EQ(NailSelected, 2);
    EXPECT_EQ(hand().Nail[2]->image(), hand().Nail[3]->image());
    EXPECT_FALSE(hand().Options_Open);
    EXPECT_TRUE(hand().Nail_Circle[1]->visible);
}

TEST_F(NailArt, AFailedSaveAppliesNothingAndOffersTheNailAgain) {
    const std::string file = writable_path() + "Zaffo1.png";
    // A directory that has the picture's name keeps a file from being written there. It stays
    // empty, so remove can delete it later.
    std::filesystem::create_directory(file);
    ASSERT_TRUE(finish_design());
    EXPECT_FALSE(PhotoViewManage);
    EXPECT_TRUE(hand().Nail_Circle[3]->visible);

    std::filesystem::remove(file);
    ASSERT_TRUE(finish_design());
    design_anew(1);
    // This time the codec is replaced instead of the file being blocked, and nail 3 already has
    // its picture. Nail 1 must keep its natural image rather than be given that earlier one.
    director().platform.codec = &silent<Codec>();
    ASSERT_TRUE(finish_design());
    EXPECT_EQ(hand().Nail[1]->image_name(), "natural_Nailan.png") << "the old picture isn't the new design";
    EXPECT_TRUE(hand().Nail_Circle[1]->visible);
}

TEST_F(NailArt, DoneWaitsForTheBottleAndThenThePanelWaitsForTheNextStep) {
    // The finger stays down here, as lifting it would let go of the brush; Done is then pressed by
    // a second touch, number 1.
    ASSERT_TRUE(finger.play_until([&] { return player.scene<Designer>() && designer().Brush_Held; }));
    player.move(CENTRE);
    player.down(on_canvas(designer().Done_Btn), 1);
    EXPECT_FALSE(designer().Between_Steps);
    finger.lift();

    player.down(on_canvas(designer().Done_Btn), 1);
    player.clear_events();
    for (const Sprite* control : {designer().Polish_Brush, designer().Item_Thumb[2], designer().Panel_Down})
        player.down(on_canvas(control), 2);
    EXPECT_EQ(times_played("tapbutton_Brinx.mp3"), 0);
    ASSERT_TRUE(finish_design());
    expect_the_nail_alone(3);
}

TEST_F(NailArt, AStickerGrabbedWhileAnotherFliesBackCanBePlaced) {
    ASSERT_TRUE(play_to_category(Designer::STICKER));
    // A tap takes the sticker and lets go at once, which leaves its copy flying back when the next
    // line takes another.
    tap(designer().Item_Thumb[1]);
    player.down(on_canvas(designer().Item_Thumb[2]));
    EXPECT_TRUE(designer().Item_Thumb[1]->visible);
    player.wait(0.3);
    player.move(CENTRE);
    player.up(CENTRE);
    ASSERT_EQ(designer().Placed.size(), 1U);
    EXPECT_EQ(designer().Selected->image_name(), "FS_Sticker_Use_2.png");

    // Starts one more flight back, then moves the sticker that is already placed: Placed stays at
    // 1 only if the two are kept apart.
    tap(designer().Item_Thumb[1]);
    carry(designer().Selected, {384, 700});
    EXPECT_EQ(designer().Placed.size(), 1U) << "the returning copy came along";
    EXPECT_FALSE(designer().Touch_Held);
}

TEST_F(NailArt, SlidersWorkOnTheSelectedItemUntilItFallsOff) {
    ASSERT_TRUE(play_to_category(Designer::STICKER));
    carry(designer().Item_Thumb[1], CENTRE);
    player.wait(0.5);
    const Sprite* sticker = designer().Selected;
    const ZoomPanel& sliders = *designer().Sliders;
    carry(sliders.Rotate_Knob, {435, 90});
    // Pulled to x 700, the knob stops at 583, and the finger's y of 90 leaves it at its own height
    // of 121.
    carry(sliders.Rotate_Knob, {700, 90});
    carry(sliders.Zoom_Knob, {90, 609});
    EXPECT_FLOAT_EQ(sticker->rotation, 50);
    EXPECT_EQ(sliders.Rotate_Knob->position, (Vec2{583, 121}));
    EXPECT_FLOAT_EQ(sticker->scale.x, 1);

    // Let go off the nail, the sticker falls 2000 points, from y 700 to -1300, and keeps its x.
    // Moving the zoom knob afterwards must leave its scale at 1.
    carry(sticker, {160, 700});
    player.wait(1);
    EXPECT_EQ(sticker->position, (Vec2{160, -1300}));
    carry(sliders.Zoom_Knob, {58, 300});
    EXPECT_FLOAT_EQ(sticker->scale.x, 1);
}

TEST_F(NailArt, AVideoUnlocksOneCategoryOfTheDesignerOrOfTheDecoration) {
    ASSERT_TRUE(play_to_category(Designer::SHAPE));
    tap(designer().Item_Thumb[3]);
    EXPECT_FALSE(designer().Shape_Layer_1->visible);
    watch_video(*designer().Popup);
    tap(designer().Item_Thumb[3]);
    EXPECT_EQ(designer().Shape_Stencil->image_name(), "NA_Thumb_Nail_Shape_use_3_1.png");
    ASSERT_TRUE(play_to_category(Designer::POLISH));
    // The reward was for the shapes; the same thumb number among the polishes is still locked.
    EXPECT_TRUE(designer().locked(3));

    ASSERT_TRUE(play_and_lift([&] { return NA_Dec_Select[1] == 1; }));
    auto& decoration = *player.scene<Decoration>();
    player.wait(1.3);
    tap(decoration.Item_Thumb[4]);
    EXPECT_EQ(NA_Dec_Select[1], 1);
    watch_video(*decoration.Popup);
    tap(decoration.Item_Thumb[4]);
    EXPECT_EQ(NA_Dec_Select[1], 4);
    EXPECT_THAT(player.stored_keys(), testing::IsSupersetOf({"Item_Unlock_1", "Dec_Item_Unlock_1"}));
}

TEST_F(NailArt, AVideoUnlocksOneStyleForGood) {
    nail_style_wanted = 5;
    player.reward(Reward::Loaded);
    ASSERT_TRUE(play_to_scene<NailArt_Sublevel_2>());
    player.wait(3.2);
    tap(player.scene<NailArt_Sublevel_2>()->Style_Image[5]);
    watch_video(player.scene<NailArt_Sublevel_2>()->Video_Popup);

    // Leaving the chooser and coming back shows that the unlock was kept, while the badge at index
    // 6 is still there.
    player.key(Key::Back);
    ASSERT_TRUE(play_to_scene<NailArt_Sublevel_2>());
    EXPECT_TRUE(player.scene<NailArt_Sublevel_2>()->Lock_Badge[6]->visible);
    ASSERT_TRUE(play_to_scene<Match>());
    EXPECT_EQ(N_matchselected, 5);
}

TEST_F(NailArt, NextDuringTheCutStopsTheSnipping) {
    nail_style_wanted = 1;
    ASSERT_TRUE(play_and_lift([&] { return times_played("Nail_cut.mp3") == 1; }));
    tap(coin_NailMatchStyleView->Next_Btn);
    player.wait(0.5);
    EXPECT_EQ(LEVEL_NO, 8);
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
}

TEST_F(NailArt, ACutterLetGoShortOfTheNailGoesHomeAndCutsWhenBroughtBack) {
    nail_style_wanted = 1;
    ASSERT_TRUE(play_to_scene<Match>());
    player.wait(1);
    const Sprite* button = match().Tray_Btn[Match::CUTTER];
    player.down(on_canvas(button));
    player.move({600, 300});
    player.clear_events();
    player.up({600, 300});
    player.wait(0.6);
    EXPECT_EQ(times_played("Panel Entry.mp3"), 1);
    EXPECT_FALSE(match().Held_Tool[Match::CUTTER]->visible);
    EXPECT_TRUE(match().Tray_Icon[Match::CUTTER]->visible);
    EXPECT_EQ(match().Cut_Nail->opacity, FREE);

    // Where the hint ends, the cutter starts its scripted cut, and letting go then changes nothing.
    player.down(on_canvas(button));
    player.move(Match::HINT_TO[Match::CUTTER]);
    EXPECT_EQ(button->tag, SPENT);
    player.up(Match::HINT_TO[Match::CUTTER]);
    // Still the one from the first return: a second would mean that letting go had sent the cutter
    // home in the middle of its cut.
    EXPECT_EQ(times_played("Panel Entry.mp3"), 1);
    ASSERT_TRUE(play_and_lift([&] { return !match().Cut_Nail->visible; }));
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
}

TEST_F(NailArt, AFileLetGoAndPickedAtOnceStaysInHandAndKeepsItsCount) {
    nail_style_wanted = 1;
    ASSERT_TRUE(play_and_lift([&] { return player.scene<Match>() && match().Shape_Nail->opacity == 155; }));
    player.down(on_canvas(match().Tray_Btn[Match::NAIL_FILE]));
    int moves = 0;
    for (; match().Tool_Held && moves < 1000; ++moves) player.move({580, 525});
    // These are the strokes that were left once Shape_Nail had reached opacity 155; a count begun
    // anew would take more. The bound of 1000 ends the loop if the file is never put down.
    EXPECT_EQ(moves, 135);
    EXPECT_TRUE(match().Held_Tool[Match::NAIL_FILE]->visible);
}

// A finger put where the hint's drawn fingertip starts takes the tool, even 10 points off it; following
// the fingertip does nothing until it is near the end, and rubbing there does the step's work. A brush's
// hint goes round the nail, and following it paints the step done.
TEST_F(NailArt, EveryHintOfTheMatchIsFollowedToItsStepFromTheFingertip) {
    for (const int style : {1, 7, 13}) {
        SCOPED_TRACE(style);
        nail_style_wanted = style;
        player.open(7);
        ASSERT_TRUE(play_to_scene<Match>());
        for (int tool = Match::CUTTER; tool <= (style == 7 ? Match::PATTERN : Match::STICKER); ++tool) {
            SCOPED_TRACE(tool);
            const Sprite* button = match().Tray_Btn[tool];
            ASSERT_TRUE(frames_until([&] { return !button->busy(); }));
            const std::vector<Vec2> round = watch_round(Hand_NailMatchStyleView);
            const Vec2 start = round.front(), end = round.back();
            expect_to_take_at(start, match().Tool_Held);
            player.down(start);
            if (tool == Match::COLOUR || tool == Match::PATTERN) {
                for (const Vec2 at : round) player.move(at);
                player.up(end);
                EXPECT_EQ(button->tag, SPENT);
                continue;
            }
            for (int step = 1; step <= 20; ++step) {
                const Vec2 at = start + (end - start) * (static_cast<float>(step) / 20);
                player.move(at);
                // On a hint 400 points long a step is 20 points, so steps 1 to 17 are checked; at
                // step 18 exactly 40 are left, and from there on the tool may do its work.
                if ((end - at).length() > 40) {
                    ASSERT_EQ(button->tag, UNTAGGED) << "early at " << at.x << ", " << at.y;
                }
            }
            // Swings 20 points to either side of the end, for tools that need many strokes there.
            // A tool that has already done its step skips the loop.
            for (int rub = 0; rub < 400 && button->tag == UNTAGGED; ++rub)
                player.move(end + Vec2{rub % 2 == 0 ? -20.f : 20.f, 0});
            player.up(end);
            EXPECT_EQ(button->tag, SPENT);
        }
    }
}

// A brush let go halfway round goes home, and within a second its hint comes back round the checkpoints
// still to paint, ending on the last of them. Neither round takes the finger among the bar's buttons.
TEST_F(NailArt, ABrushLetGoComesBackWithAHintRoundWhatIsLeftToPaint) {
    constexpr float BAR_BOTTOM = 911;
    const auto below_the_bar = [&](const std::vector<Vec2>& round) {
        // Ten points below the bar are kept free as well, so each point of a round has to lie
        // under y 901.
        return std::ranges::all_of(round, [&](Vec2 at) { return at.y < BAR_BOTTOM - 10; });
    };
    nail_style_wanted = 1;
    ASSERT_TRUE(
        play_and_lift([&] { return player.scene<Match>() && match().Tray_Btn[Match::COLOUR]->position.x < CANVAS.x; }));
    const Sprite* button = match().Tray_Btn[Match::COLOUR];
    ASSERT_TRUE(frames_until([&] { return !button->busy(); }));
    const std::vector<Vec2> round = watch_round(Hand_NailMatchStyleView);
    EXPECT_TRUE(below_the_bar(round));
    player.down(round.front());
    for (std::size_t n = 0; n < round.size() / 2; ++n) player.move(round[n]);
    player.up(round[round.size() / 2]);
    const int painted = match().Checkpoint_Count;
    ASSERT_GT(painted, 3);

    const double let_go = director().time();
    double shown_at = 0;
    const std::vector<Vec2> rest = watch_round(Hand_NailMatchStyleView, &shown_at);
    EXPECT_LE(shown_at - let_go, 1);
    EXPECT_TRUE(below_the_bar(rest));
    EXPECT_LT(rest.size(), round.size());
    // Fewer points but the same end: the hint has left out what is painted and hasn't just started
    // the whole round again.
    EXPECT_LT((rest.back() - round.back()).length(), 1);
    player.down(rest.front());
    for (const Vec2 at : rest) player.move(at);
    player.up(rest.back());
    EXPECT_EQ(button->tag, SPENT);
}

// The bottle is taken where the polish's hint starts and paints where it ends; a sticker or a diamond
// is taken where theirs starts and lands where it ends, the diamond clear of the sticker.
TEST_F(NailArt, EveryHintOfTheDesignerIsFollowedFromTheFingertip) {
    ASSERT_TRUE(play_to_category(Designer::POLISH));
    tap(designer().Item_Thumb[2]);
    auto [start, end] = watch_hint(Hand_FreeStyle_Nailview_View);
    expect_to_take_at(start, designer().Touch_Held);
    player.down(start);
    player.move(end);
    EXPECT_TRUE(designer().Drop_Probe->overlaps(designer().Drop_Area)) << "paints off the nail";
    player.up(end);

    for (const int category : {Designer::STICKER, Designer::DIAMOND}) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(play_to_category(category));
        std::tie(start, end) = watch_hint(Hand_FreeStyle_Nailview_View);
        expect_to_take_at(start, designer().Touch_Held);
        // Counted after the four trial touches, so that the one drop at the hint's end makes the
        // difference.
        const std::size_t placed = designer().Placed.size();
        player.down(start);
        player.move(end);
        player.up(end);
        EXPECT_EQ(designer().Placed.size(), placed + 1);
    }
    const auto& placed = designer().Placed;
    ASSERT_GE(placed.size(), 2);
    EXPECT_FALSE(placed.back()->box().overlaps(placed[placed.size() - 2]->box()));
}

TEST_F(NailArt, EitherBranchCanBeFinishedAfterRandomTouches) {
    std::mt19937 dice(7);
    const auto below = [&](unsigned limit) { return static_cast<float>(dice() % limit); };
    // 0 comes again after 3, so the designer is also played after a match. The globals set below
    // would otherwise carry one pass's choices into the next.
    for (const int style : {0, 3, 0}) {
        nail_style_wanted = style;
        NA_Dec_Select = {};
        PhotoViewManage = false;
        player.open(7);
        // They stay under the bar and the back buttons.
        for (int round = 0; round < 60 && LEVEL_NO == 7; ++round) {
            finger.play_until([] { return LEVEL_NO != 7; }, 0.7);
            // Up to 30 random events follow each short stretch of play, from two touches and with
            // phases in no sensible order. LEVEL_NO is asked before each event, because a random
            // touch can itself end the level.
            for (int event = 0; event < 30 && LEVEL_NO == 7; ++event)
                player.touch(static_cast<Phase>(dice() % 4), {below(768), below(800)}, static_cast<int>(dice() % 2));
        }
        expect_to_reach_next();
    }
}

}  // namespace
}  // namespace salon
