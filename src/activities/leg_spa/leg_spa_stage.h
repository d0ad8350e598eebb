#pragma once

#include <cstdint>

namespace salon {

// Where level 3 stands. Each half counts from 1, so the legs' and the feet's stages share values and only the
// first row is for both. On the left a tool is awaited or waits to be picked; on the right it is in hand.
// clang-format off
enum class LegStage : std::uint16_t {
    PickWarmTowel = 1,      WipeDirt,

    // The legs.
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

    // The feet.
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

constexpr LegStage preceding(LegStage stage) { return static_cast<LegStage>(static_cast<int>(stage) - 1); }
constexpr LegStage following(LegStage stage) { return static_cast<LegStage>(static_cast<int>(stage) + 1); }

}  // namespace salon
