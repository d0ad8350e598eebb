#pragma once

#include "activities/leg_spa/leg_spa.h"

namespace salon {

inline coin_panal* LegSpa_FeetCoin = nullptr;

// Level 3, second half: the feet are washed, soaked in a bowl of petals, oiled and massaged one by one.
class LegSpa_Feet : public LegSpa {
public:
    static constexpr const char* NAME = "LegSpa_Feet";
    // Where the feet stand. On the left a tool is awaited or waits to be picked; on the right it is in hand.
    // clang-format off
    enum Stage : int {
        PickWarmTowel = 1,      WipeDirt,
        PickShampoo = 3,        PourShampoo,
        PickFootBrush = 5,      Lather,
        PickFootShower = 7,     RinseFeet,
        PickFootTowel = 9,      DryFeet,
        PickRemover = 11,       FileCracks,
        PickAntiseptic = 13,    WetCotton,
        PickCotton = 15,        Dab,
        PickTub = 17,           FillBowl,
        PickCoconutOil = 19,    PourCoconutOil,
        PickRoseWater = 21,     PourRoseWater,
        PickPetals = 23,        PourPetals,
        PickSoakCotton = 25,    Soak,
        PickAlmondOil = 27,     DropAlmondOil,
        PickFootKnob = 29,      MassageFeet,
        ChangingFeet = 31,
        FeetDone = 1000,
    };
    // clang-format on

    static std::unique_ptr<Scene> createScene() { return std::make_unique<LegSpa_Feet>(); }
    LegSpa_Feet();

    float Foot_Offset = 0;  // how far to the right the massage has moved

    // On the feet.
    Sprite* Feet{};
    Sprite* Feet_Glow{};  // how clean they are after the soak: lighter and rosier
    Pair Crack{}, Shampoo_Spot{}, Bubbles{}, Antiseptic_Spot{}, Almond_Oil{}, Oil_Target{};
    Sprite *Soak_Bowl{}, *Soak_Water{}, *Final_Bowl{};
    Sprite *Milky_Pool{}, *Rose_Pool{};  // the water's looks once an oil is in it
    Numbered<Sprite*, 10> Water_Drop{};

    // On the tray, and in the hand.
    Sprite *Shampoo_Thumb{}, *Shampoo_Use{}, *Brush_Thumb{}, *Brush_Use{}, *Remover_Thumb{}, *Remover_Use{};
    Sprite *Antiseptic_Thumb{}, *Antiseptic_Bottle{}, *Cotton{}, *Water_Tub{}, *Coconut_Thumb{}, *Coconut_Use{};
    Sprite *Rose_Water_Thumb{}, *Rose_Water_Use{}, *Rose_Petals{}, *Massage_Cotton{}, *Almond_Thumb{}, *Almond_Use{};
    Particles *Shampoo_Particle{}, *Antiseptic_Particle{}, *Almond_Particle{};

private:
    enum class View : std::uint8_t { Soaking = 1, Plain };

    void build_washing();
    void build_treatments();
    void list_tools();

    void Feet_ToolCome(const Tool& tool);
    void Feet_ToolOut(const Tool& tool);
    // Then brings the next tool.
    void whiteFlashEffect(View view, const Tool& next);
    void change_feet();
    void viewComplete_Particle();

    void picked(const Tool& tool) override;
    void let_go(const Tool& tool) override;
    void use(const Tool& tool) override;
    void finish(const Tool& tool) override { Feet_ToolOut(tool); }
    void arrive(const Tool& tool);
    bool lather();
    bool rinse();
    bool soak();
    void wet_cotton(const Tool& bottle);
    void pour(const Tool& tool, const char* clip, const std::vector<std::string>& frames);
    void colour_water(Sprite* pool, Colour ripples);
    void drop_oil(const Tool& bottle);
    bool sliderMethode();
};

}  // namespace salon
