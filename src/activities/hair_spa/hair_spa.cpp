/*
 * Runs a hair treatment in which the player picks up a tool, drags it to the hair or a bowl, and
 * either rubs until a bar is full or lets the tool finish by itself. Step_No drives it: a waiting
 * stage leads to one with a tool in hand, which has a row in USES, and further tables say what
 * rubbing, pouring or a second trip does there. touch_began makes the pick, touch_moved carries
 * the tool and finds contact through unseen probe sprites, and touch_ended steps back if the work
 * isn't done. Chained actions then put tools away and bring others, while Touch_Lock holds off
 * input.
 */
#include "activities/hair_spa/hair_spa.h"

namespace salon {
namespace {

using Hair = Hair_Spa;
using Stage = Hair::Stage;
using Piece = Sprite* Hair::*;

// By their numbers in TOOLS. The massage hand comes and goes in its own way, and has none.
enum Tool {
    // The hand is 0, so the tools from SHAMPOO at 1 to SERUM at 16 line up with the sixteen rows
    // of TOOLS, whose first row is number 1. A new tool needs its name and its row at the same
    // place in both lists.
    HAND,
    SHAMPOO,
    SHOWER_1,
    CONDITIONER,
    SHOWER_2,
    TOWEL_1,
    COMB,
    BOWL,
    SPOON,
    LIQUID,
    MIXER,
    BRUSH,
    STEAMER,
    SHOWER_3,
    TOWEL_2,
    DRYER,
    SERUM,
};

}  // namespace

// A stage with a tool in hand.
struct Hair_Spa::Use {
    Stage stage;
    Tool tool;
    Piece target;
    const char *in_hand = nullptr, *put_down = nullptr;  // null keeps the picture that it has
    Vec2 tip{};
    float tip_scale = 2;
    Particles* Hair::*spray = nullptr;  // comes out at the tip
    // Started by pick_up only after it has found a spray, so a row with a loop needs a spray as
    // well.
    const char* loop = nullptr;

    // The others are done as soon as the tip reaches the target.
    bool is_rub() const { return target != &Hair::Drop_Sensor; }
    // The quarter turn is made at the pick. It is undone by stand_spoon_up when the tool lands, or
    // by touch_ended when it is dropped.
    bool is_turned() const { return stage == Stage::DipSpoon || stage == Stage::DipMixer; }
};

// A stage that fills the bar, fading some layers out and others in.
struct Hair_Spa::Rub {
    Stage stage;
    std::optional<RubClip> clip;
    // Places that a row leaves out become null member pointers, which the loops over these arrays
    // skip.
    std::array<Piece, 3> falling, rising;
    // Empty for the last rub, where finish_rubbing ends the activity instead of bringing a tool.
    std::optional<Tool> next;
    // Where Drop_Sensor goes for the next stage that works by reaching. Rubs have sensors of their
    // own, so a row that is followed by a rub can leave the default.
    Vec2 next_target{249.269f, 350.873f};
};

namespace {

// The hint glides from `grip` on the tool to `to`, which is measured from `on` if there is one. Where it
// ends, the tool does its work, and not before it is nearly there.
struct ToolRow {
    // Pieces are pointers to members and not to sprites, so these tables can be constants that
    // exist before any scene does. `this->*` finds the scene's own sprite when a row is used.
    Piece sprite;
    Vec2 grip, to{};
    Piece on = nullptr;
};

// A bottle that empties itself, drop by drop, once it has been brought near.
struct Pour {
    Stage stage;
    // Where the bottle lands. The drop doesn't follow it but falls from the place it was built at,
    // so moving one means moving the other.
    Vec2 from;
    const char* pouring;
    Piece drop, product;
    Tool next = HAND;
    float fall = 140;
};

// A tool that has been dipped has a second way to go.
struct Onward {
    Stage stage;
    Vec2 from, to;
};

constexpr auto SHAMPOO_THUMB = "shampoo_thumbvemra_1.png", CONDITIONER_THUMB = "conditioner_thumbvemra_1.png",
               SERUM_THUMB = "serum_thumbvemra_1.png", LIQUID_THUMB = "liquid_thumbvemra_1.png",
               SHOWER_THUMB = "shower_thumbvemra.png", TOWEL_THUMB = "towel_thumbvemra.png",
               COMB_THUMB = "comb_thumbvemra.png", DRYER_THUMB = "dryer_thumbvemra.png";
constexpr auto SHOWER_USE = "shower_usevemra.png", TOWEL_USE = "towel_usevemra.png", COMB_USE = "comb_use_1vemra.png",
               BRUSH_USE = "brush_use_1vemra.png";
constexpr auto FLAT_SPOON = "bowl_backvemra_15.png", UPRIGHT_SPOON = "mixing_spoonvemra.png";
constexpr auto WATER = "Effect_water.mp3", SWOOSH = "MacroTool_Come.mp3", POP = "open_the_popup.mp3",
               SQUELCH = "DT_Cream.mp3";
constexpr auto STARS = "Gen_Par.plist";

constexpr Vec2 GRIP{30, 45}, HANDLE{30, 0}, ON_THE_HAIR{528.000732f, 684.168945f};
constexpr Piece REACH = &Hair::Drop_Sensor, RUB = &Hair::Rub_Sensor, STIR = &Hair::Mix_Sensor;
constexpr RubClip CREAM_CLIP{SQUELCH, 0.6f}, TOWEL_CLIP{"towel.mp3", 0.63f}, MIX_CLIP{"Tolvi_mix.mp3", 0.73f};

// clang-format off
constexpr Numbered<ToolRow, 16> TOOLS{{{
    {&Hair::Shampoo_Tool,     GRIP,      GRIP, &Hair::Shampoo_On_Hair_1},
    {&Hair::Shower_Tool_1,    GRIP,      ON_THE_HAIR},
    {&Hair::Conditioner_Tool, GRIP,      GRIP, &Hair::Conditioner_On_Hair_1},
    {&Hair::Shower_Tool_2,    GRIP,      ON_THE_HAIR},
    {&Hair::Towel_Tool_1,     GRIP,      ON_THE_HAIR},
    {&Hair::Comb_Tool,        GRIP,      ON_THE_HAIR},
    {&Hair::Bowl_Thumb,       {30, 90}},
    {&Hair::Spa_Cream_2,      HANDLE,    {245, 500}},
    {&Hair::Liquid_Tool,      GRIP,      {540.457f, 507.057f}},
    {&Hair::Mixer_Tool,       HANDLE,    {530.71f, 511.156f}},
    {&Hair::Brush_Tool,       GRIP,      {496.509f, 278.955f}},
    {&Hair::Steam_Tool,       GRIP,      {471.66f, 855.144f}},
    {&Hair::Shower_Tool_3,    GRIP,      ON_THE_HAIR},
    {&Hair::Towel_Tool_2,     GRIP,      ON_THE_HAIR},
    {&Hair::Dryer_Tool,       GRIP,      {468, 440}},
    {&Hair::Serum_Tool,       GRIP,      GRIP, &Hair::Serum_On_Hair_1},
}}};

// A row here is the sign that a tool is in hand: touch_moved and touch_ended do nothing in a stage
// without one, and wanted looks one stage ahead to find the tool to offer. So a row's stage has to
// come directly after its waiting stage. A rub also needs a row in RUBS and a pour one in POURS,
// as those lookups count on finding it.
constexpr Hair::Use USES[] = {
    // stage                  tool         target in hand                       put down                tip
    {Stage::PourShampoo,      SHAMPOO,     REACH, "shampoo_use_1vemra.png",     SHAMPOO_THUMB},
    {Stage::RubShampoo,       HAND,        RUB},
    {Stage::RinseShampoo,     SHOWER_1,    RUB,   SHOWER_USE,                   SHOWER_THUMB,           {0, 60}, 2, &Hair::Shower_Particle_1, WATER},
    {Stage::PourConditioner,  CONDITIONER, REACH, "conditioner_use_1vemra.png", CONDITIONER_THUMB},
    {Stage::RubConditioner,   HAND,        RUB},
    {Stage::RinseConditioner, SHOWER_2,    RUB,   SHOWER_USE,                   SHOWER_THUMB,           {0, 60}, 2, &Hair::Shower_Particle_2, WATER},
    {Stage::FirstTowel,       TOWEL_1,     RUB,   TOWEL_USE,                    TOWEL_THUMB},
    {Stage::Comb,             COMB,        RUB,   COMB_USE,                     COMB_THUMB},
    {Stage::DipSpoon,         SPOON,       REACH, nullptr,                      nullptr,                {0, -75}, 1},
    {Stage::EmptySpoon,       SPOON,       REACH, "spoon_use_1vemmmra.png",     UPRIGHT_SPOON},
    {Stage::PourLiquid,       LIQUID,      REACH, "liquid_usevemra.png",        LIQUID_THUMB},
    {Stage::DipMixer,         MIXER,       REACH},
    {Stage::Mix,              MIXER,       STIR,  nullptr,                      nullptr,                {0, -50}, 3},
    {Stage::DipBrush,         BRUSH,       REACH, BRUSH_USE,                    "brush_thumbvemra.png", {0, -50}, 1},
    {Stage::Paint,            BRUSH,       RUB,   "brush_use_2vemra.png",       BRUSH_USE,              {-45, 45}, 3},
    {Stage::RubCream,         HAND,        RUB},
    {Stage::PlaceSteamer,     STEAMER,     REACH},
    {Stage::RinseCream,       SHOWER_3,    RUB,   SHOWER_USE,                   SHOWER_THUMB,           {0, 60}, 2, &Hair::Shower_Particle_3, WATER},
    {Stage::SecondTowel,      TOWEL_2,     RUB,   TOWEL_USE,                    TOWEL_THUMB},
    {Stage::BlowDry,          DRYER,       RUB,   "dryer_usevemra.png",         DRYER_THUMB,            {-7, 200}, 2, &Hair::Dryer_Particle, "dryer.mp3"},
    {Stage::PourSerum,        SERUM,       REACH, "serum_usevemra.png",         SERUM_THUMB},
    {Stage::RubSerum,         HAND,        RUB},
};

// What one job puts on, a later one often takes off, so the rows depend on each other:
// Shampoo_On_Hair_2 rises under RubShampoo and falls under RinseShampoo. The order of the rows has
// no effect, since they are found by stage.
constexpr Hair::Rub RUBS[] = {
    // stage                  clip        falling                                                       rising                                                        next
    {Stage::RubShampoo,       CREAM_CLIP, {&Hair::Shampoo_On_Hair_1, &Hair::Dirt_Hair},                 {&Hair::Shampoo_On_Hair_2},                                   SHOWER_1},
    {Stage::RinseShampoo,     {},         {&Hair::Shampoo_On_Hair_2},                                   {&Hair::Wet_Hair_A1, &Hair::Wet_Hair_A2},                     CONDITIONER, {466.800842f, 745.464661f}},
    {Stage::RubConditioner,   CREAM_CLIP, {&Hair::Conditioner_On_Hair_1},                               {&Hair::Conditioner_On_Hair_2},                               SHOWER_2},
    {Stage::RinseConditioner, {},         {&Hair::Conditioner_On_Hair_2},                               {&Hair::Wet_Hair_B1, &Hair::Wet_Hair_B2},                     TOWEL_1},
    {Stage::FirstTowel,       TOWEL_CLIP, {&Hair::Wet_Hair_B1, &Hair::Wet_Hair_B2},                     {},                                                           COMB},
    {Stage::Comb,             TOWEL_CLIP, {},                                                           {&Hair::Comb_Hair},                                           BOWL,        {245, 425}},
    {Stage::Mix,              MIX_CLIP,   {&Hair::Popup_Bowl_Liquid},                                   {},                                                           BRUSH,       {470.188f, 229.603f}},
    {Stage::Paint,            CREAM_CLIP, {},                                                           {&Hair::Hair_Cream_2},                                        HAND,        {350.208862f, 472.084015f}},
    {Stage::RubCream,         CREAM_CLIP, {&Hair::Hair_Cream_2},                                        {&Hair::Hair_Cream_1},                                        STEAMER,     {477.959f, 861.653f}},
    {Stage::RinseCream,       {},         {},                                                           {&Hair::Wet_Hair_C1, &Hair::Wet_Hair_C2, &Hair::Rinse_Gleam}, TOWEL_2},
    {Stage::SecondTowel,      TOWEL_CLIP, {&Hair::Wet_Hair_C1, &Hair::Wet_Hair_C2, &Hair::Rinse_Gleam}, {},                                                           DRYER},
    {Stage::BlowDry,          {},         {},                                                           {&Hair::Dry_Hair},                                            SERUM,       {463.200867f, 745.464661f}},
    {Stage::RubSerum,         CREAM_CLIP, {&Hair::Dry_Hair, &Hair::Serum_On_Hair_1},                    {&Hair::Serum_On_Hair_2},                                     {}},
};

// The fall has to end on the product. The shampoo drop starts at a height of 887.602 and falls 140
// to 747.602, near the crown at 740.356. The liquid drop starts at 576.973 and falls 132.593 to
// 444.38, near the liquid at 429.304.
constexpr Pour POURS[] = {
    {Stage::PourShampoo,     {567.491f, 848.616f}, "shampoo_use_2vemra.png",     &Hair::Shampoo_Drop,     &Hair::Shampoo_On_Hair_1},
    {Stage::PourConditioner, {567.491f, 848.616f}, "conditioner_use_2vemra.png", &Hair::Conditioner_Drop, &Hair::Conditioner_On_Hair_1},
    {Stage::PourLiquid,      {582.397f, 711.432f}, nullptr,                      &Hair::Liquid_Drop,      &Hair::Popup_Bowl_Liquid, MIXER, 132.593f},
    {Stage::PourSerum,       {550.869f, 843.611f}, nullptr,                      &Hair::Serum_Drop,       &Hair::Serum_On_Hair_1},
};

// Filed under the in-hand stage of the second trip. While the tool waits for that trip,
// await_second_pick looks one stage ahead to find the row; touch_ended looks it up directly, and
// takes it to mean that the usual hint for the tool no longer fits.
constexpr Onward ONWARD_HINTS[] = {
    {Stage::EmptySpoon, {245.686f, 419.393f}, {531.471f, 454.084f}},
    {Stage::Mix,        {468.392f, 502.658f}, {568.392f, 502.658f}},
    {Stage::Paint,      {526.121f, 318.437f}, {603.09f, 736.287f}},
};
// clang-format on

constexpr Vec2 CROWN{457.485f, 740.356f}, WHOLE_HAIR{465.01f, 540.091f}, STEAMER_ON{460.825f, 803.058f};
constexpr Vec2 LEFTWARD{-OFFSTAGE, 0}, RIGHTWARD{OFFSTAGE, 0}, UPWARD{0, OFFSTAGE};
// Two corners, so that a probe and a target that have both been put away never meet.
constexpr Vec2 FAR_ABOVE{2000, 2000}, FAR_BELOW{-2000, -2000};

constexpr Rubbing COUNT_DOWN{-1, 10};
// From an empty bar, 237 counted rubs give 96.73 and the 238th gives 97.14, which passes FULL.
// Layers change by one step of opacity per count, so in that time one falls from 255 to 17 or
// rises from 0 to 238. A smaller step that needed more than 255 counts would push them past the
// ends of their range.
constexpr double BAR_STEP = 0.408163265306122;
constexpr float FULL = 97;
constexpr float TURNED = -90;
// Other timers include this second, among them the 7.2 in pour and the 1.2 in await_second_pick,
// and have to change with it.
constexpr float LANDING = 1;  // seconds for a tool to land where it works
constexpr int NOT_STARTED = 1000;

// Stages are reached by arithmetic, so the numbering of Stage is part of the logic: inserting or
// renumbering one changes what follows what. Steps may be negative, as when a tool is dropped.
constexpr Stage operator+(Stage stage, int steps) { return static_cast<Stage>(static_cast<int>(stage) + steps); }

// Null for a stage without a row is an answer in its own right: with USES, it means that no tool
// is in hand.
template <class Row, std::size_t N>
const Row* row_of(const Row (&table)[N], Stage stage) {
    const Row* row = std::ranges::find(table, stage, &Row::stage);
    return row == std::end(table) ? nullptr : row;
}

// Guards the lookups in TOOLS, where HAND has no row.
bool is_numbered(int tool) { return tool >= SHAMPOO && tool <= SERUM; }

void slide(std::initializer_list<Sprite*> sprites, Vec2 by) {
    for (Sprite* sprite : sprites) sprite->run(slide_by(by));
}

Action swoosh_by(Vec2 by) { return together(sound(SWOOSH), slide_by(by)); }

Action hop_to_scale(float scale) { return together(hop(1), scale_to(1, scale)); }

// A null picture becomes a wait of no length, so the call can stand in a sequence whether or not
// the row names a picture.
Action look_like(const char* image) { return image ? change_image(image) : delay(0); }

// Takes effect at once when the sequence gets to it, on whichever node is running the action. That
// is why it wraps a function of the node and doesn't capture a sprite.
Action tilt(float degrees) {
    return Action(std::function([degrees](Node& node) { node.rotation = degrees; }));
}

Action stand_spoon_up() { return sequence(change_image(UPRIGHT_SPOON), tilt(0)); }

}  // namespace

// Building

Hair_Spa::Hair_Spa() : PanelSpa(NAME, Coin_Hair_Spa, 20, {500, 0}, 10) {
    bar_->MoreGame_Btn->position = {670, 965};
    build_girl();
    add_hand("Leg_hand_pointer.png", {0.5f, 0.9f});
    build_tools();
    build_bowl_popup();
    Massage_Hand = add_sprite("massage_hand_rightvemra.png", {1456.000793f, 700.394287f});
    add_progress("progressbar_backvemra.png", {-455, 512}, {.z = 10}, "progressbar_frontvemra.png",
                 Vec2{42.001045f, 223.549469f});
    Clock_Layer = add<ClockPopup>(0, "PV_clock_back.png");
    Clock_Layer->add_usual_parts();
    build_probes();
    // Set before the first tool sets off, so that nothing can be picked up until it is in place.
    // touch_began lets only 0 through, so any other value would lock as well.
    Touch_Lock = NOT_STARTED;
    ToolCome(SHAMPOO);
}

void Hair_Spa::build_girl() {
    constexpr Vec2 LATHER{473.843f, 584.216f}, CREAM{519.60083f, 534.535217f};
    // Fills the caller's two pointers, as the same pair is needed after each of three rinses. They
    // can't share one pair: settle_layers moves a layer far away once it has been rubbed off.
    const auto add_wet_hair = [this](Sprite*& first, Sprite*& second) {
        first = add_sprite("wet_hairvemra_1.png", {476.042f, 536.319f}, CLEAR);
        second = add_sprite("wet_hairvemra_2.png", {479.081f, 579.571f}, CLEAR);
    };
    Praise_Gate = Background = add_sprite("bgvemra.png", CENTRE);
    Girl_Layer = {add_sprite("girlvemra_1.png", {135.627f, 736.266f}),
                  add_sprite("girlvemra_2.png", {138.619f, 732.138f}, HIDDEN),
                  add_sprite("girlvemra_3.png", {136.754f, 644.53f})};
    // A cycle of two and a half seconds: hidden for two, then shown for half a second.
    Girl_Layer[1]->run(forever(delay(2), show(), delay(0.5f), hide()));
    Girl_Big_1 = add_sprite("girl_bigvemra_1.png", {450.478f, 518.293f});
    Girl_Big_2 = add_sprite("girl_bigvemra_2.png", WHOLE_HAIR);
    Dirt_Hair = add_sprite("dirtvemra.png", WHOLE_HAIR);
    // This and the other layers that start clear are brought in through their opacity, by a fade
    // or one step per counted rub. They have to start at the bottom of the range for that to look
    // gradual.
    Shampoo_On_Hair_1 = add_sprite("shampoo_on_hair_1vemra.png", CROWN, CLEAR);
    Shampoo_On_Hair_2 = add_sprite("shampoo_on_hair_2vemra.png", LATHER, CLEAR);
    add_wet_hair(Wet_Hair_A1, Wet_Hair_A2);
    Conditioner_On_Hair_1 = add_sprite("conditioner_onhair_1vemra.png", CROWN, CLEAR);
    Conditioner_On_Hair_2 = add_sprite("conditioner_onhair_2vemra.png", LATHER, CLEAR);
    add_wet_hair(Wet_Hair_B1, Wet_Hair_B2);
    Comb_Hair = add_sprite("comb_hairvemra.png", WHOLE_HAIR, CLEAR);
    Hair_Cream_1 = add_sprite("hair_creamvemra_1.png", CREAM, CLEAR);
    Hair_Cream_2 = add_sprite("hair_creamvemra_2.png", CREAM, CLEAR);
    Steamed_Hair = add_sprite("hair_steamedvemra.png", WHOLE_HAIR, CLEAR);
    add_wet_hair(Wet_Hair_C1, Wet_Hair_C2);
    Rinse_Gleam = add_sprite("wet_gleamvemra.png", WHOLE_HAIR, CLEAR);
    Dry_Hair = add_sprite("dry_hairvemra.png", {466.800842f, 555.267578f}, CLEAR);
    Serum_On_Hair_1 = add_sprite("serum_on_hairvemra_1.png", CROWN, CLEAR);
    Serum_On_Hair_2 = add_sprite("serum_on_hairvemra_2.png", WHOLE_HAIR, CLEAR);
    Table_Front = add_sprite("table_frontvemra.png", {384, 113.831f});
}

void Hair_Spa::build_tools() {
    // Waiting places lie outside the frame, one OFFSTAGE away from where the thing is used,
    // because ToolCome moves everything by that fixed distance. To shift a tool on the table,
    // shift its waiting place by the same amount.
    constexpr Vec2 BOTTLE_WAITS{-902.217f, 199.058f}, TOWEL_WAITS{-861.744f, 119.933f}, BOWL_WAITS{1470.848f, 152.045f};
    constexpr Vec2 DROP_FORMS{459.671f, 887.602f};
    // The spray's starting place hardly matters: carry moves it to the tool's tip while in use,
    // and stop_spray takes it back to the spot that pick_up noted.
    const auto add_shower = [this](Particles*& water, Sprite*& shower) {
        water = add_spray(this, "spa_shower_Quolt.plist", {150.000977f, 203.718491f});
        shower = add_sprite(SHOWER_THUMB, {-849.351f, 126.862f});
    };
    Shampoo_Tool = add_sprite(SHAMPOO_THUMB, BOTTLE_WAITS);
    Shampoo_Drop = add_sprite("shampoo_thumbvemra_2.png", DROP_FORMS, HIDDEN);
    add_shower(Shower_Particle_1, Shower_Tool_1);
    Conditioner_Tool = add_sprite(CONDITIONER_THUMB, BOTTLE_WAITS);
    Conditioner_Drop = add_sprite("conditioner_thumbvemra_2.png", {449.671f, 877.602f}, HIDDEN);
    add_shower(Shower_Particle_2, Shower_Tool_2);
    Towel_Tool_1 = add_sprite(TOWEL_THUMB, TOWEL_WAITS);
    Comb_Tool = add_sprite(COMB_THUMB, {-856.747f, 116.601f});
    Bowl_Thumb = add_sprite("bowl_backvemra_1.png", BOWL_WAITS);
    // Doesn't slide in with the other two bowl parts. It stands unseen in its final place until
    // close_bowl shows it after the mixing.
    Table_Bowl = add_sprite("bowl_backvemra_2.png", {470.848f, 228.067f}, HIDDEN);
    Bowl_Back_3 = add_sprite("bowl_backvemra_3.png", BOWL_WAITS);
    Brush_Tool = add_sprite("bowl_backvemra_4.png", {-833.241f, 117.712f});
    Steam_Particle = add_spray(this, "SteamSpa_Quolt.plist", {468.000824f, 729.23938f});
    Steam_Tool = add_sprite("steam_thumbvemra.png", {-831.029f, 160.562f});
    add_shower(Shower_Particle_3, Shower_Tool_3);
    Towel_Tool_2 = add_sprite(TOWEL_THUMB, TOWEL_WAITS);
    Dryer_Particle = add_spray(this, "dryer_quolt.plist", {171.600952f, 321.802887f});
    Dryer_Tool = add_sprite(DRYER_THUMB, {-821.529f, 123.88f});
    Serum_Tool = add_sprite(SERUM_THUMB, BOTTLE_WAITS);
    Serum_Drop = add_sprite("serum_thumbvemra_2.png", DROP_FORMS, HIDDEN);
}

// The bowl and its things slide in over the popup; they aren't part of it.
void Hair_Spa::build_bowl_popup() {
    constexpr Vec2 BOWL_WAITS{1505.181f, 350.684f};
    Popup_Dim = add_sprite("black_bgvemra.png", CENTRE, CLEAR);  // fades in over the whole frame as the popup grows
    // At scale 0 there is nothing to see until open_bowl makes it grow.
    Popup_Layer = add_layer({}, {.scale = 0});
    Popup_Panel = Popup_Layer->add_sprite("popupvemra.png", CENTRE);
    Popup_Bowl_Back = add_sprite("bowl_backvemra_11.png", BOWL_WAITS);
    // The cream and the liquid don't slide in with the bowl. They wait in place, clear, and appear
    // when the spoon and the bottle are emptied. From then on they have to leave together with the
    // bowl, as ToolOut sees to for the mixer.
    Popup_Bowl_Cream = add_sprite("bowl_backvemra_12.png", {505.182f, 426.706f}, CLEAR);
    Popup_Bowl_Liquid = add_sprite("bowl_backvemra_13.png", {505.04f, 429.304f}, CLEAR);
    Popup_Bowl_Front = add_sprite("bowl_backvemra_14.png", BOWL_WAITS);
    Spa_Cream_1 = add_sprite("spa_creamvemra_1.png", {-749.862f, 377.66f});
    Spa_Cream_2 = add_sprite("spa_creamvemra_2.png", {-749.862f, 274.662f});
    Spa_Cream_3 = add_sprite("spa_creamvemra_3.png", {504.171f, 557.705f}, HIDDEN);
    Liquid_Tool = add_sprite(LIQUID_THUMB, {-783.781f, 384.855f});
    Liquid_Drop = add_sprite("liquid_thumbvemra_2.png", {512.865f, 576.973f}, HIDDEN);
    Mixer_Tool = add_sprite(FLAT_SPOON, {-758.369f, 341.951f});
}

void Hair_Spa::build_probes() {
    constexpr auto PROBE = "CloseNormal.png";
    // These are never shown; they are shapes for overlap tests, and their scale sets how generous
    // a test is. Tool_Tip goes with the tool, and the three sensors are what it has to meet.
    Tool_Tip = add_sprite(PROBE, {516.873291f, 96.000198f}, {.z = 30, .scale = {3, 6}, .visible = false});
    Rub_Sensor = add_sprite(PROBE, CROWN, {.z = 30, .scale = {3, 7}, .visible = false});
    Mix_Sensor = add_sprite(PROBE, {512.400757f, 427.267639f}, {.z = 30, .scale = {4, 3}, .visible = false});
    Drop_Sensor = add_sprite(PROBE, CROWN, {.scale = 2, .visible = false});
    Sound_Gate = add_sprite(PROBE, PARKED, {.z = 100, .anchor = {0.5f, 0.9f}});
}

// Arrivals and departures

Sprite* Hair_Spa::sprite_of(int tool) const { return tool == HAND ? Massage_Hand : this->*TOOLS[tool].sprite; }

// Sends the tool in, then shows its hint after a second and calls touchmanage 0.2 seconds later.
// The hint has to wait, because OneWayHand starts the glide from wherever the tool is at that
// moment.
void Hair_Spa::ToolCome(int tool) {
    HideOneWayHand();
    audio().play(SWOOSH);
    if (!is_numbered(tool)) return;
    if (tool == BOWL) slide({Bowl_Thumb, Bowl_Back_3}, LEFTWARD);
    else slide({sprite_of(tool)}, RIGHTWARD);
    // The spoon is the first tool used over the popup, so the bowl's back and front come with it.
    // They stay until the mixer leaves, while Spa_Cream_1 goes out with the spoon.
    if (tool == SPOON) {
        slide({Spa_Cream_1}, RIGHTWARD);
        slide({Popup_Bowl_Back, Popup_Bowl_Front}, LEFTWARD);
    }
    const auto hint = [this, tool] { OneWayHand(tool); };
    Background->run(delay(1), hint, delay(0.2f), [this] { touchmanage(); });
}

// The bowl stays until the brush takes it along, and the steamer leaves upward.
void Hair_Spa::ToolOut(int tool) {
    audio().play(SWOOSH);
    if (!is_numbered(tool) || tool == BOWL || tool == STEAMER) return;
    if (tool == BRUSH) return slide({Bowl_Thumb, Table_Bowl, Bowl_Back_3, Brush_Tool}, RIGHTWARD);
    // The same distance as on the way in, so a tool that is back at its place on the table ends up
    // where it first waited.
    slide({sprite_of(tool)}, LEFTWARD);
    if (tool == SPOON) slide({Spa_Cream_1, Spa_Cream_3}, LEFTWARD);
    if (tool == MIXER) slide({Popup_Bowl_Back, Popup_Bowl_Cream, Popup_Bowl_Liquid, Popup_Bowl_Front}, RIGHTWARD);
}

// Like a tool, the hand frees touches once it is there.
void Hair_Spa::RubHand_Come() {
    // The hand's opacity doubles as a flag for whether it is in. Without this test, a second call
    // would slide it on by another OFFSTAGE and leave it out of reach.
    if (Massage_Hand->opacity != FREE) return;
    Massage_Hand->opacity = USED;
    Massage_Hand->run(swoosh_by(LEFTWARD), [this] {
        RubHand_Indicator();
        unlock_after(0.2f);
    });
}

void Hair_Spa::RubHand_Go() {
    if (Massage_Hand->opacity != USED) return;
    Massage_Hand->opacity = FREE;
    Massage_Hand->run(swoosh_by(RIGHTWARD));
}

// Wraps the call so that it happens when a sequence gets to it. Calling ToolCome directly in the
// argument list would bring the tool while the sequence is still being put together.
Action Hair_Spa::bring(int tool) {
    return [this, tool] { tool == HAND ? RubHand_Come() : ToolCome(tool); };
}

Action Hair_Spa::dismiss(int tool) {
    return [this, tool] { tool == HAND ? RubHand_Go() : ToolOut(tool); };
}

Action Hair_Spa::aim_at(Vec2 target, float target_scale) {
    return [this, target, target_scale] {
        Drop_Sensor->position = target;
        Drop_Sensor->scale = target_scale;
    };
}

// Hints

void Hair_Spa::OneWayHandMove(Vec2 from, Vec2 to, int angle, float wait, float hand_scale, int times) {
    glide_hint(Hand_Pointer, from, to, static_cast<float>(angle), wait, hand_scale, times);
}

void Hair_Spa::HandTapEffect(Vec2 at, float wait, float hand_scale, int times, int angle) {
    tap_hint(Hand_Pointer, at, static_cast<float>(angle), wait, hand_scale, times);
}

void Hair_Spa::OneWayHand(int tool) {
    HideOneWayHand();
    if (!is_numbered(tool)) return;
    const auto& [sprite, grip, to, on] = TOOLS[tool];
    // For the shampoo, the end point is the layer on the crown at (457.485, 740.356) plus the grip
    // (30, 45), so the hint ends at (487.485, 785.356). With no layer named, the row's point is
    // taken as it stands.
    const Vec2 from = (this->*sprite)->position + grip;
    if (tool == BOWL) HandTapEffect(from, 0);
    else OneWayHandMove(from, on ? (this->*on)->position + to : to);
}

void Hair_Spa::RubHand_Indicator() { OneWayHandMove({537.60083f, 757.182983f}, {537.60083f, 448.901459f}); }

// The gauge, the clock and the rewards

void Hair_Spa::ProgressPanel_Come(float wait) {
    // After a rub is broken off the panel is still in, so picking the tool up again returns here
    // and the count goes on from where it was. Otherwise the sensor is fetched back from the far
    // corner where finish_rubbing left it, and refilled.
    if (panel_is_in()) return;
    Rub_Sensor->position = {475.200836f, 632.788696f};
    Rub_Sensor->opacity = 255;
    slide_panel_in(wait);
}

void Hair_Spa::Clock() {
    // The hair has finished changing after 5 seconds, the steam stops and the tap hint shows at
    // 7.5, and touches are freed at 7.7. A change here has to keep that last timer behind the
    // others.
    constexpr float STEAMING = 7.5f;
    Clock_Layer->let_an_hour_pass();
    if (Step_No != Stage::SteamerComesDown) return;
    lock_and_step(1);
    // As the hands go round, the steam works the mask in.
    Steamed_Hair->after(1, fade_to(4, 255));
    Background->after(STEAMING, [this] { Steam_Particle->visible = false; });
    HandTapEffect({494.757f, 886.849f}, STEAMING);
    unlock_after(7.7f);
}

Action Hair_Spa::sparkle(Vec2 at) {
    return [this, at] { ToolCompleteParticle(at, 1, 0.1f, "ToolEndParticle_5.plist"); };
}

void Hair_Spa::ViewEndParticle() {
    View_Particle = add_particles("paperparticle2.plist", {CENTRE.x, CANVAS.y}, {.z = 100});
    // The button for going on gets its place only now, when the last rub is done.
    bar_->Next_Btn->position = {290, 965};
    audio().play("cheer.mp3");
}

// Taps and picks

// Every change of stage locks touches afresh, until whatever frees them next: the unlock that follows the
// spoon comes late, when the next tool may be in hand already.
void Hair_Spa::lock_and_step(int steps) {
    Step_No = Step_No + steps;
    Touch_Lock = 1;
}

Sprite* Hair_Spa::wanted() const {
    if (Step_No == Stage::TapBowl) return Bowl_Thumb;
    if (Step_No == Stage::TapSteamer) return Steam_Tool;
    // The tool on offer belongs to the stage ahead, because picking it up is what leads there.
    // Null means that there is nothing to pick up.
    const Use* use = row_of(USES, Step_No + 1);
    return use ? sprite_of(use->tool) : nullptr;
}

void Hair_Spa::touch_began(const Touch& touch) {
    const Sprite* tool = wanted();
    if (Touch_Lock != 0 || !tool || !tool->contains(touch.point)) return;
    // The step comes before the lookup, since the row belongs to the stage being entered. The two
    // stages that need only a tap lead to stages without a row, and there the sprite tells which
    // of them it was.
    lock_and_step(1);
    Tap_Sound();
    if (const Use* use = row_of(USES, Step_No)) pick_up(*use);
    else if (tool == Bowl_Thumb) open_bowl();
    else lift_steamer();
}

void Hair_Spa::pick_up(const Use& use) {
    Sprite* tool = sprite_of(use.tool);
    // Noted afresh at each pick, so it is the tray on a first trip and the place of the dip on a
    // second. The tool has to be at rest by now: picked up while still sliding, it would later be
    // sent back to a point along the way.
    Tool_Home = tool->position;
    if (use.in_hand) tool->set_image(use.in_hand);
    if (use.is_turned()) tool->rotation = TURNED;
    if (use.is_rub()) ProgressPanel_Come(0);
    if (!use.spray) return;
    Loop_Sound_Id = audio().loop(use.loop);
    (this->*use.spray)->visible = true;
    Particle_Home = (this->*use.spray)->position;
}

void Hair_Spa::open_bowl() {
    audio().play(POP);
    Popup_Dim->run(fade_to(1, 255));
    // The spoon is sent for only when the popup has grown, because the bowl and the tools slide in
    // over it.
    Popup_Layer->run(hop_to_scale(1), bring(SPOON));
}

void Hair_Spa::lift_steamer() {
    audio().play(POP);
    Steam_Tool->run(swoosh_by(UPWARD), bring(SHOWER_3));
    ToolCompleteParticle(STEAMER_ON, 1, 1, STARS);
}

// Carrying a tool

void Hair_Spa::touch_moved(const Touch& touch) {
    const Use* use = row_of(USES, Step_No);
    if (!use) return;
    // Carrying comes first because it puts the probe at the tool's tip; the overlap test would
    // otherwise judge the place of the previous move.
    carry(*use, touch.point);
    if (!Tool_Tip->overlaps(this->*use->target)) return;
    if (use->is_rub()) rub_with(*use);
    else arrive(*use);
}

void Hair_Spa::carry(const Use& use, Vec2 to) {
    // One probe serves all tools, so its place and size are set from the row on each move. With a
    // shower held at (400, 500), the tip (0, 60) puts the probe and the water at (400, 560).
    sprite_of(use.tool)->position = to;
    Tool_Tip->position = to + use.tip;
    Tool_Tip->scale = use.tip_scale;
    if (use.spray) (this->*use.spray)->position = Tool_Tip->position;
    if (use.stage == Stage::Mix) keep_mixer_in_bowl();
}

// Against a side of the bowl, the probe is at the mixer's middle instead of its tip.
void Hair_Spa::keep_mixer_in_bowl() const {
    Vec2& at = Mixer_Tool->position;
    // A finger at (600, 600) leaves the mixer at (563, 517). The height is handled first and puts
    // the probe at 467, then the side moves it to (563, 517). Between the limits nothing is
    // changed, and the probe keeps the place that carry gave it.
    if (const double y = at.y; y <= 489.97 || y >= 517.133) {
        at.y = std::clamp(at.y, 490.f, 517.f);
        Tool_Tip->position.y = at.y - 50;
    }
    if (const double x = at.x; x <= 446.22 || x >= 563.517) {
        at.x = std::clamp(at.x, 447.f, 563.f);
        Tool_Tip->position = at;
    }
}

// Tools that do their work by themselves; the player only has to get them near

void Hair_Spa::arrive(const Use& use) {
    // Stepping on first ends the carrying: the new stage has no row in USES, so further moves and
    // the lifting of the finger leave the tool alone while its actions run. From here on the stage
    // has to be read from `use`, as Step_No is already past it.
    lock_and_step(1);
    audio().play(POP);
    switch (use.stage) {
        case Stage::DipSpoon: return dip_spoon();
        case Stage::EmptySpoon: return empty_spoon();
        case Stage::DipMixer: return dip(Mixer_Tool, {507.955f, 504.787f}, stand_spoon_up(), {514.80072f, 425.464844f});
        case Stage::DipBrush: return dip(Brush_Tool, {470.235f, 358.836f}, delay(0), {466.898f, 226.313f});
        case Stage::PlaceSteamer: return place_steamer();
        default: return pour(use);
    }
}

void Hair_Spa::pour(const Use& use) {
    const Pour& row = *row_of(POURS, use.stage);
    Sprite* product = this->*row.product;
    // A drop takes 0.9 seconds to fall and 0.1 to go back up unseen, so three of them fill the 3
    // seconds that the bottle waits. The values are copied into the lambda because it runs after
    // this method has returned.
    const auto drip = [drop = this->*row.drop, fall = Vec2{0, -row.fall}] {
        drop->run(repeat(3, show(), move_by(0.9f, fall), hide(), move_by(0.1f, -fall)));
    };
    Tool_Tip->position = FAR_ABOVE;
    // Landing, dripping, the way back and the pause take 1 + 3 + 1 + 1 = 6 seconds. The next tool
    // then needs 1.2 more until its hint is up and touches are free, which makes the 7.2 below.
    sprite_of(use.tool)->run(land_at(row.from, LANDING), look_like(row.pouring), drip, delay(3), move_to(1, Tool_Home),
                             look_like(use.put_down), dismiss(use.tool), delay(1), bring(row.next));
    // The sounds fall at 1, 2 and 3 seconds, as the drops set off, and the product fades in
    // between 2 and 4.
    run(repeat(3, delay(1), &Drop_Sound));
    product->after(2, fade_to(2, 255));
    ToolCompleteParticle(use.tool == SERUM ? Vec2{456.000793f, 746.366089f} : product->position, 0.5f, 4, STARS);
    // As the next arrives. It also puts off the spoon's late unlock, which would free the mixer early.
    unlock_after(7.2f);
}

void Hair_Spa::dip_spoon() {
    // Here the tip is moved away and not the target, because aim_at is about to place Drop_Sensor
    // for the stages that follow.
    Tool_Tip->position = FAR_ABOVE;
    // Small, and where the hints end, so that the spoon, the bottle and the mixer are over the bowl when they work.
    Spa_Cream_2->run(land_at({228.067f, 478.206f}, LANDING), stand_spoon_up(), sound(SQUELCH), aim_at({535, 490}, 1));
    ToolCompleteParticle({217.603f, 384.702f}, 0.25f, 1, STARS);
    await_second_pick();
}

void Hair_Spa::empty_spoon() {
    const auto drip = [this] { Spa_Cream_3->run(show(), move_to(0.9f, {504.171f, 420.594f}), hide()); };
    const auto fill = [this] { Popup_Bowl_Cream->opacity = 255; };
    Tool_Tip->position = FAR_ABOVE;
    // Started first: its praise falls due in the frame in which the liquid's arrival shuts the gate.
    ToolCompleteParticle(Popup_Bowl_Cream->position, 0.5f, 4, STARS);
    // The way back is given in numbers because Tool_Home now holds the place of the dip, from
    // where the spoon was last picked up. The move has to end at the table for the slide out to
    // start from the right point.
    Spa_Cream_2->run(land_at({574.984f, 604.413f}, LANDING), change_image("spoon_use_1vemra.png"), sound(SQUELCH), drip,
                     delay(1), fill, move_to(1, {250.138f, 274.662f}), change_image(FLAT_SPOON), dismiss(SPOON),
                     delay(1), bring(LIQUID));
    // The liquid is sent for after 4 seconds and its touchmanage follows at about 5.2, so this
    // timer falls due some two seconds after that.
    unlock_after(7.2f);
}

void Hair_Spa::dip(Sprite* tool, Vec2 at, Action on_landing, Vec2 reward_at) {
    // The second trips don't use this sensor: Mix works on Mix_Sensor and Paint on Rub_Sensor. It
    // stays away until finish_rubbing aims it for a later tool.
    Drop_Sensor->position = FAR_ABOVE;
    tool->run(land_at(at, LANDING), std::move(on_landing), sound(SQUELCH), sparkle(reward_at), delay(1));
    await_second_pick();
}

void Hair_Spa::await_second_pick() {
    // Step_No is already the waiting stage, so the row is one ahead. Each stage that dips needs
    // such a row for its second trip. The unlock comes 0.2 seconds after the landing, so that
    // pick_up finds the tool at rest.
    const Onward& hint = *row_of(ONWARD_HINTS, Step_No + 1);
    OneWayHandMove(hint.from, hint.to, 0, 1);
    unlock_after(1.2f);
}

// The small steamer vanishes over her head, and the big one comes down in its place.
void Hair_Spa::place_steamer() {
    const auto steam = [this] {
        Steam_Particle->visible = true;
        audio().play("steam__pelko.mp3");
        Clock();
    };
    Drop_Sensor->position = FAR_ABOVE;
    // The jump upward takes 0.01 seconds and is made hidden, so neither it nor the change of
    // picture is seen. The steam starts after the descent, and Clock counts on Step_No being
    // SteamerComesDown at that point.
    Steam_Tool->run(land_at(STEAMER_ON, LANDING), hide(), move_to(0.01f, STEAMER_ON + UPWARD), show(),
                    change_image("steam_usevemra.png"), swoosh_by(-UPWARD), steam, delay(1));
}

// Rubbing

void Hair_Spa::rub_with(const Use& use) {
    const Rub& rub = *row_of(RUBS, use.stage);
    // Contact alone is no progress. The bar and the layers change in the same branch, once per
    // counted rub, so the look of the hair keeps pace with the bar.
    const bool counted = COUNT_DOWN.rub(this->*use.target);
    if (counted) {
        if (rub.clip) play_rub(*rub.clip);
        Progress_Bar->advance(BAR_STEP);
        for (const Piece layer : rub.falling)
            if (layer) --(this->*layer)->opacity;
        for (const Piece layer : rub.rising)
            if (layer) ++(this->*layer)->opacity;
    }
    if (use.tool == COMB) Comb_Tool->set_image(counted ? "comb_use_2vemra.png" : COMB_USE);
    if (Progress_Bar->percent() > FULL) finish_rubbing(use, rub);
}

void Hair_Spa::finish_rubbing(const Use& use, const Rub& rub) {
    // As in arrive, stepping on first stops a finger that is still moving from rubbing any
    // further.
    lock_and_step(1);
    Progress_Bar->set_percent(100);
    ProgressPanel_Go(0.5f);
    Rub_Sensor->position = FAR_BELOW;
    Tool_Tip->position = FAR_ABOVE;
    audio().stop(Loop_Sound_Id);
    // Put together now and run at the end of the tool's departure. Drop_Sensor is aimed just after
    // the next tool is sent for, which is still before that tool can be picked up.
    const Action next = sequence(
        rub.next ? bring(*rub.next) : [this] { ViewEndParticle(); }, aim_at(rub.next_target));
    switch (use.stage) {
        case Stage::Mix: return close_bowl(next);
        case Stage::Paint: return put_brush_away(rub, next);
        default: return put_away(use, rub, next);
    }
}

void Hair_Spa::put_away(const Use& use, const Rub& rub, const Action& next) {
    settle_layers(rub);
    stop_spray(use);
    // The dismissal has to follow the way home, since it slides by a fixed distance from where the
    // tool stands. The next tool is sent for 2 seconds after the rub is done.
    sprite_of(use.tool)->run(move_to(1, Tool_Home), look_like(use.put_down), dismiss(use.tool), delay(1), next);
    ToolCompleteParticle({476.400818f, 621.070435f}, 1, 0.5f, STARS);
}

// The brush waits over the hair while the cream sparkles.
void Hair_Spa::put_brush_away(const Rub& rub, const Action& next) {
    settle_layers(rub);
    // Tool_Home is the place in the bowl where the brush was dipped, as that is where it was
    // picked up last. It goes back there so that it can leave together with the bowl.
    Brush_Tool->run(sparkle({457.200836f, 636.394348f}), delay(1), move_to(1, Tool_Home), change_image(BRUSH_USE),
                    delay(0.5f), dismiss(BRUSH), delay(1), next);
}

// The counter is emptied. A trace of the dirt stays, and the first rinse dries by itself.
void Hair_Spa::settle_layers(const Rub& rub) {
    Rub_Sensor->opacity = 0;
    for (const Piece layer : rub.falling) {
        // The dirt keeps the opacity that the rub left it with, about 17 of 255 after 238 counts.
        // The other worn layers are cleared and moved away.
        if (!layer || layer == &Hair::Dirt_Hair) continue;
        (this->*layer)->opacity = 0;
        (this->*layer)->position = FAR_BELOW;
    }
    for (const Piece layer : rub.rising) {
        if (!layer) continue;
        (this->*layer)->opacity = 255;
        if (rub.stage == Stage::RinseShampoo) (this->*layer)->run(fade_to(2, 0));
    }
}

// Touches stay locked until the brush has arrived.
void Hair_Spa::close_bowl(const Action& next) {
    const auto fill_table_bowl = [this] { Table_Bowl->visible = true; };
    const auto close = [this] {
        Popup_Dim->run(fade_to(1, 0));
        Popup_Layer->run(hop_to_scale(0));
    };
    // The bowl doesn't go through settle_layers, so the one layer that the Mix row wears away is
    // cleared here.
    Popup_Bowl_Liquid->opacity = 0;
    // The next tool is sent for after 1 + 1 + 0.5 + 1 + 1 = 4.5 seconds. The mixer takes the bowl
    // out before the popup shrinks, because the bowl isn't part of the popup and would be left
    // standing. Table_Bowl is shown first, so it is there when the popup uncovers the table.
    Mixer_Tool->run(sparkle({499.301f, 424.26f}), delay(1), change_image(FLAT_SPOON), tilt(TURNED),
                    move_to(1, {241.631f, 341.951f}), tilt(0), delay(0.5f), dismiss(MIXER), fill_table_bowl, delay(1),
                    sound("popup_close.mp3"), close, delay(1), next);
}

void Hair_Spa::stop_spray(const Use& use) const {
    if (use.spray) (this->*use.spray)->run(hide(), move_to(1, Particle_Home));
}

// Letting go too soon. Nothing that was done is undone.

void Hair_Spa::touch_ended(const Touch&) {
    // A row is found only if the work isn't finished, because arrive and finish_rubbing have moved
    // Step_No past it otherwise.
    const Use* use = row_of(USES, Step_No);
    if (!use) return;
    const Onward* onward = row_of(ONWARD_HINTS, Step_No);
    const auto hint = [this, tool = use->tool] { tool == HAND ? RubHand_Indicator() : OneWayHand(tool); };
    audio().play("general_tools_back_to_place.mp3");
    stop_spray(*use);
    // The hint comes last because it starts from the tool's position, which has to be home again.
    // The tilt is reset for tools that were turned at the pick.
    sprite_of(use->tool)->run(go_home(Tool_Home), tilt(0), look_like(use->put_down), onward ? delay(0) : hint);
    if (use->is_rub()) audio().stop(Loop_Sound_Id);
    // A dipped tool is hinted from where it was dipped to where it goes next, and not from the
    // table.
    if (onward) OneWayHandMove(onward->from, onward->to, 0, 0.5f);
    unlock_after(0.6f);
    // Back to the waiting stage, where wanted offers the same tool again. This also locks touches,
    // and the timer set above frees them once the tool has had 0.6 seconds to get home.
    lock_and_step(-1);
}

}  // namespace salon
