#pragma once

#include "activities/kit/item_picker.h"
#include "activities/kit/video_popup.h"
#include "activities/nail_art/studio.h"
#include "shell/coin_panal.h"
#include "shell/hand_indication.h"

namespace salon {

inline coin_panal* coin_Decoration = nullptr;
inline Hand_Indication* Hand_Decoration = nullptr;

// Both branches end here: one item from each of three categories goes on the hand, and into `NA_Dec_Select`.
class Decoration : public ItemPicker {
public:
    static constexpr const char* NAME = "Decoration";
    static std::unique_ptr<Scene> createScene() { return std::make_unique<Decoration>(); }
    Decoration();

    Numbered<bool, 3> Applied{};

    Sprite* Background{};  // every tap is ignored while it is busy
    Numbered<Sprite*, 3> Category_Btn{}, Use_Sprite{};
    Items Item_Thumb{};
    Sprite *Done_Btn{}, *Fly_Item{};
    std::optional<VideoPanel> Popup;

private:
    void build_categories();
    void build_panel();

    void touch_began(const Touch& touch) override;
    void open_category(int category);
    void Panal_Enter(float wait) const { slide_panel(wait, {66, 459}); }
    void Apply_Panal_Texture(int category);
    void Call_Next_Prev_Action();
    void tap_item(int item);
    void Apply_Item(int category, int item);
    void finish();
};

}  // namespace salon
