#pragma once

#include "activities/kit/item_picker.h"
#include "activities/kit/video_popup.h"
#include "shell/coin_panal.h"
#include "shell/hand_indication.h"

#include <optional>

namespace salon {

inline coin_panal* coin_Makeup_View = nullptr;
inline Hand_Indication* Hand_Makeup_View = nullptr;

// Level 6: eight categories on a bar at the bottom, and fifteen looks of each on a panel at the side.
class Makeup_View : public ItemPicker {
public:
    static constexpr const char* NAME = "Makeup_View";
    enum Category { EYEBROW = 1, EYELASH, EYE_SHADOW, HAIR, NECKLACE, BLUSH, LIPSTICK, EARRING };
    static constexpr int CATEGORY_COUNT = 8, PER_PAGE = 4;

    static std::unique_ptr<Scene> createScene() { return std::make_unique<Makeup_View>(); }
    Makeup_View();

    int Bar_Page = 0;
    int Item_No = 0;  // the one that was tapped last
    int Loop_Sound_Id = 0;
    Numbered<bool, CATEGORY_COUNT> Applied{};
    bool Finish_Done = false;
    Vec2 Touch_Point{};  // where the last touch was, in the scene's own space

    // No control takes a tap while it is busy, and it stays busy until an item has arrived.
    Sprite* Background{};
    Sprite *Back_Hair{}, *Tool_Sprite{};
    Numbered<Sprite*, CATEGORY_COUNT> Use_Sprite{}, Category_Thumb{};
    Sprite *Category_Bar{}, *Bar_Next{}, *Bar_Prev{}, *Done_Btn{};
    Items Item_Btn{}, Item_Thumb{};
    std::optional<VideoPanel> Video_Popup;
    // Those of the items in view: a tap flies its look in at once, and the hair is a large picture.
    std::vector<std::shared_ptr<Image>> Looks_In_View;

private:
    void build_category_bar();
    void build_item_panel();
    void build_girl();

    void Dowl_Panal_Enter() { slide_category_bar(true); }
    void Dowl_Panal_Exit() { slide_category_bar(false); }
    void slide_category_bar(bool in);
    void calm_thumbs();
    void Call_Next_Prev_Action();
    void Panal_Enter(float wait) { slide_panel(wait, {85, 559}); }
    void Panal_Exit(float wait) { slide_panel(wait, {-500, 559}); }
    void Side_Call_Next_Prev_Action();
    void Apply_Panal_Texture();
    void ready_looks_in_view();

    void touch_began(const Touch& touch) override;
    void touch_moved(const Touch& touch) override { Touch_Point = touch.point; }
    void touch_ended(const Touch& touch) override { Touch_Point = touch.point; }
    bool tap_done(Vec2 panel_point);
    bool turn_bar(Vec2 point);
    bool turn_panel(Vec2 panel_point);
    void open_category(int category);
    void choose_item(int item);

    void Apply_Eyebrow();
    void Apply_Eyelash();
    void Apply_EyeShadow();
    void Apply_Hair();
    void Apply_Neckalash();
    void Apply_Blush();
    void Apply_Lipstick();
    void Apply_Earring();
    void paint(float guard, const char* loop, int tool, std::initializer_list<Vec2> path);
    void fly_in(Vec2 reward_at);
    void put_on(Vec2 reward_at);
    void check_done();
};

}  // namespace salon
