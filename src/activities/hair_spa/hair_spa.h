#pragma once

#include "activities/kit/clock_popup.h"
#include "activities/kit/panel_spa.h"

namespace salon {

inline coin_panal* Coin_Hair_Spa = nullptr;

// Level 9: her hair is washed, treated with a cream mixed in a bowl, steamed and dried, with sixteen tools.
class Hair_Spa : public PanelSpa {
public:
    static constexpr const char* NAME = "Hair_Spa";
    // What the scene is waiting for. Picking a tool up goes one on, and so does finishing with it; letting
    // go too soon goes one back.
    // clang-format off
    enum class Stage {
        PickShampoo = 1,          PourShampoo,
        PickShampooHand = 3,      RubShampoo,
        PickFirstShower = 5,      RinseShampoo,
        PickConditioner = 7,      PourConditioner,
        PickConditionerHand = 9,  RubConditioner,
        PickSecondShower = 11,    RinseConditioner,
        PickFirstTowel = 13,      FirstTowel,
        PickComb = 15,            Comb,
        TapBowl = 17,
        PickSpoon = 18,           DipSpoon,
        PickFullSpoon = 20,       EmptySpoon,
        PickLiquid = 22,          PourLiquid,
        PickMixer = 24,           DipMixer,
        PickDippedMixer = 26,     Mix,
        PickBrush = 28,           DipBrush,
        PickFullBrush = 30,       Paint,
        PickCreamHand = 32,       RubCream,
        PickSteamer = 34,         PlaceSteamer,
        SteamerComesDown = 36,
        TapSteamer = 37,
        PickThirdShower = 38,     RinseCream,
        PickSecondTowel = 40,     SecondTowel,
        PickDryer = 42,           BlowDry,
        PickSerum = 44,           PourSerum,
        PickSerumHand = 46,       RubSerum,
        Finished = 48,
    };
    // clang-format on
    struct Use;
    struct Rub;

    static std::unique_ptr<Scene> createScene() { return std::make_unique<Hair_Spa>(); }
    Hair_Spa();

    // What is waiting to be picked up or tapped; null at the other stages.
    Sprite* wanted() const;

    Stage Step_No = Stage::PickShampoo;
    Vec2 Particle_Home{};  // where the held tool's spray was when it was picked up

    Sprite *Background{}, *Table_Front{}, *Girl_Big_1{}, *Girl_Big_2{};
    std::array<Sprite*, 3> Girl_Layer{};
    // Hidden targets. The opacity of the last two counts down the moves of a rub.
    Sprite *Drop_Sensor{}, *Rub_Sensor{}, *Mix_Sensor{};

    // On her hair.
    Sprite *Dirt_Hair{}, *Shampoo_On_Hair_1{}, *Shampoo_On_Hair_2{}, *Wet_Hair_A1{}, *Wet_Hair_A2{};
    Sprite *Conditioner_On_Hair_1{}, *Conditioner_On_Hair_2{}, *Wet_Hair_B1{}, *Wet_Hair_B2{}, *Comb_Hair{};
    Sprite *Hair_Cream_1{}, *Hair_Cream_2{}, *Wet_Hair_C1{}, *Wet_Hair_C2{}, *Dry_Hair{};
    Sprite *Serum_On_Hair_1{}, *Serum_On_Hair_2{};
    Sprite* Steamed_Hair{};  // the mask soaked in, which comes while the clock runs
    Sprite* Rinse_Gleam{};   // the last rinse's shine, over the wet hair

    // On the table, and in the hand.
    Sprite *Shampoo_Tool{}, *Shampoo_Drop{}, *Conditioner_Tool{}, *Conditioner_Drop{}, *Serum_Tool{}, *Serum_Drop{};
    Sprite *Shower_Tool_1{}, *Shower_Tool_2{}, *Shower_Tool_3{}, *Towel_Tool_1{}, *Towel_Tool_2{};
    Sprite *Comb_Tool{}, *Brush_Tool{}, *Steam_Tool{}, *Dryer_Tool{}, *Massage_Hand{};
    Sprite *Bowl_Thumb{}, *Table_Bowl{}, *Bowl_Back_3{};
    Particles *Shower_Particle_1{}, *Shower_Particle_2{}, *Shower_Particle_3{}, *Steam_Particle{}, *Dryer_Particle{};

    // The two popups.
    Layer* Popup_Layer{};
    Sprite *Popup_Dim{}, *Popup_Panel{};
    Sprite *Popup_Bowl_Back{}, *Popup_Bowl_Cream{}, *Popup_Bowl_Liquid{}, *Popup_Bowl_Front{};
    Sprite *Spa_Cream_1{}, *Spa_Cream_2{}, *Spa_Cream_3{}, *Liquid_Tool{}, *Liquid_Drop{}, *Mixer_Tool{};
    ClockPopup* Clock_Layer{};

private:
    void build_girl();
    void build_tools();
    void build_bowl_popup();
    void build_probes();

    Sprite* sprite_of(int tool) const;
    void ToolCome(int tool);
    void ToolOut(int tool);
    void RubHand_Come();
    void RubHand_Go();
    Action bring(int tool);
    Action dismiss(int tool);
    Action aim_at(Vec2 target, float target_scale = 2);

    void OneWayHandMove(Vec2 from, Vec2 to, int angle = 0, float wait = 0, float hand_scale = 1, int times = -1);
    void HandTapEffect(Vec2 at, float wait, float hand_scale = 1, int times = -1, int angle = 0);
    void OneWayHand(int tool);
    void RubHand_Indicator();

    void ProgressPanel_Come(float wait);
    Action sparkle(Vec2 at);
    static void Drop_Sound() { audio().play("drop.mp3"); }
    void Clock();
    void ViewEndParticle();

    void lock_and_step(int steps);
    void touch_began(const Touch& touch) override;
    void pick_up(const Use& use);
    void open_bowl();
    void lift_steamer();

    void touch_moved(const Touch& touch) override;
    void carry(const Use& use, Vec2 to);
    void keep_mixer_in_bowl() const;
    void arrive(const Use& use);
    void pour(const Use& use);
    void dip_spoon();
    void empty_spoon();
    void dip(Sprite* tool, Vec2 at, Action on_landing, Vec2 reward_at);
    void await_second_pick();
    void place_steamer();
    void rub_with(const Use& use);
    void finish_rubbing(const Use& use, const Rub& rub);
    void put_away(const Use& use, const Rub& rub, const Action& next);
    void put_brush_away(const Rub& rub, const Action& next);
    void settle_layers(const Rub& rub);
    void close_bowl(const Action& next);
    void stop_spray(const Use& use) const;

    void touch_ended(const Touch& touch) override;
};

}  // namespace salon
