/*
 * Plays level 8 by tapping what its view draws, then checks what the panel offers, what is worn
 * and which items are locked. A test goes from a category icon to an item on the open page and
 * reads the outcome from the view's fields, the sounds played or the stored keys. Timing matters
 * as much as order: several tests shorten a wait so that the next tap falls while a page turn, a
 * flight or an opening is still under way.
 */
#include "activities/level_test.h"
#include "activities/makeup_dressup/dressup_view.h"

namespace salon {
namespace {

using enum Dressup_View::Category;

struct Dressup : LevelTest<Dressup_View, 8> {
    Dressup() { player.wait(3.2); }

    void open(int category, double wait = 1) { tap(view().Cat_Icon[category], wait); }
    // Looks the item up under the category that the view has open at that moment, so open() has to
    // come first.
    void choose(int item, double wait = 1) { tap(view().Page_Node[view().Category_No][item], wait); }

    // Locks show in a level that is opened with a video ready, so the reward is loaded first and
    // the level opened again; the constructor's opening had none.
    void start_with_locks() {
        player.reward(Reward::Loaded);
        player.open(8);
        player.wait(3.2);
    }

    // The numbers of the items on the panel, whatever their category.
    std::vector<int> offered() {
        std::vector<int> items;
        // Slot 0 holds no item. The numbers come category by category, so two categories on the
        // panel at once would give a list such as 1, 2, 3, 1, 2, and fail a test that expects one
        // page.
        for (const Items& nodes : view().Page_Node)
            for (int item = 1; item <= ITEM_COUNT; ++item)
                if (nodes[item]->visible && nodes[item]->position != PARKED) items.push_back(item);
        return items;
    }

    long locks(int category) { return std::ranges::count_if(view().Lock_Badge[category], &Node::visible); }
};

TEST_F(Dressup, PlaysThroughEveryCategoryToNext) {
    expect_to_reach_next();
    EXPECT_EQ(times_played("Claping.mp3"), 1);
}

TEST_F(Dressup, CanBeFinishedUnderABannerFromAnOpenPopupOnALaterPage) {
    show_banner();
    start_with_locks();
    open(HAIR);
    tap(view().Arrow_Down);
    choose(4);
    ASSERT_EQ(view().Video_Popup->Popup_Layer->scale, Scale(1));
    expect_to_reach_next();
}

TEST_F(Dressup, EveryItemCanBeReachedAndWornAndEveryRoundEarnsAFinale) {
    for (int category = 1; category <= Dressup_View::CATEGORY_COUNT; ++category) {
        open(category);
        for (int item = 1; item <= ITEM_COUNT; ++item) {
            if (!view().Page_Node[category][item]->visible) tap(view().Arrow_Down);
            choose(item);
            // The closing underscore keeps the numbers apart: item 1 looks for _01_, which is not
            // found in the _010_ of item 10.
            EXPECT_THAT(std::string(view().Worn[category]->image_name()), testing::HasSubstr(format("_0%d_", item)));
        }
        EXPECT_FALSE(view().Arrow_Down->visible);
    }
    EXPECT_EQ(times_played("button_touch123.mp3"), 7 * 15) << "an arrow's tap also fell on an item";
    EXPECT_THAT(player.missing(), IsEmpty());

    EXPECT_EQ(times_played("Claping.mp3"), 1);
    for (int category = 1; category < BRACELET; ++category) {
        open(category);
        choose(1);
    }
    EXPECT_EQ(times_played("Claping.mp3"), 2);
}

TEST_F(Dressup, ADressAndATopTakeEachOtherOff) {
    // The rows share one game and build on each other. A top chosen in place of a dress brings a
    // bottom with it, while a bottom chosen with a dress on leaves the dress, so the last row has
    // both.
    const std::tuple<int, bool, bool, bool> steps[] = {
        // chosen, then worn: top, bottom, dress
        {FULL_DRESS, false, false, true},
        {TOP, true, true, false},
        {FULL_DRESS, false, false, true},
        {BOTTOM, false, true, true},
    };
    for (const auto& step : steps) {
        const int category = std::get<0>(step);
        open(category);
        choose(1);
        const auto& worn = view().Worn;
        EXPECT_EQ(std::tuple(category, worn[TOP]->visible, worn[BOTTOM]->visible, worn[FULL_DRESS]->visible), step);
    }
}

// The pictures of a long bottom and the one above it overlap, but not as far as either's middle.
TEST_F(Dressup, WhereTwoBottomsOverlapTheEarlierTakesTheTap) {
    open(BOTTOM);
    tap(view().Arrow_Down);
    const Sprite *shorts = view().Page_Node[BOTTOM][5], *trousers = view().Page_Node[BOTTOM][6];
    const Vec2 waist = trousers->position + Vec2{0, 105};
    ASSERT_TRUE(shorts->contains(waist) && trousers->contains(waist));
    // The taps expect 5, 6 and 5 in turn, so a second or third tap that took nothing would leave
    // the old number and fail.
    for (const auto& [at, taken] : {std::pair{waist, 5}, {trousers->position, 6}, {shorts->position, 5}}) {
        player.tap(at);
        player.wait(1);
        EXPECT_EQ(view().Item_No, taken) << at.x << ", " << at.y;
    }
}

TEST_F(Dressup, TheArrowWaitsForTheFirstPage) {
    for (const double wait : {0.0, 0.3}) {
        open(HAIR, wait);
        tap(view().Arrow_Down);
        EXPECT_THAT(offered(), ElementsAre(1, 2, 3));
    }
    open(HAIR, 0.45);
    tap(view().Arrow_Down);
    EXPECT_THAT(offered(), ElementsAre(4, 5, 6));
    tap(view().Arrow_Up);
    EXPECT_THAT(offered(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(view().Arrow_Up->visible);
}

TEST_F(Dressup, APageTurnDoesNotReachIntoTheNextCategory) {
    open(HAIR);
    tap(view().Arrow_Down, 0.1);
    open(BAG);
    tap(view().Arrow_Down);
    EXPECT_THAT(offered(), ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(Dressup, AFlightLeavesACategoryThatWasOpenedMeanwhileAlone) {
    open(FULL_DRESS);
    choose(2, 0.8);
    // By now, 1.1 seconds after the choice, the dress is worn, and the lock must still be set for
    // the opening of the bags.
    open(BAG, 0.3);
    EXPECT_TRUE(view().Touch_Lock);
    EXPECT_EQ(view().Worn[FULL_DRESS]->image_name(), "Full_dress_02_Use_Pelko.png");
    player.wait(0.5);
    tap(view().Arrow_Down);
    tap(view().Arrow_Down);
    EXPECT_THAT(offered(), ElementsAre(11, 12, 13, 14, 15));
    EXPECT_FALSE(view().Arrow_Down->visible);
}

// The end of a flight frees the icons early if its own category has just been opened again.
TEST_F(Dressup, TwoCategoriesNeverShareThePanel) {
    for (const double wait : {0.1, 0.25}) {
        open(HAIR);
        choose(1, 0.9);
        open(HAIR, wait);
        open(FULL_DRESS);
        EXPECT_THAT(offered(), ElementsAre(1, 2));
    }
}

TEST_F(Dressup, AVideoUnlocksOneCategoryForGood) {
    EXPECT_EQ(locks(TOP), 0) << "there is no video to watch yet";
    start_with_locks();
    player.clear_events();
    // A reward that comes before any item was asked for must unlock nothing: top 3 is still
    // refused below, and the 13 badges stay until the reward that follows the tap on Watch_Btn.
    view().onUserEarnedReward();
    open(TOP);
    choose(3);
    EXPECT_FALSE(view().Cat_Done[TOP]);
    tap(view().Video_Popup->Watch_Btn);
    EXPECT_EQ(locks(TOP), 13);
    player.reward(Reward::Earned);
    EXPECT_THAT(player.stored_keys(), ElementsAre("Dressup_View2"));
    choose(3);
    EXPECT_EQ(view().Worn[TOP]->image_name(), "Top_03_Use_Pelko.png");

    player.open(8);
    EXPECT_EQ(locks(TOP), 0);
    EXPECT_EQ(locks(BAG), 13);
}

}  // namespace
}  // namespace salon
