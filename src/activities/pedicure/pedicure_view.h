#pragma once

#include "activities/kit/nail_spa.h"

namespace salon {

inline coin_panal* coin_panal_Pedicure_View = nullptr;

// Level 4: nineteen tools on two feet, a soak in a tub, and polish on ten toenails.
class Pedicure_View : public NailSpa {
public:
    static constexpr const char* NAME = "Pedicure_View";
    // `Step_No` while each tool is held.
    enum Stage {
        TAKE_OFF = 1,
        CUT = 3,
        SHAPE = 5,
        NAIL_CREAM = 7,
        TUB = 9,
        ROSE_WATER = 11,
        PETALS = 13,
        SHAMPOO_TUB = 15,
        PUSH = 17,
        SHAMPOO_FEET = 19,
        LATHER = 21,
        RINSE = 23,
        DRY = 25,
        LEG_CREAM = 27,
        WIPE = 29,
        OIL = 31,
        BUFF = 33,
        SQUEEZE = 35,
        MASSAGE = 37,
        POLISH = 39,
    };

    static std::unique_ptr<Scene> createScene() { return std::make_unique<Pedicure_View>(); }
    Pedicure_View();

    int Cream_Count = 0;

    // On her feet. A pair has the foot on the left of the screen first.
    Sprite* Leg_Dust{};
    Sprites Red_Dust, Foot_Zone, Bubble, Shampoo_On_Feet, Cream_On_Leg, Dull_Nail, Nail_Cream;
    Sprites Drops, Nail_Pieces, Cream_Blobs;

    // The view of the tub.
    Layer* Tub_Layer{};
    Sprite* Tub_Bubble{};

    // The tools that the manicure doesn't have.
    Sprite *Cream_Tool{}, *Cream_Tool_Use{}, *Cream_Box{}, *Foot_Roller{}, *Foot_Roller_Use{};
    Sprite *Moisturizer{}, *Moisturizer_Use{};
    Particles* Cream_Particle{};

private:
    void build_feet();
    void build_toenails();
    void build_tub();
    void build_first_tools();
    void build_later_tools();
    void list_hints();
    void list_first_steps();
    void list_later_steps();
    Sprites drops_on(int foot) const;

    void prepare_tray() override;
    void ViewCompleteParticle() override;
    std::string paint_image(int nail, int colour) const override;
    void whiteFlashEffect();
    void popup_method();

    void use_tool() override;
    void cut_nail();
    void shampoo_tub();
    void push_cuticles();
    static Action along_toes(std::span<const Vec2> stops, Vec2 tip, const Action& work);
    void shampoo_foot();
    void oil_nails();
    void squeeze_cream();

    int shampoo_tray_ = 0;  // for the tub, and then for the feet
};

}  // namespace salon
