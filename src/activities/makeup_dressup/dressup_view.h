#pragma once

#include "activities/kit/item_picker.h"
#include "activities/kit/video_popup.h"
#include "shell/coin_panal.h"

#include <optional>

namespace salon {

inline coin_panal* coin_Dressup_View = nullptr;

// Level 8: a doll, seven categories of clothes on the left, and fifteen items of each on the right.
class Dressup_View : public Scene, public QuillomARRewardListener {
public:
    static constexpr const char* NAME = "Dressup_View";
    enum Category { HAIR = 1, TOP, BOTTOM, FULL_DRESS, BAG, SHOES, BRACELET };
    static constexpr int CATEGORY_COUNT = 7;
    static constexpr int NONE = 100;  // no category, and no page
    template <class T>
    using ByCategory = Numbered<T, CATEGORY_COUNT>;

    static std::unique_ptr<Scene> createScene() { return std::make_unique<Dressup_View>(); }
    Dressup_View();

    void onUserEarnedReward() override;
    // False for the first 0.4 s of a category, when there is no page to turn yet.
    bool page_shown() const;

    bool Touch_Lock = true;  // of the icons, while they arrive and while a category opens
    int Category_No = NONE;
    int Item_No = 0;                       // the one that was tapped last
    int Page_Down = NONE, Page_Up = NONE;  // the page that each arrow leads to, counted from 0
    ByCategory<bool> Cat_Done{};           // used since the last finale
    Vec2 Touch_Point{};                    // where the last touch was, in the scene's own space
    Particles *Tool_Particle{}, *View_Particle{};

    Sprite* Background{};  // runs the scene's waits, during which the popup's buttons do nothing
    Sprite* Fly_Item{};    // no item or arrow takes a tap while it is busy
    Sprite *Item_Panel{}, *Arrow_Up{}, *Arrow_Down{};
    ByCategory<Sprite*> Cat_Icon{}, Worn{};
    ByCategory<Items> Page_Node{};  // what is paged and tapped: an item's thumb, or the frame around it
    ByCategory<Items> Lock_Badge{};
    std::optional<VideoBoard> Video_Popup;

private:
    void build_doll();
    void build_panel();
    void build_item(int category, int item);

    void ToolCome(float n);
    void ToolEnd(Vec2 at);
    void ViewCompleteParticle(float);

    void OutAll();
    // Each category's layout by name; the scene lays them out by number.
    void HairPos() { lay_out(HAIR); }
    void TopPos() { lay_out(TOP); }
    void PentPos() { lay_out(BOTTOM); }
    void FullDressPos() { lay_out(FULL_DRESS); }
    void BagPos() { lay_out(BAG); }
    void ShoesPos() { lay_out(SHOES); }
    void BreceletPos() { lay_out(BRACELET); }
    void lay_out(int category);

    void touch_began(const Touch& touch) override;
    void touch_moved(const Touch& touch) override { Touch_Point = touch.point; }
    void touch_ended(const Touch& touch) override { Touch_Point = touch.point; }
    void tap_icon(Vec2 point);
    void open_category(int category);
    Action unless_reopened(std::function<void()> step) const;
    void tap_page_arrow(Sprite* arrow, int page, Vec2 point);
    void turn_to_page(int page);
    void tap_item(Vec2 point);
    void fly_to_doll(int category);
    void wear(int category);
    void finale_after_full_round();

    int openings_ = 0;  // how often a category has been opened
};

}  // namespace salon
