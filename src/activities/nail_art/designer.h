#pragma once

#include "activities/kit/item_picker.h"
#include "activities/kit/video_popup.h"
#include "activities/nail_art/zoom_panel.h"
#include "shell/coin_panal.h"
#include "shell/hand_indication.h"

namespace salon {

inline coin_panal* coin_FreeStyle_Nailview_View = nullptr;
inline Hand_Indication* Hand_FreeStyle_Nailview_View = nullptr;

// One large nail, designed in five steps that each end with Done. The scene is pushed over the full hand,
// saves the nail as a picture at `path1`, and pops itself.
class FreeStyle_Nailview : public ItemPicker {
public:
    static constexpr const char* NAME = "FreeStyle_Nailview";
    enum Category { SHAPE = 1, POLISH, PATTERN, STICKER, DIAMOND };

    // If the picture can't be saved, `on_lost` is called just before the pop.
    static std::unique_ptr<Scene> createScene(std::function<void()> on_lost = {}) {
        return std::make_unique<FreeStyle_Nailview>(std::move(on_lost));
    }
    explicit FreeStyle_Nailview(std::function<void()> on_lost);

    // The categories open in this order, one after each Done; the scene opens them by number.
    void Show_Nail_Shape_Select() { open_category(SHAPE); }
    void Show_NailPolish_Select() { open_category(POLISH); }
    void Show_NailPattern_Select() { open_category(PATTERN); }
    void Show_NailSticker_Select() { open_category(STICKER); }
    void Show_NailDiamond_Select() { open_category(DIAMOND); }
    // Each shows page `Panel_Page` of its own category; the scene turns the open one's by number.
    void Next_Prev_Action_1() { Next_Prev_Action(SHAPE); }
    void Next_Prev_Action_2() { Next_Prev_Action(POLISH); }
    void Next_Prev_Action_3() { Next_Prev_Action(PATTERN); }
    void Next_Prev_Action_4() { Next_Prev_Action(STICKER); }
    void Next_Prev_Action_5() { Next_Prev_Action(DIAMOND); }
    // A copy let go on the nail leaves the item there; anywhere else, it flies back to the panel.
    void Apply_NailSticker_Shape() { drop_dragged(); }
    void Apply_NailDiamond_Shape() { drop_dragged(); }

    Numbered<int, 5> Chosen_Item{};  // by category; a sticker's or a diamond's lasts only as long as its drag
    Vec2 Touch_Point{};
    bool Touch_Held = false;  // anything at all: the bottle, a thumb's copy, a placed item or a knob
    bool Brush_Held = false;
    bool Moving_Placed = false;
    bool Between_Steps = false;  // from Done until the next category opens
    bool Design_Done = false;
    int Paint_Sound_Id = 0;
    int Point_Log_No = 1;
    Vec2 Drag_Home{};

    Sprite* Background{};  // neither the magic clip nor the paint clip starts while it is busy

    // The nail, from the bottom up.
    Sprite *Finger{}, *Shape_Stencil{}, *Shape_Layer_1{};
    RenderTarget* Paint_Layer{};
    Sprite *Shape_Layer_2{}, *Pattern_Layer{}, *Shape_Layer_3{}, *Shape_Back{};
    std::vector<Sprite*> Placed;  // stickers and diamonds, fallen ones too
    Sprite* Selected{};           // the one that the sliders act on, if any

    Items Item_Thumb{};
    Sprite *Done_Btn{}, *Exit_Btn{}, *Final_Text{};
    Sprite *Polish_Brush{}, *Sticker_Drag{}, *Diamond_Drag{};
    Sprite *Drop_Probe{}, *Drop_Area{};  // both hidden; a drop is on the nail if they overlap
    Particles* Tool_Particle{};
    std::optional<ZoomPanel> Sliders;
    std::optional<VideoPanel> Popup;

private:
    void build_nail();
    void build_panel();

    void Panal_Enter(float wait) const;
    void Panal_Exit(float wait) const;
    std::span<Sprite* const> thumbs_of(int category) const;
    void open_category(int category);
    void Next_Prev_Action(int category);
    void enable_done() const;
    void tap_done();

    void touch_began(const Touch& touch) override;
    void touch_moved(const Touch& touch) override;
    void touch_ended(const Touch& touch) override;
    void tap_thumbs(Vec2 panel_point);
    void choose(int item);

    void Apply_Nail_Shape();
    void Apply_NailPolish();
    void Apply_NailPattern_Shape();
    void grab_bottle();
    void paint(const Touch& touch);

    Sprite* drag_sprite() const { return Category_No == STICKER ? Sticker_Drag : Diamond_Drag; }
    bool dragging_thumb() const { return Category_No >= STICKER && Chosen_Item[Category_No] != 0; }
    void start_drag();
    void drop_dragged();
    void end_drag();
    void finish_return();
    void pick_up_placed();
    void put_down_placed();

    void Particle1(Vec2 at, float scale, float wait, std::string_view plist);
    void MagicalSound() const;
    static void Appriciation();
    void TextFinal();
    void click_photo();
    void capture_nail(RenderTarget& picture);

    std::function<void()> on_lost_;
    std::shared_ptr<Image> brush_stamp_ = assets().image("fin_new_Brush4an.png");
};

}  // namespace salon
