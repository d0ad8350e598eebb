/*
 * Leads the player through a fixed chain of face treatments, where things slide in, are picked up,
 * dragged over the face or a bowl, and then leave with a reward. Step_No is the state: a touch
 * looks up its row in STAGES, and the method found there for a tap, a move or letting go does the
 * work and sets the next stage. take() locks out new taps and notes where the item belongs; a
 * finished step usually calls bring_next, and ToolCome then brings the next tool or prop and opens
 * the lock again. Tool_Tip is an unseen probe that stands for the working end of a tool or for a
 * spot on the face. Progress is kept in sprite opacities, counters and the bar, so a step that is
 * broken off goes on from where it was.
 */
#include "activities/face_spa/face_spa_view.h"

namespace salon {

// A stage that rubs one layer on or off while the probe is over an area, and how it ends.
struct FaceSpa_View::Rub {
    using Layer = Sprite* FaceSpa_View::*;

    // The probe has to be over the area, and the layer is what changes. They may differ: the mask
    // is brushed on where the probe meets Cleanser_Effect, which was wiped off earlier but still
    // marks the place.
    Layer area, layer;
    Rubbing way;
    RubClip clip;
    Step end;                      // how the tool leaves, and what comes after it
    // rub_layer moves these by way.step without testing a limit, so each should start at about the
    // same opacity as the layer. Empty places are skipped.
    std::array<Layer, 2> along{};  // these fade with it
    // Layers along only follow by steps and can stop short, as the lather does one step behind its
    // mask. This one is brought to its end together with the layer.
    Layer finished_too{};          // this ends with it, on or off
    Vec2 tip{};
    // For show only, since a rub is over when its layer is done, whatever the bar says. With the
    // default, 245 rubs bring the bar to 245 x 0.4048 = 99.2, just past FULL.
    double bar_step = 0.4048;
    // Needs the first place in along to be filled, as rub_layer reads it without a test.
    bool keeps_ahead = false;  // of the first along, by one step
};

// What a stage does with a touch: the tap that it waits for, or the work of what is in hand, and what
// letting go of that too soon does.
struct FaceSpa_View::StageRow {
    Stage stage;
    // One that is left empty is null, and the touch handlers skip it.
    Step tap{}, work{}, let_go{};
    // touch_moved looks at this first, so a row that had both would not run its work.
    std::optional<Rub> rub{};
};

namespace {

using Face = FaceSpa_View;
using Stage = Face::Stage;
using Hint = Face::Hint;

// The tools that are treated apart, by their numbers in TOOLS.
enum Tool {
    // These are positions in TOOLS, which is also the order of the treatment, since Tool_No counts
    // through it. If a row moves, the numbers here have to move with it.
    DUST_TOWEL = 1,
    SPONGE = 2,
    SHOWER = 3,
    PLUCKER = 5,
    STRIP = 7,
    CLEANSER_SPONGE = 8,
    CLEANSER_HAND = 9,
    SCRUB = 11,
    MASK_BRUSH = 14,
    CUCUMBER = 15,
    OTHER_CUCUMBER = 16,
    CREAM_BRUSH = 18,
    CREAM_HAND = 19,
};
// In order of arrival. Rose_Thumb, Rose_Use and the stages in pick_rose_item are laid out the same
// way, and ToolCome stops counting at STICK.
enum RoseItem { POWDER = 1, ROSE, ROSE_WATER, STICK };

struct ToolRow {
    const char* thumb;
    const char* in_hand;
    Vec2 place;
    // take() sets this stage when the thumb is picked, so it decides which row of STAGES handles
    // the drag.
    Stage stage;
    bool shows_progress;
    std::optional<Hint> hint{};   // when it comes
    // count_pick reads this without a test, so the plucker and the pimple tool must have one.
    std::optional<Hint> again{};  // when it has been let go too soon
};

constexpr auto TOWEL_THUMB = "towel_thumb_drusk.png", TOWEL = "towel_use_drusk.png",
               WET_TOWEL = "towel_use_1_drusk.png";
constexpr auto HAND = "hand_drusk.png", SLICE = "cacumberuse_drusk.png", DROP = "stbry_water_drop.png";
constexpr auto BIG_BURST = "ToolEndParticle_4.plist";

// clang-format off
constexpr Numbered<ToolRow, 20> TOOLS{{{
    // thumb                              in hand                         place       stage               progress  hint              again
    {TOWEL_THUMB,                         TOWEL,                          {516,  88}, Stage::DipTowel,        false, Hint::TowelToBowl,  Hint::TowelToBowl},
    {"sponge_drusk.png",                  "sponge_bubble_drusk.png",      {518,  90}, Stage::Lather,          true,  {},                 Hint::TrayToFace},
    {"shower_thumb_drusk.png",            "shower_use_drusk.png",         {634,  77}, Stage::Rinse,           true,  Hint::TrayToFace,   Hint::TrayToFace},
    {TOWEL_THUMB,                         TOWEL,                          {637, 108}, Stage::Dry,             true,  Hint::TrayToFace,   Hint::TrayToFace},
    {"plucker_thumb_drusk.png",           "plucker_use_back_drusk.png",   {649, 101}, Stage::Pluck,           false, Hint::TrayToBrow,   Hint::TrayToBrow},
    {"pimpel_remover_thumb_drusk.png",    "pimpel_remover_use_drusk.png", {590,  98}, Stage::Pimples,         false, Hint::TrayToPimple, Hint::TrayToPimple},
    {"blackheands_strip_thumb_drusk.png", "blackheands_strip_drusk.png",  {627, 105}, Stage::LayStrip,        false, Hint::TrayToFace,   Hint::TrayToFace},
    {"cleanser_sponge_drusk.png",         "cleanser_sponge_drusk.png",    {525, 117}, Stage::Cleanser,        true,  Hint::TrayToFace,   Hint::TrayToFace},
    {HAND,                                HAND,                           {404, 503}, Stage::MassageCleanser, true},
    {TOWEL_THUMB,                         TOWEL,                          {604, 106}, Stage::WipeCleanser,    true,  Hint::TrayToFace,   Hint::TrayToFace},
    {"scrub_thumb_drusk.png",             HAND,                           {639, 104}, Stage::PickScrubHand,   false},
    {"streamer_thumb_drusk.png",          "streamer_use_drusk.png",       {639, 119}, Stage::Steam,           false, Hint::TrayToFace,   Hint::TrayToFace},
    {TOWEL_THUMB,                         TOWEL,                          {639, 104}, Stage::WipeScrub,       false, Hint::TrayToFace,   Hint::TrayToFace},
    {"use_brush_drusk.png",               "use_brush_drusk.png",          {486, 100}, Stage::Mask,            false, {},                 Hint::TrayToFace},
    {SLICE,                               SLICE,                          {600, 105}, Stage::LayCucumber,     false},
    {SLICE,                               SLICE,                          {678, 105}, Stage::LayCucumber,     false, Hint::TrayToFace},
    {TOWEL_THUMB,                         TOWEL,                          {618, 105}, Stage::WipeMask,        true,  Hint::TrayToFace,   Hint::TrayToFace},
    {"brush_thumb_drusk.png",             "brush_use_drusk.png",          {565,  85}, Stage::Cream,           true},
    {HAND,                                HAND,                           {408, 500}, Stage::MassageCream,    true},
    {TOWEL_THUMB,                         TOWEL,                          {648, 105}, Stage::WipeCream,       true,  Hint::TrayToFace,   Hint::TrayToFace},
}}};

// The first number is the change of opacity for one rub. RINSE_OFF goes by 2, so a bubble fades in
// half the rubs that OFF would need.
constexpr Rubbing ON{+1, 245}, OFF{-1, 10}, RINSE_OFF{-2, 10}, DUST_OFF{-1, 9};
constexpr RubClip TOWEL_CLIP{"towel.mp3", 0.63f}, HAND_CLIP{"ad_rub.mp3", 0.3f}, BRUSH_CLIP{"butter_apply.mp3", 1.15f};

}  // namespace

// Every stage that a touch does something in. A stage that rubs has its rub under it:
//   area, layer, way, clip, end; then layers along, the layer finished too, tip, bar step.
const FaceSpa_View::StageRow FaceSpa_View::STAGES[] = {
    // stage                 a tap                    a move                   letting go
    {Stage::PickHairband,    &Face::take_hairband},
    {Stage::Hairband,        {},                      &Face::put_on_hairband,  &Face::drop_hairband},
    {Stage::PickTool,        &Face::pick_from_tray},
    {Stage::DipTowel,        {},                      &Face::dip_towel,        &Face::return_tool},
    {Stage::PickWetTowel,    &Face::pick_wet_towel},
    {Stage::WipeDust,        {},                      {},                      &Face::drop_wet_towel,
     Face::Rub{&Face::Face_Dust, &Face::Face_Dust, OFF, TOWEL_CLIP, &Face::dust_wiped}},
    {Stage::PourFaceWash,    &Face::pour_face_wash},
    {Stage::Lather,          {},                      &Face::lather,           &Face::return_tool},
    {Stage::Rinse,           {},                      &Face::rinse,            &Face::return_tool},
    {Stage::Dry,             {},                      &Face::dry,              &Face::return_tool},
    {Stage::Pluck,           {},                      &Face::pluck,            &Face::return_tool},
    {Stage::Pimples,         {},                      &Face::squeeze_pimple,   &Face::return_tool},
    {Stage::LayStrip,        {},                      &Face::lay_strip,        &Face::return_tool},
    {Stage::TapStrip,        &Face::tap_strip},
    {Stage::PeelStrip,       &Face::peel_strip},
    {Stage::PourCleanser,    &Face::pour_cleanser},
    {Stage::Cleanser,        {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Cleanser_Mask, &Face::Cleanser_Mask, ON, {"sponge.mp3", 0.79f}, &Face::cleanser_on}},
    {Stage::MassageCleanser, {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Cleanser_Effect, &Face::Cleanser_Effect, ON, {"DT_Cream.mp3", 0.6f}, &Face::hand_slides_away}},
    // The mask keeps one step ahead of the lather on it.
    {Stage::WipeCleanser,    {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Cleanser_Effect, &Face::Cleanser_Mask, OFF, TOWEL_CLIP, &Face::next_tool, {&Face::Cleanser_Effect},
               &Face::Cleanser_Effect, {}, 0.4048, true}},
    {Stage::PickScrubHand,   &Face::pick_scrub_hand},
    {Stage::Scrub,           {},                      {},                      &Face::drop_scrub_hand,
     Face::Rub{&Face::Scrub_Mask, &Face::Scrub_Mask, ON, HAND_CLIP, &Face::scrubbed, {&Face::Scrub_Effect},
               &Face::Scrub_Effect}},
    {Stage::Steam,           {},                      &Face::steam,            &Face::return_tool},
    {Stage::WipeScrub,       {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Scrub_Mask, &Face::Scrub_Mask, OFF, TOWEL_CLIP, &Face::scrub_wiped,
               {&Face::Scrub_Effect, &Face::Steam_Smoke}, &Face::Scrub_Effect}},
    {Stage::TapForehead,     &Face::open_rose_bowl},
    {Stage::PickRoseItem,    &Face::pick_rose_item},
    {Stage::RosePowder,      {},                      &Face::add_powder,       &Face::drop_powder},
    // The rose and the rose water stay where they are let go.
    {Stage::Rose,            {},                      &Face::add_rose},
    {Stage::RoseWater,       {},                      &Face::add_rose_water},
    {Stage::Stir,            {},                      &Face::stir,             &Face::drop_stick},
    {Stage::Mask,            {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Cleanser_Effect, &Face::Face_Mask, ON, BRUSH_CLIP, &Face::mask_on, {}, {}, {}, 0.1}},
    {Stage::LayCucumber,     {},                      &Face::lay_cucumber,     &Face::drop_slice},
    {Stage::TakeCucumbers,   &Face::take_cucumber},
    {Stage::WipeMask,        {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Face_Mask, &Face::Face_Mask, OFF, TOWEL_CLIP, &Face::next_tool}},
    {Stage::Cream,           {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Cream_Face, &Face::Cream_Face, ON, BRUSH_CLIP, &Face::cream_on, {}, {}, {20, 50}}},
    {Stage::MassageCream,    {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Cream_Effect, &Face::Cream_Effect, ON, HAND_CLIP, &Face::next_tool}},
    {Stage::WipeCream,       {},                      {},                      &Face::return_tool,
     Face::Rub{&Face::Cream_Effect, &Face::Cream_Effect, OFF, TOWEL_CLIP, &Face::last_wipe, {&Face::Cream_Face}}},
};

namespace {

// By `Hint`, where the fingertip goes. One with nowhere to go is a tap. The plucker and the pimple tool are
// shown on to what is left (`hint_end`).
struct HintRow {
    Vec2 from;
    std::optional<Vec2> to{};
    // Passed on for taps only; a hint that glides ignores it.
    float wait = 0;
};
// Where the wet towel, the strip and the steamer, and the rose things are shown to go.
constexpr Vec2 IN_THE_WATER{640, 137}, ON_THE_NOSE{370, 493}, IN_THE_PASTE{366, 438};
// Looked up by the number of the Hint, so the rows must keep to the order of that enum.
constexpr Numbered<HintRow, 14> HINTS{{{
    {{597, 111}, {{353, 827}}}, {{476,  95}, IN_THE_WATER},  {{627, 211}, {{355, 570}}}, {{525, 109}, ON_THE_NOSE},
    {{599, 224}, {}, 1},        {{471, 101}, {{369, 532}}}, {{355, 485}, {}, 1},        {{414, 712}},
    {{584, 315}, IN_THE_PASTE},  {{624, 108}, {{642, 136}}}, {{651, 115}, {}, 1},        {{604, 308}, {{358, 434}}},
    {{596, 115}, {{301, 653}}}, {{596, 115}, {{301, 653}}},
}}};

// Where the probe is from the finger that holds the plucker, and the pimple tool.
constexpr Vec2 PLUCKER_REACH{-118, 0}, REMOVER_REACH{74, 88};
// In this order, the way from the tray to each pimple passes none of those after it, nor 10 points to a side.
constexpr int PIMPLES_IN_REACH[] = {8, 7, 5, 9, 3, 6, 1, 4, 2};

constexpr Numbered<Vec2, 9> PIMPLES{{{
    {409, 612}, {304, 705}, {500, 710}, {262, 521}, {332, 490}, {308, 430}, {404, 348}, {514, 439}, {512, 520},
}}};
// The first eight hairs are one brow and the last six the other, which build_face mirrors from
// number 9 on.
constexpr Numbered<Vec2, 14> BROW_HAIRS{{{
    {256, 663}, {250, 648}, {292, 667}, {286, 651}, {307, 651}, {343, 640}, {319, 664}, {350, 660},
    {459, 635}, {469, 660}, {484, 647}, {496, 663}, {513, 649}, {534, 667},
}}};
constexpr Numbered<Vec2, 14> WATER_DROPS{{{
    {411, 544}, {282, 516}, {338, 468}, {483, 479}, {556, 512}, {406, 648}, {272, 705},
    {536, 720}, {350, 755}, {457, 774}, {429, 713}, {295, 429}, {410, 358}, {454, 791},
}}};
// build_treatments draws numbers 10 to 19 at half size, so a point put in before them would shift
// which bubbles are small.
constexpr Numbered<Vec2, 35> BUBBLES{{{
    {279, 697}, {337, 765}, {444, 765}, {514, 721}, {380, 711}, {428, 650}, {416, 539}, {478, 485}, {538, 481},
    {242, 652}, {244, 614}, {560, 693}, {561, 635}, {577, 562}, {242, 555}, {385, 609}, {332, 673}, {264, 508},
    {324, 510}, {313, 444}, {360, 405}, {424, 386}, {484, 390}, {386, 488}, {420, 680}, {318, 667}, {505, 664},
    {304, 475}, {487, 749}, {363, 739}, {519, 429}, {387, 376}, {432, 582}, {338, 397}, {368, 635},
}}};
// clang-format on

constexpr Vec2 WAITING{OFFSTAGE, 0};
constexpr Vec2 SCRUB_HAND_WAITS{1400, 514};
// In the plucker's own coordinates, because Plucked_Hair is its child.
constexpr Vec2 PLUCKER_TIP{19, 77};
constexpr Vec2 IN_THE_BOWL{382, 438}, OVER_THE_BOWL{387, 430};
// The bar is filled by adding fractions, so a step that goes by the bar counts as done a little
// before 100, and finish_rubbing sets the rest.
constexpr float FULL = 99;
// A child's finger never lands on the exact point: a thing that is dropped is taken this near where it
// goes, and the towel dries the nearest drop this near it when it is between drops.
constexpr float DIP_REACH = 40, STRIP_REACH = 50, STEAM_REACH = 60, PASTE_REACH = 60, DRY_REACH = 70;

// A distance equal to the reach still counts. With the water at {640, 137} and a reach of 40, a
// finger at {620, 160} is about 30.5 away and is near enough.
bool near(Vec2 at, Vec2 place, float reach) { return (at - place).length() <= reach; }

void arrive(Sprite* item) { item->run(slide_in(), squash()); }

Action thumb_exit() { return sequence(delay(0.5f), show(), slide_away()); }

// Two beats take 1.2 s, then it rests for 5 s. The first scale_to starts from whatever scale the
// sprite has, so this also brings out Nose_Strip, which is built shrunk.
Action double_pulse() { return forever(repeat(2, scale_to(0.3f, 1.1f), scale_to(0.3f, 1)), delay(5)); }

// The delay is inside the loop, so the drops fall out of step: drop 1 needs 0.2 + 0.5 = 0.7 s for
// a round, drop 14 needs 2.8 + 0.5 = 3.3 s. Hiding comes before the drop is put back, so that its
// return to the top is not seen.
Action trickle(int drop) {
    const Vec2 from = WATER_DROPS[drop];
    return forever(delay(0.2f * drop), show(), move_to(0.5f, from - Vec2{0, 30}), hide(), place(from));
}

void jiggle(Sprite* arrow) { arrow->run(repeat(2, jump_to(0.5f, arrow->position, 10, 2))); }

// Stopping matters as much as hiding: trickle() shows its drop again in each round, so one that
// was merely hidden would come back.
void stop_and_hide(Sprite* sprite) {
    sprite->stop_actions();
    sprite->visible = false;
}

void preload_sounds() {
    for (const char* file : {"tool_back_to_place.mp3", "cheer.mp3", "drop.mp3", "morv_mix.mp3", "ClockTreeing.mp3",
                             "DT_Cream.mp3", "MacroTool_Come.mp3", "Panel Entry.mp3", "SC_snd_Soap_Rub.mp3",
                             "bubble_pop.mp3", "butter_apply.mp3", "button_touch.mp3", "jumping.mp3", "shower.mp3",
                             "liquid_pour.mp3", "spa_steam.mp3", "sponge.mp3", "towel.mp3", "ad_rub.mp3"})
        audio().preload(file);
    for (int n = 1; n <= 9; ++n) {
        audio().preload(format("appreciation_sound_%d.mp3", n));
        audio().preload(format("magical_sound_%d.mp3", n));
    }
}

}  // namespace

// Building

FaceSpa_View::FaceSpa_View() : Spa(NAME, coinpanel_FaceSpa_view, 100) {
    // What is added later is drawn over what came before at the same z, so the order of these
    // calls, and of the lines within them, is the stacking from the background up.
    build_face();
    build_treatments();
    build_tools();
    build_rose_bowl();
    build_clock();
    bring_next(Come::Hairband, 1.1f);
    preload_sounds();
}

void FaceSpa_View::build_face() {
    Sound_Gate = add_sprite("face_spa_view_background.png", CENTRE);
    Girl = add_sprite("face_spa_view_chrecter_drusk.png", {390, 507});
    Front_Table = add_sprite("front_table.png", {384, 91});
    Blackheads = add_sprite("blackhands_drusk.png", {403, 488});
    // Built in its final place but shrunk: lay_strip uses it as the target and then lets it grow
    // there. The strip that is dragged is a separate sprite in Tool_Use.
    Nose_Strip = add_sprite("blackheands_strip_drusk.png", {404, 491}, SHRUNK);
    Wash_Dust = add_sprite("face_wash_dust_drusk.png", {396, 555});
    for (int n = 1; n <= Pimple.COUNT; ++n) Pimple[n] = add_sprite("pimpel_drusk.png", PIMPLES[n]);
    Face_Dust = add_sprite("dust_face_drusk.png", {404, 556});
    for (int n = 1; n <= Brow_Hair.COUNT; ++n) {
        Brow_Hair[n] = add_sprite("hair_drusk.png", BROW_HAIRS[n]);
        Brow_Hair[n]->flip_x = n >= 9;
    }
    Front_Hair = add_sprite("face_spa_view_chrecter_front_hair_drusk.png", {383, 519});
    Hairband = add_sprite("hairband_drusk.png", {385, 519}, SHRUNK);
}

void FaceSpa_View::build_treatments() {
    Water_Bowl = add_sprite("water_bowl_drusk.png", {1651, 143});
    Face_Wash_Bottle = add_sprite("face_wase_1_drusk.png", {1628, 171});
    Cleanser_Bottle = add_sprite("clenser_bottle_1_drusk.png", {1628, 171});
    Hairband_Thumb = add_sprite("blue_towel_thumb.png", {1648, 110});
    for (Sprite*& drop : Pour_Drop) drop = add_sprite(DROP, {486, 258}, {.z = 1, .scale = 2, .visible = false});
    for (int n = 1; n <= Water_Drop.COUNT; ++n) {
        // The drops trickle from the start, but at opacity 0, so nothing is seen of them until
        // rinse() fades them in.
        Water_Drop[n] = add_sprite(DROP, WATER_DROPS[n], {.scale = 2, .opacity = 0});
        Water_Drop[n]->run(trickle(n));
    }
    for (int n = 1; n <= Bubble.COUNT; ++n)
        Bubble[n] =
            add_sprite("face_bubble_drusk.png", BUBBLES[n], {.scale = n >= 10 && n <= 19 ? 0.5f : 1, .opacity = 0});
    Cleanser_Mask = add_sprite("clenser_face_mask_drusk.png", {405, 550}, CLEAR);
    Cleanser_Effect = add_sprite("cleanser_effect_drusk.png", {393, 557}, CLEAR);
    Scrub_Mask = add_sprite("scrub_mask_drusk.png", {403, 551}, CLEAR);
    Scrub_Effect = add_sprite("scrub_effect_drusk.png", {397, 559}, CLEAR);
    Steam_Smoke = add_sprite("smoke_1_drusk.png", {393, 427}, CLEAR);
    Face_Mask = add_sprite("face_mask_druskyyy.png", {400, 549}, CLEAR);
    Cream_Face = add_sprite("masage_cream_sace_drusk.png", {398, 550}, CLEAR);
    Cream_Effect = add_sprite("masage_cream_effect_drusk.png", {393, 562}, CLEAR);
    Mask_Bowl = add_sprite("small_bowl_drusk.png", {1676, 80});
    Eye_Cucumber = {add_sprite(SLICE, {316, 580}, SHRUNK), add_sprite(SLICE, {501, 583}, SHRUNK)};
    Cream_Bowl = add_sprite("masage_cream_drusk.png", {1655, 78});
}

void FaceSpa_View::build_tools() {
    for (int n = 1; n <= TOOLS.COUNT; ++n) {
        Tool_Thumb[n] = add_sprite(TOOLS[n].thumb, TOOLS[n].place + WAITING);
        // The tool in hand is a sprite of its own, hidden until pick_tool puts it where the thumb
        // was. Its z of 2 keeps it over the face and the treatments.
        Tool_Use[n] = add_sprite(TOOLS[n].in_hand, {}, {.z = 2, .visible = false});
    }
    Tool_Thumb[CUCUMBER]->scale = Tool_Thumb[OTHER_CUCUMBER]->scale = 0.8f;
    Tool_Use[SCRUB]->position = SCRUB_HAND_WAITS;
    Tool_Use[CUCUMBER]->position = {315, 582};
    Tool_Use[OTHER_CUCUMBER]->position = {502, 578};
    Tool_Use[CREAM_HAND]->position = TOOLS[CREAM_HAND].place;
    // As a child it travels with the plucker, and as it is added before Plucker_Front, the hair
    // lies behind the front half.
    Plucked_Hair = Tool_Use[PLUCKER]->add_sprite("hair_drusk.png", PLUCKER_TIP, HIDDEN);
    Plucker_Front = Tool_Use[PLUCKER]->add_sprite("plucker_use_sront_drusk.png", {120, 57});
    Plucker_Front->global_z = 1;

    add_progress("Drusk_progressback.png", {49, 569}, {.z = 3, .visible = false}, "progressfront.png",
                 Vec2{41.201042f, 220.683105f});
    add_hand("Leg_hand_pointer.png", {0.5f, 0.9f});
    // The probe starts large, lying on the hair as the fixed target for the hairband.
    // put_on_hairband shrinks it to 1, and from then on it is mostly carried along with the tools.
    Tool_Tip = add_sprite("BA_CloseNormal.png", {381, 843}, {.z = 100, .scale = 7, .visible = false});
    Bubble_Particle = add_spray(Tool_Use[SPONGE], "bubble.plist", {}, 10);
    Shower_Particle = add_spray(Tool_Use[SHOWER], "spa_shower.plist", {48, 127}, 10);
}

void FaceSpa_View::build_rose_bowl() {
    // open_rose_bowl scales this up and stir() scales it away. The thumbs and the things in hand
    // are added to the view itself, so they do not scale with it.
    Rose_Popup = add_layer({}, SHRUNK);
    Rose_Popup->add_sprite("popup_back_drusk.png", {397, 505});
    Rose_Popup->add_sprite("popup_drusk.png", {390, 509});
    Rose_Popup->add_sprite("bowl_shadow_drusk.png", {374, 362});
    Rose_Popup->add_sprite("bowl_back_drusk.png", {374, 348});
    Bowl_Powder = Rose_Popup->add_sprite("bowl_powder_drusk.png", {379, 368}, SHRUNK);
    Bowl_Rose = Rose_Popup->add_sprite("bowl_rose_drusk.png", {387, 355}, HIDDEN);
    Bowl_Rose_Water = Rose_Popup->add_sprite("bowl_rose_water_drusk.png", {385, 367}, SHRUNK);
    Bowl_Stir = Rose_Popup->add_sprite("ani_1_drusk.png", {381, 369}, HIDDEN);
    // Added after the contents, so that they lie between the back and the front of the bowl.
    Rose_Popup->add_sprite("bowl_front_drusk.png", {375, 348});

    Rose_Thumb = {add_sprite("rose_powder_thumb_drusk.png", {1585, 310}),
                  add_sprite("thumb_rose_1_drusk.png", {1585, 271}),
                  add_sprite("rose_water_thumb_drusk.png", {1597, 279}),
                  add_sprite("wood_stick_thumb_drusk.png", {1498, 505}, {.rotation = -50})};
    Rose_Use = {add_sprite("rose_powder_use_1_drusk.png", {}, HIDDEN), add_sprite("use_rose_drusk.png", {}, HIDDEN),
                add_sprite("rose_water_use_drusk.png", {}, HIDDEN), add_sprite("wood_stick_use_drusk.png", {}, HIDDEN)};
    Pink_Particle = add_spray(this, "LiquiedPink.plist", {428, 562}, 10);
    Pink_Particle->scale = {1, 0.7f};
}

void FaceSpa_View::build_clock() {
    Clock_Layer = add<ClockPopup>(0, "clock_back.png");
    Clock_Layer->add_part("BRV_6_round.png", {410, 552});
    Clock_Layer->Hour_Hand = Clock_Layer->add_part("BRV_6_2.png", {423, 552}, {0, 0.5f});
    Clock_Layer->Minute_Hand = Clock_Layer->add_part("BRV_6_1.png", {409, 563}, {0.5f, 0});
    // Numbered like Eye_Cucumber, so one index serves for an eye, its slice and its arrow.
    Arrow = {add_sprite("arrow_vey.png", {315, 676}, HIDDEN), add_sprite("arrow_vey.png", {494, 678}, HIDDEN)};
    for (Sprite* arrow : Arrow) jiggle(arrow);
}

// Arrivals, hints and rewards

void FaceSpa_View::bring_next(Come what, float wait) {
    // There is room for one arrival, and it is read when ToolCome fires: a second call before that
    // would change what the first one brings.
    Come_Phase = what;
    schedule_once(&FaceSpa_View::ToolCome, wait);
}

// Ends the lock that take() set, for the steps that finish through bring_next. The 1.1 s give the
// new thing time to slide into place before it can be touched.
void FaceSpa_View::ToolCome() {
    audio().play("MacroTool_Come.mp3");
    switch (Come_Phase) {
        case Come::Hairband:
            arrive(Hairband_Thumb);
            after(1, hint(Hint::Hairband));
            break;
        case Come::NextTool:
            // Counted up before use, so Tool_No is the number of the tool that came last. After
            // the last row nothing more comes.
            if (Tool_No < TOOLS.COUNT) bring_tool(++Tool_No);
            break;
        // The two sponges come with their bottles and not by Tool_No, so lather() and
        // cleanser_on() have to set the number afterwards.
        case Come::FaceWash: bring_bottle(Face_Wash_Bottle, SPONGE); break;
        case Come::Cleanser: bring_bottle(Cleanser_Bottle, CLEANSER_SPONGE); break;
        case Come::RoseItem:
            // At the start 0 becomes 1, and the powder arrives with a hint. At the end 3 becomes
            // 4, and the stick arrives without one, because the second test then fails.
            if (Rose_Item_No < STICK) arrive(Rose_Thumb[++Rose_Item_No]);
            if (Rose_Item_No < STICK) after(1, hint(Hint::IntoBowl));
            break;
    }
    unlock_after(1.1f);
}

void FaceSpa_View::bring_tool(int tool) {
    // The hint waits a second, so that the thumb is on its way in before the finger points at it.
    if (const auto kind = TOOLS[tool].hint) after(1, hint(*kind));
    if (tool == DUST_TOWEL) arrive(Water_Bowl);
    // This hand has no hint in TOOLS, so the pointer is put away instead.
    if (tool == CLEANSER_HAND) after(1, [this] { HideOneWayHand(); });
    if (tool == SCRUB) OneWayHand(Hint::TapScrub);
    if (tool == MASK_BRUSH) arrive(Mask_Bowl);
    // Both slices come at once and can be picked in either order. Tool_No stays at the first of
    // them until take_cucumber moves it on.
    if (tool == CUCUMBER) arrive(Tool_Thumb[OTHER_CUCUMBER]);
    if (tool == CREAM_BRUSH) arrive(Cream_Bowl);
    arrive(Tool_Thumb[tool]);
}

void FaceSpa_View::bring_bottle(Sprite* bottle, int sponge) {
    arrive(bottle);
    arrive(Tool_Thumb[sponge]);
    OneWayHand(Hint::TapBottle);
}

void FaceSpa_View::OneWayHand(Hint kind) {
    constexpr float POINTING_UP_RIGHT = -135;
    const auto& [from, to, wait] = HINTS[static_cast<int>(kind)];
    // A glide may get another end from hint_end(), as the next hair or pimple changes while the
    // player works.
    if (to) glide_hint(Hand_Pointer, from, hint_end(kind, *to), POINTING_UP_RIGHT);
    else tap_hint(Hand_Pointer, from, POINTING_UP_RIGHT, wait);
}

// The target is worked out when the action runs and not when it is queued, so a hint at the end of
// a sequence points at what is left by then.
Action FaceSpa_View::hint(Hint kind) {
    return [this, kind] { OneWayHand(kind); };
}

// Where the finger must go for the plucker or the pimple tool to reach the next hair or pimple.
Vec2 FaceSpa_View::hint_end(Hint kind, Vec2 to) const {
    if (kind == Hint::TrayToBrow) {
        // Opacity is the mark here: pluck() sets it to 0, so the first hair that is still FREE is
        // next. Taking off the reach turns the hair's place into the finger's: hair 1 at {256,
        // 663} gives {374, 663}.
        const auto hair = std::ranges::find(Brow_Hair, FREE, &Sprite::opacity);
        return hair == Brow_Hair.end() ? to : (*hair)->position - PLUCKER_REACH;
    }
    if (kind == Hint::TrayToPimple) {
        // A squeezed pimple is hidden, so the first visible one in this order is next. Pimple 8 at
        // {514, 439} sends the finger to {440, 351}. With none left, the place from HINTS is used.
        const auto pimple = std::ranges::find_if(PIMPLES_IN_REACH, [this](int n) { return Pimple[n]->visible; });
        return pimple == std::end(PIMPLES_IN_REACH) ? to : Pimple[*pimple]->position - REMOVER_REACH;
    }
    return to;
}

// First for the nose strip, then for the cucumbers.
void FaceSpa_View::Clock() {
    // Gone while the strip still covers the nose, so that peeling it off shows the nose without
    // them. On the second call both are hidden already.
    Tool_Thumb[STRIP]->visible = Blackheads->visible = false;
    Clock_Layer->let_an_hour_pass();
    if (Clock_Uses == 0) {
        Clock_Uses = 1;
        after(6.4f, hint(Hint::TapStrip));
    } else {
        for (Sprite* arrow : Arrow) {
            arrow->after(6.5f, show());
            jiggle(arrow);
        }
    }
    // Just after the hint at 6.4 s or the arrows at 6.5 s, so the touch comes back when the player
    // is being shown what to do.
    unlock_after(6.6f);
}

void FaceSpa_View::ToolCompleteParticle(Vec2 at, float wait, const char* plist) {
    burst_later(at, {}, wait, plist);
    Tool_Particle->global_z = 2;
    Praise_No = random_int(1, 10);
    after(wait, [this] {
        audio().play(format("magical_sound_%d.mp3", Praise_No));
        audio().play(format("appreciation_sound_%d.mp3", Praise_No));
    });
}

// The full bar stays for 0.2 s and is then emptied out of sight. The next step relies on a start
// from 0, above all those that end by the bar.
void FaceSpa_View::Progress_Go() {
    Progress_Panel->run(delay(0.2f), hide(), [this] { Progress_Bar->set_percent(0); });
}

void FaceSpa_View::ViewCompleteParticle() {
    celebrate();
    bar_->Enter_Next_Btn();
}

// Taps and picks

const FaceSpa_View::StageRow* FaceSpa_View::stage_row() const {
    const StageRow* row = std::ranges::find(STAGES, Step_No, &StageRow::stage);
    // Null for a stage without a row, such as Resting, in which touches do nothing.
    return row == std::end(STAGES) ? nullptr : row;
}

void FaceSpa_View::touch_began(const Touch& touch) {
    Touch_Point = touch.point;
    // The lock holds back new touches only. touch_moved and touch_ended go by Step_No alone, so
    // the drag that take() begins works although the lock is on.
    if (Touch_Lock != 0) return;
    if (const StageRow* row = stage_row(); row && row->tap) (this->*row->tap)();
}

void FaceSpa_View::take_hairband() { take(Hairband_Thumb, Stage::Hairband); }

void FaceSpa_View::pick_from_tray() {
    // take() changes Step_No, which ends the loop: a touch picks one thumb at most, the lowest
    // number if two overlap.
    for (int n = 1; n <= TOOLS.COUNT && Step_No == Stage::PickTool; ++n) pick_tool(n);
}

void FaceSpa_View::tap_strip() {
    // The stage is PeelStrip from here on, but the lock keeps the strip from being peeled until
    // the clock has run.
    if (take(Nose_Strip, Stage::PeelStrip)) Clock();
}

void FaceSpa_View::pick_scrub_hand() {
    if (take(Tool_Use[SCRUB], Stage::Scrub)) Progress_Panel->visible = true;
}

// Accepts the touch if it is on the item.
bool FaceSpa_View::take(const Node* item, Stage next) {
    if (!item->contains(Touch_Point)) return false;
    // Stays on until unlock_after, ToolCome or the end of send_back opens it, so a new way out of
    // a stage has to lead to one of these.
    Touch_Lock = 1;
    Tap_Sound();
    // Read from where the item stands at this moment, so an item should be at rest when it can be
    // taken.
    Tool_Home = item->position;
    Step_No = next;
    return true;
}

void FaceSpa_View::pick_tool(int tool) {
    Sprite* thumb = Tool_Thumb[tool];
    // take() does not look at visibility, so a hidden thumb is ruled out first; otherwise a touch
    // on its empty place would change the stage.
    if (!thumb->visible || !take(thumb, TOOLS[tool].stage)) return;
    Selected_Tool = tool;
    if (TOOLS[tool].shows_progress) Progress_Panel->visible = true;
    // A slice is its own thumb.
    if (Step_No == Stage::LayCucumber) {
        // Points out the eyes that have no slice yet. lay_cucumber marks the arrow of a covered
        // eye USED, and this test then leaves it hidden.
        for (Sprite* arrow : Arrow) arrow->visible |= arrow->opacity == FREE;
        return;
    }
    // The packet of strips and the jar of scrub stay on the tray.
    thumb->visible = tool == STRIP || tool == SCRUB;
    Tool_Use[tool]->visible = true;
    Tool_Use[tool]->position = tool == SCRUB ? SCRUB_HAND_WAITS : Tool_Home;
    // The hand comes in from the side and has to be tapped itself, so the lock is opened for
    // pick_scrub_hand. With the other tools the same touch goes on as the drag, and the lock
    // stays.
    if (tool == SCRUB) {
        Tool_Use[tool]->run(slide_in());
        unlock_after(1.1f);
    }
}

// take() makes the place above the water the towel's home, so one that is let go too soon returns
// to the bowl and not to the tray.
void FaceSpa_View::pick_wet_towel() {
    if (!take(Tool_Use[DUST_TOWEL], Stage::WipeDust)) return;
    Tool_Use[DUST_TOWEL]->set_image(TOWEL);
    Progress_Panel->visible = true;
}

void FaceSpa_View::pour_face_wash() {
    // The stage is PickTool at once, but the lock lasts through the 2.5 s of pouring, so the
    // sponge can't be picked before that.
    if (!take(Face_Wash_Bottle, Stage::PickTool)) return;
    pour_on_sponge(Face_Wash_Bottle, SPONGE, delay(0), 0.6f);
    after(2.4f, hint(Hint::SpongeToFace));
}

void FaceSpa_View::pour_cleanser() {
    if (take(Cleanser_Bottle, Stage::PickTool)) pour_on_sponge(Cleanser_Bottle, CLEANSER_SPONGE, squash(), 0.5f);
}

// Bottle, sponge and drops run side by side, each in its own time. Drop n starts after n times the
// interval, so for the face wash at 0.6 s, 1.2 s and so on. The bottle ends at Tool_Home, which
// the caller's take() has just set to the bottle's place.
void FaceSpa_View::pour_on_sponge(Sprite* bottle, int sponge, Action wind_up, float drop_interval) {
    bottle->run(std::move(wind_up), rotate_to(0.3f, -30), delay(2), rotate_to(0.5f, 0), move_to(0.5f, Tool_Home));
    Tool_Thumb[sponge]->run(repeat(3, delay(0.5f), squash()));
    for (int n = 1; n <= Pour_Drop.COUNT; ++n)
        Pour_Drop[n]->run(delay(drop_interval * n), show(), move_by(0.5f, {0, -130}), sound("drop.mp3"), hide());
    unlock_after(2.5f);
}

void FaceSpa_View::peel_strip() {
    if (!take(Nose_Strip, Stage::PourCleanser)) return;
    Nose_Strip->run(squash(), move_by(0.5f, {0, -1000}));
    bring_next(Come::Cleanser, 1.1f);
    ToolCompleteParticle({406, 493}, 0.3f);
    // Pouring moves the drops down by 130 and leaves them there, so they need a new start before
    // the cleanser is poured.
    for (Sprite* drop : Pour_Drop) drop->position = {501, 275};
}

void FaceSpa_View::open_rose_bowl() {
    // The probe lies on the forehead, enlarged by scrub_wiped, and serves as the thing to tap.
    if (!take(Tool_Tip, Stage::PickRoseItem)) return;
    bring_next(Come::RoseItem, 1.1f);
    Rose_Popup->run(scale_to(0.5f, 1));
    audio().play("pop_up_open.mp3");
}

// A tap where any of the ingredients stood picks the one whose turn it is.
void FaceSpa_View::pick_rose_item() {
    constexpr Numbered<Stage, 4> STAGES{{Stage::RosePowder, Stage::Rose, Stage::RoseWater, Stage::Stir}};
    // none_of stops at the first thumb that accepts the touch, so take() succeeds once at most.
    // That may be the place of an ingredient already used, which is why Tool_Home is set again
    // below.
    if (std::ranges::none_of(Rose_Thumb, [&](Sprite* thumb) { return take(thumb, STAGES[Rose_Item_No]); })) return;
    Tool_Home = Rose_Thumb[Rose_Item_No]->position;
    // The rose is dragged as its own thumb, so there is nothing to swap.
    if (Rose_Item_No == ROSE) return;
    Rose_Thumb[Rose_Item_No]->visible = false;
    Rose_Use[Rose_Item_No]->position = Tool_Home;
    Rose_Use[Rose_Item_No]->visible = true;
    // The probe is still at its size for the forehead. The powder, the rose and the rose water go
    // by distance, and stir() is the first to test with the probe again.
    if (Rose_Item_No == STICK) Tool_Tip->scale = 1;
}

void FaceSpa_View::take_cucumber() {
    for (int eye = 1; eye <= Eye_Cucumber.COUNT; ++eye) {
        Sprite* slice = Eye_Cucumber[eye];
        // The stage stays the same, so the other slice can be tapped when the lock opens after 0.7
        // s.
        if (!take(slice, Stage::TakeCucumbers)) continue;
        slice->run(together(squash(), move_by(0.5f, {0, -1000})));
        stop_and_hide(Arrow[eye]);
        ToolCompleteParticle(slice->position, 0.5f);
        unlock_after(0.7f);
        if (++Cucumber_Count < 2) return;
        Cucumber_Count = 0;
        Step_No = Stage::PickTool;
        // Both slices came under the number of the first, so the second is skipped here and the
        // next arrival is the towel for the mask.
        Tool_No = OTHER_CUCUMBER;
        bring_next(Come::NextTool, 2.3f);
        return;
    }
}

// Using the tools

void FaceSpa_View::touch_moved(const Touch& touch) {
    Touch_Point = touch.point;
    const StageRow* row = stage_row();
    if (!row) return;
    if (row->rub) rub_layer(*row->rub);
    else if (row->work) (this->*row->work)();
}

// The held tool follows the finger, with the probe at its tip if it has one.
Sprite* FaceSpa_View::carry(std::optional<Vec2> tip) {
    // Vec2{} and no tip at all are different: the first puts the probe right under the finger, the
    // second leaves it where it is.
    if (tip) Tool_Tip->position = Touch_Point + *tip;
    Tool_Use[Selected_Tool]->position = Touch_Point;
    return Tool_Use[Selected_Tool];
}

void FaceSpa_View::put_on_hairband() {
    Hairband_Thumb->position = Touch_Point;
    if (!Hairband_Thumb->overlaps(Tool_Tip)) return;
    Tool_Tip->scale = 1;
    Intersects_Sound();
    Hairband_Thumb->visible = false;
    const Action wobble = sequence(rotate_to(0.3f, 5), rotate_to(0.4f, -3), rotate_to(0.2f, 0));
    Hairband->run(together(scale_to(0.5f, 1, Ease::BackOut), hop(0.5f, 10), wobble, sound("Panel Entry.mp3")));
    Front_Hair->after(0.3f, hide());
    Step_No = Stage::PickTool;
    bring_next(Come::NextTool, 0.8f);
    ToolCompleteParticle({384, 842}, 0.5f);
}

// The towel dips itself; the player only has to get it near.
void FaceSpa_View::dip_towel() {
    constexpr Vec2 ABOVE_WATER{655, 186}, IN_WATER{655, 166};
    Sprite* towel = carry();
    // Going straight to the dusty face counts as well, so a player who passes over the bowl sees
    // the towel dip all the same.
    if (!towel->overlaps(Face_Dust) && !near(Touch_Point, IN_THE_WATER, DIP_REACH)) return;
    Tool_Thumb[DUST_TOWEL]->opacity = USED;
    towel->set_image(WET_TOWEL);
    towel->position = ABOVE_WATER;
    towel->run(repeat(2, move_to(0.5f, IN_WATER), sound("drop.mp3"), move_to(0.5f, ABOVE_WATER)));
    // The two dips take 4 x 0.5 = 2 s, so the hint comes just before the lock opens. Letting go
    // meanwhile does nothing, because PickWetTowel has no step for it.
    after(1.9f, hint(Hint::BowlToFace));
    unlock_after(2);
    Step_No = Stage::PickWetTowel;
}

// Runs at each move of the finger. A move counts if the probe is over the area and way.rub accepts
// it; then the sound plays, and the layer, the bar and the layers along go one step. The opacities
// hold the progress, so a tool that was let go carries on from there.
void FaceSpa_View::rub_layer(const Rub& rub) {
    Sprite* layer = this->*rub.layer;
    carry(rub.tip);
    if (Tool_Tip->overlaps(this->*rub.area) && rub.way.rub(layer)) {
        play_rub(rub.clip);
        Progress_Bar->advance(rub.bar_step);
        for (const auto other : rub.along)
            if (other) (this->*other)->opacity += rub.way.step;
        // With the lather at 200, this rub has taken it to 199 and the mask is set to 198, so the
        // mask reaches its end first.
        if (rub.keeps_ahead) layer->opacity = (this->*rub.along[0])->opacity - 1;
    }
    if (!rub.way.done(layer)) return;
    rub.way.finish(layer);
    if (rub.finished_too) rub.way.finish(this->*rub.finished_too);
    // Has to come before the end step: it sets PickTool, and some ends put another stage in its
    // place. The other way round, scrub_wiped's TapForehead would be lost and the forehead could
    // not be tapped.
    finish_rubbing({405, 515}, "ToolEndParticle_1.plist");
    (this->*rub.end)();
}

// These three go by the bar, which every bubble or drop under the tool adds to.

void FaceSpa_View::lather() {
    Sprite* sponge = carry();
    for (Sprite* bubble : Bubble) {
        // Each bubble under the sponge adds to the bar, so one move can count many times over. 99
        // / 0.02024 is about 4,892 touches of a bubble, or some 490 moves with ten bubbles under
        // the sponge.
        if (!sponge->overlaps(bubble) || Progress_Bar->percent() >= FULL) continue;
        play_rub({"SC_snd_Soap_Rub.mp3", 1.28f});
        Bubble_Particle->visible = true;
        ON.rub(bubble);
        Progress_Bar->advance(0.02024);
    }
    if (Progress_Bar->percent() < FULL) return;
    Bubble_Particle->visible = false;
    // The bar can be full while some bubbles were hardly touched, so all of them are brought to
    // their end here.
    for (Sprite* bubble : Bubble) ON.finish(bubble);
    finish_rubbing({417, 550}, BIG_BURST);
    sponge->run(move_to(0.5f, Tool_Home), slide_away());
    Face_Wash_Bottle->after(0.5f, slide_away());
    // Tool_No is still that of the dust towel, as the sponge came with its bottle. Without this
    // the sponge would come a second time instead of the shower.
    Tool_No = SPONGE;
    bring_next(Come::NextTool, 1.1f);
}

void FaceSpa_View::rinse() {
    Sprite* shower = carry(Vec2{60, 100});
    // Moves the picture only; the probe stays where carry() put it, at {60, 100} from the finger.
    shower->position += {-50, 100};
    for (Sprite* bubble : Bubble) {
        if (!Tool_Tip->overlaps(bubble) || Progress_Bar->percent() >= FULL) continue;
        play_rub({"shower.mp3", 3.08f});
        // Every bubble rinsed wets the face again a little later.
        for (Sprite* drop : Water_Drop) drop->after(2, fade_to(0, 255));
        Shower_Particle->visible = true;
        RINSE_OFF.rub(bubble);
        // A larger share than in lather(): about 3,669 touches of a bubble fill the bar.
        Progress_Bar->advance(0.026986666666666666);
    }
    if (Progress_Bar->percent() < FULL) return;
    Shower_Particle->visible = false;
    for (Sprite* bubble : Bubble) RINSE_OFF.finish(bubble);
    finish_rubbing({411, 522}, "ToolEndParticle_1.plist");
    put_away(shower, Tool_Thumb[SHOWER]);
    bring_next(Come::NextTool, 1.1f);
}

void FaceSpa_View::dry() {
    Sprite* towel = carry(Vec2{});
    bool dried = false;
    for (Sprite* drop : Water_Drop) {
        if (!Tool_Tip->overlaps(drop) || Progress_Bar->percent() >= FULL) continue;
        dry_drop(drop);
        dried = true;
    }
    // Between drops the nearest one is dried if it is within reach. It may be one that has faded
    // already, but the bar moves on all the same, so the player need not hunt for the last wet
    // drop.
    if (!dried && Progress_Bar->percent() < FULL) {
        const auto distance = [this](const Sprite* drop) { return (drop->position - Tool_Tip->position).length(); };
        Sprite* nearest = std::ranges::min(Water_Drop, {}, distance);
        if (distance(nearest) <= DRY_REACH) dry_drop(nearest);
    }
    if (Progress_Bar->percent() < FULL) return;
    // This dust fades along with the drying, and what is left of it when the bar is full goes now.
    DUST_OFF.finish(Wash_Dust);
    std::ranges::for_each(Water_Drop, stop_and_hide);
    finish_rubbing({387, 430}, BIG_BURST);
    put_away(towel, Tool_Thumb[Selected_Tool]);
    bring_next(Come::NextTool, 1.1f);
}

// The bar advances whether or not the drop could fade any further; 245 calls bring it past FULL.
void FaceSpa_View::dry_drop(Sprite* drop) {
    play_rub(TOWEL_CLIP);
    OFF.rub(drop);
    DUST_OFF.rub(Wash_Dust);
    Progress_Bar->advance(0.4048);
}

// The common end of the rubs and of the steps that go by the bar. The bar is set to 100 because
// they stop at 99 or wherever the layer was done. PickTool has no work for a move, so a finger
// that is still down does nothing more.
void FaceSpa_View::finish_rubbing(Vec2 reward_at, const char* plist) {
    ToolCompleteParticle(reward_at, 0, plist);
    stop_rub();
    Progress_Bar->set_percent(100);
    Progress_Go();
    Step_No = Stage::PickTool;
}

// Relies on Tool_Home being the thumb's place: the tool glides there in 0.5 s and hides, just as
// thumb_exit shows the thumb and slides it off, so the two look like one thing.
void FaceSpa_View::put_away(Sprite* tool, Sprite* thumb) const {
    tool->run(move_to(0.5f, Tool_Home), hide());
    thumb->run(thumb_exit());
}

// How the tools that rub leave, and what comes after them.

void FaceSpa_View::next_tool() {
    put_away(Tool_Use[Selected_Tool], Tool_Thumb[Selected_Tool]);
    bring_next(Come::NextTool, 2.3f);
}

void FaceSpa_View::dust_wiped() {
    // Home is above the bowl since pick_wet_towel, so the towel goes back there and turns wet
    // before it leaves, at the same time as the bowl.
    Tool_Use[Selected_Tool]->run(move_to(0.5f, Tool_Home), change_image(WET_TOWEL), slide_away());
    Water_Bowl->after(0.5f, slide_away());
    Step_No = Stage::PourFaceWash;
    bring_next(Come::FaceWash, 1.1f);
}

void FaceSpa_View::cleanser_on() {
    Tool_Use[Selected_Tool]->run(move_to(0.5f, Tool_Home), slide_away());
    for (Sprite* item : {Tool_Thumb[Selected_Tool], Cleanser_Bottle}) item->after(0.5f, slide_away());
    // As with the first sponge, this one came with its bottle, and the count has to catch up with
    // it.
    Tool_No = CLEANSER_SPONGE;
    bring_next(Come::NextTool, 2.3f);
}

void FaceSpa_View::hand_slides_away() {
    Tool_Use[Selected_Tool]->run(slide_away());
    bring_next(Come::NextTool, 2.3f);
}

void FaceSpa_View::scrubbed() {
    // Home was the spot at the side where the hand waited, so a place near the jar is set for
    // put_away.
    Tool_Home = {655, 149};
    put_away(Tool_Use[Selected_Tool], Tool_Thumb[Selected_Tool]);
    Tool_Tip->position = {316, 466};  // out of the steamer's way
    bring_next(Come::NextTool, 0.8f);
}

void FaceSpa_View::scrub_wiped() {
    // The drops that steam() set going again.
    std::ranges::for_each(Water_Drop, stop_and_hide);
    put_away(Tool_Use[Selected_Tool], Tool_Thumb[Selected_Tool]);
    Tool_Tip->position = {394, 707};  // the forehead, to be tapped
    // Large enough for a tap near the middle of the forehead to hit it.
    Tool_Tip->scale = 6;
    Step_No = Stage::TapForehead;
    after(2.5f, hint(Hint::TapForehead));
    unlock_after(2.6f);
}

void FaceSpa_View::mask_on() {
    Mask_Bowl->run(thumb_exit());
    next_tool();
}

void FaceSpa_View::cream_on() {
    Cream_Bowl->run(thumb_exit());
    next_tool();
}

void FaceSpa_View::last_wipe() {
    put_away(Tool_Use[Selected_Tool], Tool_Thumb[Selected_Tool]);
    // No further arrival is scheduled, so nothing here opens the lock again and the celebration
    // follows undisturbed.
    schedule_once(&FaceSpa_View::ViewCompleteParticle, 1.7f);
}

void FaceSpa_View::pluck() {
    Sprite* plucker = carry(PLUCKER_REACH);
    for (Sprite* hair : Brow_Hair) {
        if (hair->opacity != FREE || !Tool_Tip->overlaps(hair)) continue;
        // Marks the hair as taken, for this loop and for hint_end. What is seen from now on is
        // Plucked_Hair, on the tool.
        hair->opacity = 0;
        plucker->position = hair->position + Vec2{110, -20};
        // The pluck before left it 100 lower, so it starts from the tip again.
        Plucked_Hair->position = PLUCKER_TIP;
        Plucked_Hair->run(show(), delay(0.3f), move_by(0.5f, {0, -100}), hide());
        return count_pick(hair, Brow_Hair.COUNT);
    }
}

void FaceSpa_View::squeeze_pimple() {
    Sprite* remover = carry(REMOVER_REACH);
    for (Sprite* pimple : Pimple) {
        if (!pimple->visible || !Tool_Tip->overlaps(pimple)) continue;
        // The pimple stays visible for another 0.5 s, but count_pick changes the stage at once, so
        // a further move can't squeeze it twice.
        pimple->after(0.5f, hide());
        remover->position = pimple->position - REMOVER_REACH;
        Tool_Thumb[Selected_Tool]->after(1.2f, show());
        return count_pick(pimple, Pimple.COUNT);
    }
}

// One hair or pimple for each time that the tool is picked up.
void FaceSpa_View::count_pick(const Sprite* target, int of) {
    audio().play("bubble_pop.mp3");
    ToolCompleteParticle(target->position, 0.5f);
    // The second squash draws over the first, which is kept: the tool is seen running two actions
    // until both end, 1.1 s later, and salon-drive's node list reports that count.
    Tool_Use[Selected_Tool]->run(squash(), delay(0.5f));
    // The count outlasts the single pick-up. Of 14 hairs the first 13 send the tool home here, and
    // the 14th goes on below.
    if (++Pick_Count < of) {
        // Home with work left, it shows again where to take it, as if it had been let go.
        Tool_Use[Selected_Tool]->run(squash(), move_to(0.5f, Tool_Home), hide(), hint(*TOOLS[Selected_Tool].again));
        Tool_Thumb[Selected_Tool]->after(1.2f, show());
        Step_No = Stage::PickTool;
        unlock_after(1.1f);
        return;
    }
    Tool_Use[Selected_Tool]->run(squash(), move_to(0.5f, Tool_Home), hide());
    Tool_Thumb[Selected_Tool]->run(delay(1.2f), show(), slide_away());
    // With no row in STAGES for it, taps, moves and letting go are all ignored while the tool goes
    // home.
    Step_No = Stage::Resting;
    after(1.1f, [this] {
        Step_No = Stage::PickTool;
        // The plucker and the pimple tool share this count, so it must be 0 again before the next
        // tool arrives at 2.1 s.
        Pick_Count = 0;
    });
    bring_next(Come::NextTool, 2.1f);
}

void FaceSpa_View::lay_strip() {
    Sprite* strip = carry(Vec2{});
    // The target is still shrunk, so overlap alone would ask for a very exact hit; a distance of
    // up to 50 counts as well.
    if (!Tool_Tip->overlaps(Nose_Strip) && !near(Tool_Tip->position, Nose_Strip->position, STRIP_REACH)) return;
    Intersects_Sound();
    ToolCompleteParticle({405, 495}, 0.5f);
    strip->visible = false;
    Nose_Strip->run(double_pulse());
    after(0.9f, hint(Hint::TapStrip));
    unlock_after(1);
    Step_No = Stage::TapStrip;
}

void FaceSpa_View::steam() {
    Sprite* steamer = carry();
    // So big that it would touch the probe on its way there, it starts where the hint shows it.
    if (!near(Touch_Point, ON_THE_NOSE, STEAM_REACH)) return;
    steamer->position = {381, 348};
    Loop_Sound_Id = audio().loop("spa_steam.mp3");
    steamer->run(repeat(3, squash(), delay(0.3f)));
    // Runs beside the squashes above. The steamer is home after 3.5 + 0.5 = 4 s, which is when its
    // thumb appears.
    steamer->run(delay(3.5f), move_to(0.5f, Tool_Home), hide());
    Tool_Thumb[Selected_Tool]->run(delay(4), show(), slide_away());
    // The loop stops at the end of the fade, 2.5 s after the start.
    Steam_Smoke->run(delay(0.5f), fade_to(2, 255), stop_loop());
    for (int n = 1; n <= Water_Drop.COUNT; ++n) {
        // Lifts the drops over the layers that were added after them, such as the scrub.
        Water_Drop[n]->set_z(1);
        // stop_and_hide may have caught a drop on its way down, so it is put back at the top
        // before it trickles again.
        Water_Drop[n]->position = WATER_DROPS[n];
        Water_Drop[n]->run(trickle(n));
    }
    Step_No = Stage::PickTool;
    bring_next(Come::NextTool, 5.1f);
}

void FaceSpa_View::lay_cucumber() {
    Sprite* slice = Tool_Thumb[Selected_Tool];
    slice->position = Touch_Point;
    for (int eye = 1; eye <= Eye_Cucumber.COUNT; ++eye) {
        // Either slice fits either eye; FREE means that this eye has none yet.
        if (Eye_Cucumber[eye]->opacity != FREE || !slice->overlaps(Eye_Cucumber[eye])) continue;
        stop_and_hide(Arrow[eye]);
        Arrow[eye]->opacity = Eye_Cucumber[eye]->opacity = USED;
        Intersects_Sound();
        slice->visible = false;
        Eye_Cucumber[eye]->run(scale_to(0.2f, 1));
        ToolCompleteParticle(Eye_Cucumber[eye]->position, 0.5f);
        unlock_after(1.1f);
        Step_No = Stage::PickTool;
        // After the first slice the stage stays PickTool, so that the other can be fetched. The
        // second empties the count, which take_cucumber then uses afresh.
        if (++Cucumber_Count < 2) continue;
        Cucumber_Count = 0;
        Step_No = Stage::TakeCucumbers;
        after(1, [this] { Clock(); });
    }
}

// The rose bowl

// Over the middle of the paste, where the hint shows it: the powder, the rose and the rose water are so big
// that they touch the paste while they are still over the tray.
bool FaceSpa_View::reaches_bowl(Sprite* item) {
    // The item follows the finger in any case, so a result of false just means that the drag goes
    // on.
    item->position = Touch_Point;
    return near(Touch_Point, IN_THE_PASTE, PASTE_REACH);
}

// The new stage ends the drag at once, while the lock holds until ToolCome brings the next
// ingredient. next_after therefore has to cover the pouring and the way home.
void FaceSpa_View::empty_into_bowl(Sprite* item, Vec2 at, Action pour, float tilt, float next_after) {
    Intersects_Sound();
    item->run(land_at(at), std::move(pour), rotate_to(0.5f, tilt), move_to(0.5f, Tool_Home), slide_away());
    Step_No = Stage::PickRoseItem;
    bring_next(Come::RoseItem, next_after);
}

void FaceSpa_View::add_powder() {
    if (!reaches_bowl(Rose_Use[POWDER])) return;
    const Action pour = sequence(squash(), change_image("rose_powder_use_2_drusk.png"), start_loop("FlourPour.mp3"),
                                 delay(3), stop_loop(), change_image("rose_powder_use_1_drusk.png"),
                                 [this] { ToolCompleteParticle(IN_THE_BOWL, 0.5f); });
    empty_into_bowl(Rose_Use[POWDER], {276, 544}, pour, -40, 5.6f);
    // Grows beside the pouring, for the same 3 s.
    Bowl_Powder->after(0.5f, scale_to(3, 1));
}

void FaceSpa_View::add_rose() {
    if (!reaches_bowl(Rose_Thumb[ROSE])) return;
    empty_into_bowl(Rose_Thumb[ROSE], {493, 457}, sequence(delay(0.3f), change_image("use_plate_drusk.png")), 20, 3);
    Bowl_Rose->run(delay(0.9f), show(), double_pulse());
    Rose_Use[ROSE]->position = {513, 476};
    // The rose flies from 0.5 s to 1 s and Bowl_Rose shows at 0.9 s, so one takes over from the
    // other without a gap.
    Rose_Use[ROSE]->run(delay(0.5f), show(), move_to(0.5f, {380, 427}), hide());
}

void FaceSpa_View::add_rose_water() {
    if (!reaches_bowl(Rose_Use[ROSE_WATER])) return;
    empty_into_bowl(Rose_Use[ROSE_WATER], {516, 571}, delay(3), 30, 5.6f);
    Bowl_Rose_Water->after(0.5f, scale_to(3, 1));
    // Seen from 0.5 s to 3.5 s, just as long as the rose water rises in the bowl; the reward comes
    // as it ends.
    Pink_Particle->run(delay(0.5f), start_loop("liquid_pour.mp3"), show(), delay(3), stop_loop(), hide());
    ToolCompleteParticle(OVER_THE_BOWL, 3.5f, BIG_BURST);
}

void FaceSpa_View::stir() {
    // A finger at {600, 400} leaves the stick at {509, 476}.
    const Vec2 inside_the_bowl{keep_within(Touch_Point.x, 314, 509), keep_within(Touch_Point.y, 476, 493)};
    Sprite* stick = Rose_Use[STICK];
    Tool_Tip->position = Touch_Point + Vec2{0, -40};
    const bool stirring = Tool_Tip->overlaps(Bowl_Stir);
    // Once the stick has been in the paste, it can't be dragged out of the bowl.
    if (stirring) Tool_Tip->opacity = USED;
    stick->position = Tool_Tip->opacity == USED ? inside_the_bowl : Touch_Point;
    if (!stirring) return;

    play_rub({"morv_mix.mp3", 0.73f});
    // The mark makes the change from separate ingredients to the stirred paste happen once,
    // however often the stick is put down and taken up.
    if (Bowl_Stir->opacity == FREE) {
        Bowl_Stir->opacity = USED;
        Bowl_Powder->visible = Bowl_Rose->visible = Bowl_Rose_Water->visible = false;
        Bowl_Stir->run(show(), animate({"ani_2_drusk.png", "ani_3_drusk.png", "ani_4_drusk.png", "ani_5_drusk.png",
                                        "ani_6_drusk.png"},
                                       0.5f));
    }
    // The bar counts unseen here, as picking the stick does not show the panel. 99 / 0.6 makes it
    // about 165 moves in the paste.
    Progress_Bar->advance(0.6);
    if (Progress_Bar->percent() < FULL) return;
    finish_rubbing(OVER_THE_BOWL, BIG_BURST);
    put_away(stick, Rose_Thumb[STICK]);
    Rose_Popup->run(delay(1.7f), scale_to(0.5f, 0), sound("popup_close.mp3"));
    bring_next(Come::NextTool, 2.7f);
}

// Letting go too soon. Nothing that was done is undone.

void FaceSpa_View::touch_ended(const Touch& touch) {
    Touch_Point = touch.point;
    // A step that was finished has already moved on to a stage without a let_go, so lifting the
    // finger then sends nothing back.
    if (const StageRow* row = stage_row(); row && row->let_go) (this->*row->let_go)();
}

void FaceSpa_View::drop_hairband() { send_back(Hairband_Thumb, Stage::PickHairband, hint(Hint::Hairband)); }

void FaceSpa_View::drop_wet_towel() {
    send_back(Tool_Use[DUST_TOWEL], Stage::PickWetTowel, sequence(change_image(WET_TOWEL), hint(Hint::BowlToFace)));
}

// The hand stays in view at the side, ready to be tapped again.
void FaceSpa_View::drop_scrub_hand() { send_back(Tool_Use[SCRUB], Stage::PickScrubHand); }

void FaceSpa_View::drop_slice() { send_back(Tool_Thumb[Selected_Tool], Stage::PickTool); }

void FaceSpa_View::drop_powder() {
    Rose_Thumb[POWDER]->after(0.5f, show());
    send_back(Rose_Use[POWDER], Stage::PickRoseItem, sequence(hide(), hint(Hint::IntoBowl)));
}

void FaceSpa_View::drop_stick() {
    // Forgets that the stick was in the bowl; otherwise it would jump back in at the first move
    // after the next pick-up.
    Tool_Tip->opacity = FREE;
    send_back(Rose_Use[STICK], Stage::PickRoseItem);
}

// Back to its thumb on the tray, which shows its hint again.
void FaceSpa_View::return_tool() {
    // lather() and rinse() switch these on but not off again between bubbles, so an unfinished
    // step has to do it here.
    Bubble_Particle->visible = Shower_Particle->visible = false;
    const auto again = TOOLS[Selected_Tool].again;
    // The tool hides at its home and the thumb takes its place. delay(0) does nothing and fills in
    // where a tool has no second hint.
    send_back(Tool_Use[Selected_Tool], Stage::PickTool, sequence(hide(), again ? hint(*again) : delay(0)));
    Tool_Thumb[Selected_Tool]->after(0.5f, show());
}

// The stage changes at once, but the lock lasts until the item is home, so it can't be caught on
// the way. The bar is hidden and keeps its value, so the same work goes on from there.
void FaceSpa_View::send_back(Sprite* item, Stage waiting, Action on_arrival) {
    stop_rub();
    Progress_Panel->visible = false;
    audio().play("tool_back_to_place.mp3");
    item->run(
        go_home(Tool_Home), [this] { Touch_Lock = 0; }, std::move(on_arrival));
    Step_No = waiting;
}

}  // namespace salon
