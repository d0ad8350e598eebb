#pragma once

#include "activities/nail_art/designer.h"
#include "activities/nail_art/studio.h"
#include "shell/coin_panal.h"

namespace salon {

inline coin_panal* coin_N_FullhandView_View = nullptr;

// A hand whose five nails wear the pictures that the designer saves. The first design is for the middle
// finger; after that, a nail gets a copy of the last design or a new one.
class N_FullhandView : public Scene {
public:
    static constexpr const char* NAME = "N_FullhandView";
    static constexpr int FIRST_NAIL = 3;

    static std::unique_ptr<Scene> createScene() { return std::make_unique<N_FullhandView>(); }
    // This screen, the design that it wears, and the designer that it leads to at once.
    static void foresee() {
        director().foresee(NAME);
        if (PhotoViewManage) director().foresee_file(path1);
        foresee_designer();
    }
    N_FullhandView();

    int Touch_Lock = 0;  // 1 just after a nail was picked
    bool Options_Open = false;

    Numbered<Sprite*, 5> Nail{};
    Numbered<Sprite*, 5> Nail_Circle{};  // shown on the nails that can be picked
    Sprite *Done_Btn{}, *Return_Btn{};
    Sprite *Option_Frame{}, *Copy_Btn{}, *New_Btn{};
    Particles* Copy_Particle{};

private:
    void build_hand();
    void build_decorations();

    void touch_began(const Touch& touch) override;
    void touch_ended(const Touch& touch) override;
    void pick_nail(Vec2 point);
    void open_options(int nail);
    bool choose_option(Vec2 point);  // answers whether it took the point
    void close_options();
    void touchmanage() { Touch_Lock = 0; }

    // A nail is all that the player can pick, and its designer comes at once.
    static void foresee_designer() { director().foresee(FreeStyle_Nailview::NAME); }
    void open_designer();
    void nailpassMethode();
    bool wear_picture();
    void ring_the_other_nails();
};

}  // namespace salon
