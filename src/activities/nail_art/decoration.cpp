/*
 * Lets the player pick one item from each of three categories and shows it on the hand. A tap on a
 * category slides in a shared panel, whose thumbs are given that category's pictures; a tap on an
 * unlocked thumb stores the choice and flies the item to its spot. Once all three categories have
 * an item, the done button comes up, and `which_typecat_nail` decides which scene follows. Delays
 * run on `Background` act as the input lock: while it is busy, touches are dropped.
 */
#include "activities/nail_art/decoration.h"

#include "activities/nail_art/full_hand.h"
#include "activities/nail_art/start_screen.h"
#include "shell/salon_app.h"

namespace salon {
namespace {

constexpr Numbered<Vec2, 3> Category_Home{{{{693.25f, 341}, {693.25f, 208}, {693.25f, 75}}}};
constexpr Vec2 CATEGORY_AWAY{700, 0}, PANEL_AWAY{-500, 459};

constexpr int PER_PAGE = 5;
constexpr Vec2 Item_Slot[PER_PAGE] = {
    {80.75f, 524.48f}, {81.78f, 413.94f}, {78.71f, 302.64f}, {79.73f, 194.41f}, {79.73f, 81.57f}};

void leave_for_the_branch() {
    if (which_typecat_nail == STYLES_BRANCH) go_to<NailArt_Sublevel_1>();
    if (which_typecat_nail == FULL_HAND_BRANCH) go_to<N_FullhandView>();
}

}  // namespace

Decoration::Decoration() : ItemPicker(NAME, "Dec_Item_Unlock_%d") {
    coin_Decoration = add<coin_panal>(10);
    Hand_Decoration = add<Hand_Indication>(100);
    viewScale(this);
    Quillomar::removeQuillomARRewardListener();

    Background = add_sprite("Dec_background.png", CENTRE);
    add_sprite("NAD_hand.png", CENTRE);
    add_sprite("NAD_nail.png", CENTRE);
    build_categories();
    build_panel();
    Done_Btn = add_sprite("NA_Done.png", DONE_WAITS);
    Fly_Item = add_sprite("", PARKED, {.z = 100});
    Popup.emplace(this, 10, this, VideoPanel::Entrance::AtOnce);
    touches = Touches::Shared;
}

void Decoration::build_categories() {
    for (int category = 1; category <= Category_Btn.COUNT; ++category) {
        const Vec2 home = Category_Home[category];
        Category_Btn[category] = add_sprite(format("NAD_button_%d.png", category), home + CATEGORY_AWAY);
        Category_Btn[category]->after(0.5f * category, with_swish(move_to(0.5f, home)));
        Use_Sprite[category] = add_sprite(decor_image(1, 1), DECOR_SPOTS[category], {.visible = false});
    }
    // The last button starts after 1.5 seconds and moves for 0.5, so taps are shut out for exactly
    // the 2 seconds that the entrance takes.
    Background->run(delay(2));
}

void Decoration::build_panel() {
    Item_Panel = add_sprite("NA_FS_panal.png", PANEL_AWAY);
    Panel_Down = Item_Panel->add_sprite("NA_arrow_panel_down.png", {80, -32});
    Panel_Up = Item_Panel->add_sprite("NA_arrow_panel_up.png", {80, 630}, {.opacity = DISABLED});
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        // The slots repeat on every page: item 7 gets slot (7 - 1) % 5 = 1, the same as item 2.
        // Items after the first page start at scale 0, so they don't cover it. The picture is a
        // placeholder until a category is opened.
        Item_Thumb[item] = Item_Panel->add_sprite("NAD_Thumb_2_9.png", Item_Slot[(item - 1) % PER_PAGE],
                                                  {.scale = item <= PER_PAGE ? 1.f : 0.f});
        if (item >= FIRST_LOCKED)
            Lock_Badge[item] = Item_Thumb[item]->add_sprite("Vid_For_Nail.png", {}, {.scale = 0.6f, .visible = false});
    }
}

void Decoration::touch_began(const Touch& touch) {
    if (Background->busy()) return;
    if (takes_last_tap(Done_Btn, touch.point)) return finish();
    for (int category = 1; category <= Category_Btn.COUNT; ++category)
        if (Category_Btn[category]->contains(touch.point) && !Category_Btn[category]->busy())
            return open_category(category);

    // The thumbs are children of the panel, so the touch has to be turned into the panel's
    // coordinates before it is compared with them.
    const Vec2 panel_point = to_panel(touch.point);
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        const Sprite* thumb = Item_Thumb[item];
        if (thumb->visible && thumb->contains(panel_point) && !thumb->busy()) return tap_item(item);
    }
    if (turn_page(panel_point)) Call_Next_Prev_Action();
}

void Decoration::open_category(int category) {
    Category_No = category;
    // A button may still be in the middle of its pulse. Stopping that would leave it at an odd
    // size, so the scale is set back to 1 as well.
    for (Sprite* button : Category_Btn) {
        button->stop_actions();
        button->scale = 1;
    }
    Category_Btn[category]->run(pulse(1.1f, 1, 0.3f));
    Background->run(delay(1));
    audio().play("magical_sound_5.mp3");
    Panal_Enter(0);
    open_first_page(Item_Thumb, PER_PAGE);
    Apply_Panal_Texture(category);
}

void Decoration::Apply_Panal_Texture(int category) {
    for (int item = 1; item <= ITEM_COUNT; ++item)
        Item_Thumb[item]->set_image(format("NAD_Thumb_%d_%d.png", category, item));
    hang_badges(Item_Thumb, 40);
}

void Decoration::Call_Next_Prev_Action() {
    Background->run(delay(0.5f));
    show_panel_page(Item_Thumb, PER_PAGE);
}

void Decoration::tap_item(int item) {
    Background->run(delay(0.5f));
    Item_Thumb[item]->run(squash());
    audio().play("starTouch.mp3");
    // A locked item opens the video popup and leaves the stored choice as it was.
    if (locked(item)) return Popup->open();
    NA_Dec_Select[Category_No] = item;
    Apply_Item(Category_No, item);
}

void Decoration::Apply_Item(int category, int item) {
    Background->run(delay(1.3f));
    // The category is captured by value, since the item is set down only when it lands. Choosing
    // again in the same category replaces the earlier item.
    fly_item(Fly_Item, decor_image(category, item), Item_Thumb[item], DECOR_SPOTS[category], [this, category] {
        Use_Sprite[category]->set_image(Fly_Item->image());
        Use_Sprite[category]->visible = true;
        Hand_Decoration->Particle(DECOR_SPOTS[category], 1, 0, "CC_ToolComplete.plist");
    });
    // Set at the tap, not at the landing, so the done button can appear while the last item is
    // still flying.
    Applied[category] = true;
    if (std::ranges::all_of(Applied, std::identity{})) Done_Btn->position = DONE_PLACE;
}

void Decoration::finish() {
    Item_Panel->position = PANEL_AWAY;
    for (int category = 1; category <= Category_Btn.COUNT; ++category)
        Category_Btn[category]->position = Category_Home[category] + CATEGORY_AWAY;
    if (which_typecat_nail == STYLES_BRANCH) director().foresee(NailArt_Sublevel_1::NAME);
    if (which_typecat_nail == FULL_HAND_BRANCH) N_FullhandView::foresee();
    // The scene changes a second later, which leaves time for the particles. The branch is read
    // again at that point.
    Done_Btn->after(1, &leave_for_the_branch);
    Hand_Decoration->Particle(CENTRE, 1, 0, "fullParticles.plist");
}

}  // namespace salon
