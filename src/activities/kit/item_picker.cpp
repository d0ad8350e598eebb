/*
 * Pages through items on a panel, hangs lock badges on them and flies a chosen item out. turn_page
 * only changes Panel_Page, so show_panel_page has to follow it to lay out the items and set the
 * arrows. Unlocks are stored per category, under a key made from unlock_key_ and Category_No.
 */
#include "activities/kit/item_picker.h"

namespace salon {

bool tap_arrow(Sprite* arrow, Vec2 point) {
    if (!arrow->contains(point) || arrow->opacity != ENABLED || arrow->busy()) return false;
    audio().play("tapbutton_Brinx.mp3");
    arrow->run(squash());
    return true;
}

void show_page(std::span<Sprite* const> items, int per_page, int page, Sprite* back, Sprite* forward) {
    for (int index = 0; Sprite * item : items) {
        item->scale = 0;
        item->visible = index++ / per_page == page;
        if (item->visible) item->run(scale_to(0.3f, 1, Ease::BackOut));
    }
    // Taking one off first keeps a full last page from adding an empty one: at 4 per page, 8 items
    // end on page 1 and 9 on page 2.
    const int last_page = (static_cast<int>(items.size()) - 1) / per_page;
    back->opacity = page > 0 ? ENABLED : DISABLED;
    forward->opacity = page < last_page ? ENABLED : DISABLED;
}

Action flight(Vec2 from, Vec2 to) { return sequence(place(from), together(move_to(0.5f, to), scale_to(0.5f, 1))); }

void unlock_for_good(const std::string& key, std::span<Sprite* const> badges) {
    store().set(key, true);
    store().flush();
    for (Sprite* badge : badges)
        if (badge) badge->visible = false;
}

ItemPicker::ItemPicker(std::string_view name, const char* unlock_key) : Scene(name), unlock_key_(unlock_key) {}

void ItemPicker::slide_panel(float wait, Vec2 to) const {
    // Drops a slide still waiting or under way, so that the latest target wins.
    Item_Panel->stop_actions();
    Item_Panel->after(wait, together(move_to(0.5f, to), sound("Entry_SFX.mp3")));
}

void ItemPicker::rewind_panel() {
    Panel_Page = 0;
    Panel_Up->opacity = DISABLED;
    Panel_Down->opacity = ENABLED;
}

void ItemPicker::open_first_page(const Items& items, int per_page) {
    rewind_panel();
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        items[item]->visible = item <= per_page;
        items[item]->scale = item <= per_page ? 1.f : 0.f;
    }
}

void ItemPicker::show_panel_page(std::span<Sprite* const> items, int per_page) const {
    show_page(items, per_page, Panel_Page, Panel_Up, Panel_Down);
    log_debug(format("item_count_no %d", Panel_Page));
}

bool ItemPicker::turn_page(Vec2 panel_point) {
    // No range check is needed here: show_page disables the arrow at either end, and tap_arrow
    // refuses a disabled one.
    if (tap_arrow(Panel_Down, panel_point)) ++Panel_Page;
    else if (tap_arrow(Panel_Up, panel_point)) --Panel_Page;
    else return false;
    return true;
}

void ItemPicker::hang_badges(std::span<Sprite* const> items, float drop, bool locking) const {
    const bool shown = locking && !store().get_bool(format(unlock_key_, Category_No));
    for (int item = FIRST_LOCKED; item <= std::ssize(items); ++item) {
        // Badges count from 1 but the span from 0, hence item - 1. The badge sits at half the
        // item's size, lowered by drop.
        Lock_Badge[item]->position = items[item - 1]->size / 2 - Vec2{0, drop};
        Lock_Badge[item]->visible = shown;
    }
}

void ItemPicker::onUserEarnedReward() {
    // With no category chosen there is no key to store, but the listener is still removed.
    if (Category_No > 0) {
        unlock_for_good(format(unlock_key_, Category_No), Lock_Badge);
        for (Sprite* badge : Lock_Badge)
            if (badge) badge->position = PARKED;
    }
    Quillomar::removeQuillomARRewardListener();
}

void ItemPicker::fly_item(Sprite* flyer, std::string_view image, const Sprite* item, Vec2 to, Action on_arrival) const {
    flyer->scale = 0.2f;
    flyer->set_image(image);
    // The item's position is local to the panel, so it is converted to the panel's parent space
    // for the flight. on_arrival runs before the flyer is hidden.
    flyer->run(show(), flight(Item_Panel->to_parent()(item->position), to), std::move(on_arrival), hide());
}

}  // namespace salon
