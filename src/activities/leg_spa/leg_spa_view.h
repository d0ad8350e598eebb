#pragma once

#include "activities/kit/clock_popup.h"
#include "activities/leg_spa/leg_spa.h"

namespace salon {

inline coin_panal* LegSpa_ViewCoin = nullptr;

// Level 3, first half: the legs are washed, masked, rid of their hair and massaged. A flash leads to the feet.
class LegSpa_View : public LegSpa {
public:
    static constexpr const char* NAME = "LegSpa_View";
    // Where the legs stand. On the left a tool is awaited or waits to be picked; on the right it is in hand.
    // clang-format off
    enum Stage : int {
        PickWarmTowel = 1,      WipeDirt,
        PickCleanser = 3,       PourCleanser,
        PickSponge = 5,         Foam,
        PickFoamTowel = 7,      WipeFoam,
        PickCreamBrush = 9,     DipCream,
        PickDippedBrush = 11,   PaintCream,
        PickCreamTowel = 13,    WipeCream,
        TapBowl = 15,
        PickIngredient = 16,    AddPowder,  // all three ingredients wait here, each in its turn
        PowderPours = 18,       AddAloe,
        AloeDrops = 20,         AddRoseWater,
        PickSpoon = 22,         Stir,
        PickMaskBrush = 24,     PaintMask,
        PickLegShower = 26,     RinseLegs,
        PickLegTowel = 28,      DryLegs,
        PickHairBrush = 30,     DipHairCream,
        PickLoadedBrush = 32,   PaintHairCream,
        PickScraper = 34,       ScrapeHair,
        PickLotion = 36,        PourLotion,
        PickLegKnob = 38,       MassageLegs,
        LegsDone = 40,
    };
    // clang-format on

    static std::unique_ptr<Scene> createScene() { return std::make_unique<LegSpa_View>(); }
    LegSpa_View();

    const Tool* offered() const override;

    // On the legs.
    Pair Leg_Hair{}, Cleanser_Drop{}, Cleanser_Foam{}, Cream_Layer{}, Mask_Layer{}, Hair_Cream{}, Lotion_Drop{};
    Pair Scraper_Target{};
    Sprite *Water_Film{}, *Lotion_Layer{};
    Numbered<Sprite*, 6> Water_Drop{};

    // On the tray, and in the hand.
    Sprite *Cleanser_Thumb{}, *Cleanser_Use{}, *Sponge_Thumb{}, *Cream_Jar{}, *Cream_Brush{}, *Cream_Brush_Use{};
    Sprite *Tray_Bowl_Back{}, *Tray_Bowl_Front{}, *Mask_Bowl{}, *Mask_Brush{}, *Mask_Brush_Use{};
    Sprite *Hair_Cream_Jar{}, *Hair_Cream_Brush{}, *Hair_Cream_Brush_Use{};
    Sprite *Scraper_Thumb{}, *Scraper_Use{}, *Lotion_Thumb{}, *Lotion_Use{};
    Particles *Cleanser_Particle{}, *Sponge_Particle{}, *Lotion_Particle{};

    // The two popups. The ingredient whose turn it is, is FREE.
    Layer* Bowl_Popup{};
    Sprite* Bowl_Dim{};  // fades in over the whole frame as the popup grows, and out as it shrinks
    int Stir_Count = 0;  // in twos; the stirring is one part, however long it takes
    Numbered<Sprite*, 4> Ingredient_Thumb{}, Ingredient_Use{};
    Sprite *Bowl_Powder{}, *Bowl_Aloe{}, *Bowl_Rose_Water{}, *Mix_Spoon{};
    ClockPopup* Clock_Layer{};

private:
    void build_washing();
    void build_bowl_popup();
    void build_treatments();
    void build_clock();
    void list_tools();

    void ToolCome(const Tool& tool);
    void ToolOut(const Tool& tool);
    void open_bowl_popup();
    void ClockMethod();
    void flashEffect();

    void picked(const Tool& tool) override;
    void let_go(const Tool& tool) override;
    void use(const Tool& tool) override;
    void finish(const Tool& tool) override { ToolOut(tool); }
    void arrive(const Tool& tool);
    bool foam();
    bool rinse();
    void dip(const Tool& brush, Vec2 at, float hint_after);
    void scrape(const Tool& scraper, int leg);
    Action pour(const Tool& tool, Vec2 at, const char* clip, const std::vector<std::string>& frames);
    void offer_next(int done, int next, Vec2 hint_from);
    void add_powder(const Tool& tool);
    void add_aloe(const Tool& spoon);
    void add_rose_water(const Tool& tool);
    bool stir();
    bool sliderMethode();
};

}  // namespace salon
