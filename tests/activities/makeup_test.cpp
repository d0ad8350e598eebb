/*
 * Drives the makeup level through its category bar and item panel, covering paging, image loading,
 * locked items and taps made while a tool works. The fixture opens level 6, and its helper brings
 * any category up from wherever the view stands, so tests can hop between categories. Checks read
 * the view's own fields along with the sounds, loops, stored keys and host calls that the player
 * recorded.
 */
#include "activities/level_test.h"
#include "activities/makeup_dressup/makeup_view.h"

namespace salon {
namespace {

using enum Makeup_View::Category;

struct Makeup : LevelTest<Makeup_View, 6> {
    Makeup() { player.wait(0.5); }

    void open(int category) {
        // A bar above the canvas means a category is still open; Done has to bring the bar back
        // before a thumb can be tapped.
        if (view().Category_Bar->position.y < 0) tap(view().Done_Btn);
        // Categories above 4 sit on the bar's later page, so a hidden thumb 5 needs Bar_Next and a
        // hidden thumb 4 needs Bar_Prev.
        if (!view().Category_Thumb[category]->visible) tap(category > 4 ? view().Bar_Next : view().Bar_Prev);
        tap(view().Category_Thumb[category]);
    }

    // Counts visible flags, whether or not the badge's panel page is in view.
    long locks() { return std::ranges::count_if(view().Lock_Badge, &Node::visible); }
};

TEST_F(Makeup, PlaysThroughEveryCategoryToNext) {
    expect_to_reach_next();
    EXPECT_EQ(std::ranges::count(player.particles(), "toolsParticle_4.plist"), 8);
}

TEST_F(Makeup, CanBeFinishedUnderABannerFromAnOpenPopupOnALaterPage) {
    // The video must be loaded before the item is tapped, as locks appear only once there is one
    // to watch.
    player.reward(Reward::Loaded);
    show_banner();
    player.wait(0.5);
    open(NECKLACE);
    tap(view().Panel_Down);
    tap(view().Item_Btn[6]);
    ASSERT_EQ(view().Video_Popup->Popup_Layer->scale, Scale(1));
    expect_to_reach_next();
}

TEST_F(Makeup, EveryItemCanBeReachedAndPutOn) {
    for (int category = 1; category <= Makeup_View::CATEGORY_COUNT; ++category) {
        open(category);
        for (int item = 1; item <= ITEM_COUNT; ++item) {
            // Items are visited in ascending order, so one page down is enough to reach the next
            // hidden one.
            if (!view().Item_Btn[item]->visible) tap(view().Panel_Down);
            tap(view().Item_Btn[item], 3);
            EXPECT_EQ(view().Use_Sprite[category]->image_name(), format("MV_Use_%d_%d.png", category, item));
        }
        // One tap more than the items needed: the page must stay at 3.
        tap(view().Panel_Down);
        EXPECT_EQ(view().Panel_Page, 3) << "paged past the end";
    }
    EXPECT_THAT(player.missing(), IsEmpty());
}

// A tap flies its look in at once, and a hair is a picture of 780 x 1230.
TEST_F(Makeup, TheLooksInViewAreDecodingBeforeATapAndLetGoWhenThePageTurns) {
    struct : Renderer {
        std::vector<std::string> prepared;
        void prepare(Image& image) override { prepared.push_back(image.name); }
    } preparer;
    director().platform.renderer = [&]() -> Renderer& { return preparer; };
    open(HAIR);
    // Drawing is what hands images to the renderer, so the names are recorded here and not when
    // the category opens.
    director().draw();
    for (int item = 1; item <= 4; ++item) EXPECT_THAT(preparer.prepared, Contains(format("MV_Use_4_%d.png", item)));
    EXPECT_THAT(preparer.prepared, Not(Contains("MV_Use_4_5.png")));

    // Weak pointers keep the test from holding the images alive itself. The list counts from 0, so
    // index 0 is item 1 and index 1 is item 2, the one put on below.
    const std::weak_ptr<Image> passed_over = view().Looks_In_View[0], worn = view().Looks_In_View[1];
    tap(view().Item_Btn[2], 3);
    tap(view().Panel_Down);
    director().draw();
    EXPECT_TRUE(passed_over.expired());
    // The worn look outlives the page turn because its sprite still uses it, while item 1, never
    // worn, has expired.
    EXPECT_EQ(view().Use_Sprite[HAIR]->image(), worn.lock());
    EXPECT_THAT(preparer.prepared, Contains("MV_Use_4_5.png"));
}

// The bar's listener hears every touch too, so a control under one of its buttons would press both.
TEST_F(Makeup, ThePanelStaysClearOfTheButtonBar) {
    open(NECKLACE);
    const auto on_screen = [](const Node* node) { return node->to_canvas().hull({{}, node->size}); };
    for (const Sprite* control : {view().Panel_Up, view().Done_Btn})
        for (const Node* button : {coin_Makeup_View->Level_Btn, coin_Makeup_View->NewGame_Btn})
            EXPECT_FALSE(on_screen(control).overlaps(on_screen(button))) << control->image_name();
}

TEST_F(Makeup, NothingAnswersWhileAToolIsAtWork) {
    open(EYELASH);
    // Stops waiting at 2.4 seconds, while the tool's loop still plays; the other tests give an
    // item 3 seconds to finish.
    tap(view().Item_Btn[1], 2.4);
    EXPECT_THAT(player.loops(), Contains("marker.mp3"));
    // Drops the sounds of the taps made so far, so a button sound found later must come from the
    // taps below.
    player.clear_events();
    for (const Node* control : {view().Item_Btn[2], view().Category_Thumb[HAIR], view().Panel_Down, view().Bar_Next})
        tap(control, 0);
    EXPECT_THAT(player.sounds(), Not(Contains("tapbutton_Brinx.mp3")));
    EXPECT_EQ(view().Use_Sprite[EYELASH]->image_name(), "MV_Use_2_1.png");
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
}

TEST_F(Makeup, NextSilencesAToolThatIsStillAtWork) {
    ASSERT_TRUE(finger.play_until([&] { return view().Finish_Done; }));
    player.wait(1);
    open(EYELASH);
    // No wait, so that Next is tapped while the marker is still looping.
    tap(view().Item_Btn[1], 0);
    ASSERT_THAT(player.loops(), Contains("marker.mp3"));
    tap(coin_Makeup_View->Next_Btn, 1.5);
    EXPECT_EQ(player.scene<Makeup_View>(), nullptr);
    EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
}

TEST_F(Makeup, AVideoUnlocksTheCategoryThatIsOpenWhenItEnds) {
    view().onUserEarnedReward();
    EXPECT_THAT(player.stored_keys(), IsEmpty()) << "no category was open";
    open(HAIR);
    EXPECT_EQ(locks(), 0) << "there is no video to watch yet";
    player.reward(Reward::Loaded);
    // Opened afresh after the video has loaded, the category now shows its 13 locks.
    open(EYEBROW);
    EXPECT_EQ(locks(), 13);
    tap(view().Item_Btn[3]);
    EXPECT_FALSE(view().Applied[EYEBROW]);
    tap(view().Video_Popup->Watch_Btn);
    EXPECT_THAT(player.host_calls(), Contains("RewardVideoAD"));

    // The video was asked for from EYEBROW, but HAIR is open when the reward arrives: key 4 is
    // stored and EYEBROW keeps its locks.
    open(HAIR);
    player.clear_events();
    player.reward(Reward::Earned);
    EXPECT_THAT(player.stored_keys(), ElementsAre("Makeup_Item_Unlock_4"));
    EXPECT_EQ(locks(), 0);
    open(EYEBROW);
    EXPECT_EQ(locks(), 13);
    // The count reads flags alone, so this also checks that a badge is not off the right edge.
    EXPECT_LT(on_canvas(view().Lock_Badge[3]).x, CANVAS.x);
    open(HAIR);
    EXPECT_EQ(locks(), 0);
}

}  // namespace
}  // namespace salon
