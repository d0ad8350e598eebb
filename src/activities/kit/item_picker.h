#pragma once

#include "bridge/quillomar.h"
#include "shell/motions.h"
#include "shell/numbered.h"

#include <span>

namespace salon {

// Arrows and Done buttons take a tap only at full opacity.
constexpr std::uint8_t ENABLED = 255, DISABLED = 150;

// In every category. The first two never wear a lock.
constexpr int ITEM_COUNT = 15, FIRST_LOCKED = 3;
using Items = Numbered<Sprite*, ITEM_COUNT>;

// If the arrow is enabled, still and under the point, it clicks and wobbles, and this answers true.
bool tap_arrow(Sprite* arrow, Vec2 point);

// Pages count from 0. Shrinks and hides every item, pops up those of the page, and disables an arrow that
// leads nowhere. What the items are doing is not stopped.
void show_page(std::span<Sprite* const> items, int per_page, int page, Sprite* back, Sprite* forward);

// An item on its way from a panel to its place: there in half a second, and grown to full size.
Action flight(Vec2 from, Vec2 to);

// What a video earns: what `key` names stays unlocked from now on, and the badges go. Null badges are skipped.
void unlock_for_good(const std::string& key, std::span<Sprite* const> badges);

// What the makeup, the nail designer and the decoration have in common: a side panel that shows the open
// category's items a page at a time, most of them locked until a video has been watched for that category.
//
// Each scene builds the nodes named here, with its own pictures and in its own order.
class ItemPicker : public Scene, public QuillomARRewardListener {
public:
    int Category_No = 0;  // 0 until one is opened
    int Panel_Page = 0;

    Sprite *Item_Panel{}, *Panel_Down{}, *Panel_Up{};
    Items Lock_Badge{};  // each a child of its item; null for an item that has none

    bool locked(int item) const { return Lock_Badge[item] && Lock_Badge[item]->visible; }
    // Opens the category that is on the panel now, which need not be the one that the video was asked for.
    void onUserEarnedReward() override;

protected:
    // The key is a pattern that takes the category's number.
    ItemPicker(std::string_view name, const char* unlock_key);

    Vec2 to_panel(Vec2 point) const { return Item_Panel->to_parent().inverse(point); }
    void slide_panel(float wait, Vec2 to) const;

    // Goes back to page 0 as far as the arrows know; the items are left alone.
    void rewind_panel();
    // The same, and the first page is there at once.
    void open_first_page(const Items& items, int per_page);
    void show_panel_page(std::span<Sprite* const> items, int per_page) const;
    // If an arrow takes a tap at that point of the panel, steps `Panel_Page` and answers true.
    bool turn_page(Vec2 panel_point);

    // Puts each lockable item's badge `drop` below its middle. It shows if `locking` and the open category
    // has not been unlocked.
    void hang_badges(std::span<Sprite* const> items, float drop, bool locking = true) const;

    // The flyer takes the picture, shows, and makes its flight from an item of the panel to a place in the scene.
    void fly_item(Sprite* flyer, std::string_view image, const Sprite* item, Vec2 to, Action on_arrival) const;

private:
    const char* unlock_key_;
};

}  // namespace salon
