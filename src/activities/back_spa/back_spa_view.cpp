/*
 * Runs the back treatment as one chain of stages in Step_No, in which tools from a tray, things
 * brought in from the right and a massage slider take turns. A touch picks something up, its moves
 * carry it and call the action from its row in TOOLS or ITEMS, and lifting the finger sends it
 * home if its work isn't done. The actions test an unseen probe, Tool_Tip, against the sprites on
 * the back, and on success they set the stage and schedule the next arrival with timed calls.
 * Touch_Lock keeps touches out while those play, so a step that leaves it set must also arrange
 * for it to be opened again. Opacity and tag double as state: they tell which thumbs can be taken,
 * how far a layer is rubbed and which targets are done.
 */
#include "activities/back_spa/back_spa_view.h"

#include "activities/kit/random_burst.h"
#include "shell/state.h"

namespace salon {
namespace {

using Back = Backspaview;
using Stage = Back::Stage;

// By their numbers on the tray.
enum Tool {
    // One number serves the row in TOOLS, the thumb, the tool in use and their picture names.
    // change_tools() goes on to the number plus one, so the order here is also the order of
    // treatment.
    CLEANSER = 1,
    CLEANSER_TOWEL,
    WAX,
    STRIP,
    PIMPLE_TOOL,
    SCRUB,
    SCRUB_TOWEL,
    MASK,
    MASK_TOWEL,
    CREAM_BRUSH,
    STONE,
    OIL,
    LOTION,
};

// The values of `Touch_Lock`. Moves act only while something is in hand.
enum Lock { UNLOCKED = 0, IN_HAND = 1, STEP_DONE = 2, PLAYING = 10 };
// The knob's opacity once its pass is complete.
constexpr std::uint8_t SPENT = 253;

// What a counted rub adds to the bar. From 0, rub_layer() passes its 96 after 214 counted rubs
// (214 * 0.45 = 96.3), and as only every second rub counts, that is 428 moves on the layer.
constexpr double Progress_Step = 0.45f;
// The bottle's reward and its way home both hang on this time; the massage or the next item
// follows a second later.
constexpr float Pour_Time = 2.5f;
// Lies past the last entry of MIX_FRAMES, 95, so the finished mixture is seen for a few stirs
// before the stick goes.
constexpr int STIRS = 98;

// clang-format off
constexpr Numbered<Vec2, 4> HAIRS{{{{311.30f, 323.93f}, {543.74f, 361.55f}, {353.28f, 159.66f}, {506.88f, 196.51f}}}};
// Numbered like the landing places below: pimple n and spot n belong together, so a change to one
// table needs the same change in the other.
constexpr Numbered<Vec2, 7> PIMPLES{{{
    {345.09f, 449.06f}, {320.51f, 239.50f}, {360.45f, 65.25f}, {447.49f, 128.96f},
    {533.50f, 66.02f}, {546.82f, 273.27f}, {532.48f, 447.52f},
}}};
// Where the pimple tool lands so that its tip is on each pimple.
constexpr Numbered<Vec2, 7> Pimple_Spot{{{
    {371, 422}, {347.1369f, 213.3974f}, {387.0728f, 36.8458f}, {473.0888f, 102.8608f},
    {558.0808f, 39.1487f}, {570.3687f, 247.1726f}, {559.1047f, 422.189f},
}}};
// From the top of the back downwards, which is the order in which the stones are laid and later
// lifted.
constexpr Numbered<Vec2, 5> STONES{{{
    {433.15f, 423.72f}, {431.10f, 336.22f}, {430.08f, 268.67f}, {427.01f, 200.35f}, {427.01f, 132.80f},
}}};
// clang-format on

// The stirs at which the mixture takes its next picture.
constexpr Numbered<int, 7> MIX_FRAMES{{15, 30, 45, 60, 75, 90, 95}};

constexpr MassageSlider::Course ALONG_THE_SPINE{.runs = MassageSlider::Runs::Across,
                                                .track = 50,
                                                .knob = {415, 416, 628, 627},
                                                .hit = {438, 157 - 415, {157, 158, 585, 584}},
                                                .hand = {440, 202 - 415}};
constexpr Vec2 KNOB_START{415, 50}, SLIDER_RISE{0, 300};

// Thumbs wait here, beyond the left edge, and slide in from there when their turn comes.
constexpr float THUMBS_WAIT_X = -500;
constexpr Vec2 TRAY{60.42f, 77.53f}, PANEL_WAITS{1206, 324}, STEAM_MACHINE{512.0008f, 383.04f};
constexpr Vec2 MID_BACK{424.96f, 257.15f}, BOWL{367.62f, 383.04f};
// Far off the canvas. The probe is sent here when a step is done, so that it no longer touches a
// target.
constexpr Vec2 ASIDE{2000, 2000};
// A tool rides above the finger, where the player can see it.
constexpr Vec2 ABOVE_FINGER{0, 50};

// Where the hints start and end, which is where the finger goes: the hand's fingertip is on its anchor.
// Each start has 10 points of its tool on every side.
constexpr Vec2 NEW_ON_TRAY{129, 180}, AGAIN_ON_TRAY{79, 163}, ONTO_BACK{423, 343}, OPEN_BOWL{112.64f, 243};
constexpr Vec2 KNOB_FROM{414, 155}, KNOB_TO{607, 155}, STEAM_FROM{431, 449}, STEAM_TO{431, 86};
constexpr Vec2 STIR_FROM{513, 445}, STIR_TO{228, 433};
// How far the probe must be onto a target before the hint's end is there.
constexpr float WELL_ONTO = 15;
// Where the probe of an item from off the tray is, from the item.
constexpr Vec2 ITEM_TIP{0, 50};

constexpr RubClip TOWEL_CLIP{"towel.mp3", 0.63f}, CREAM_CLIP{"cream.mp3", 1.7f};
// The picture of sprites that serve mostly as areas: what matters about them is their box, not
// their look.
constexpr auto PROBE = "CloseNormal.png";

// Stages lean on their order: the one in which a thing waits to be picked comes right before the
// one in which it is carried. take() steps forward, return_item() steps back, and end_use() steps
// forward again.
Stage next(Stage stage) { return Stage{static_cast<int>(stage) + 1}; }
Stage previous(Stage stage) { return Stage{static_cast<int>(stage) - 1}; }

// True only when every target carries exactly this mark; one that has already moved on to a later
// mark counts as not having it.
bool all_marked(std::span<Sprite* const> targets, Back::Mark mark) {
    return std::ranges::all_of(targets, [mark](const Sprite* target) { return target->tag == mark; });
}

// Six steps of 0.1 seconds, ending at the plain scale of 1, so it can be run again without the
// size drifting.
Action squeeze() {
    return sequence(scale_to(0.1f, {0.8f, 1}), scale_to(0.1f, {1, 0.8f}), scale_to(0.1f, 1),
                    scale_to(0.1f, {1.2f, 0.8f}), scale_to(0.1f, {0.8f, 1}), scale_to(0.1f, 1));
}

Action onto_tray(Vec2 slot) { return move_to(1, slot, Ease::BackOut); }
Action off_tray() { return move_by(1, {-OFFSTAGE, 0}, Ease::BackOut); }
Action from_the_right(Vec2 to) { return together(move_to(1, to, Ease::BackInOut), sound("panel_come.mp3")); }
void leave_to_the_right(Sprite* item) { item->run(move_to(1, {1000, item->position.y}, Ease::BackInOut)); }
// The flight takes one second, and the callers time what follows by it, with calls due after 1.
Action landing(Vec2 at, const char* clip = "bubble_pop.mp3") { return together(jump_to(1, at, 80), sound(clip)); }

// Massage turns a drop into a layer.
void spread(Sprite* drop, Sprite* layer) {
    // The layer stops at 254 and so can't run past the largest opacity. Starting from 0 and 255,
    // the two then stand at 254 and 1, and spread_fully() settles the rest.
    if (layer->opacity > 253) return;
    ++layer->opacity;
    --drop->opacity;
}

void spread_fully(Sprite* drop, Sprite* layer) {
    layer->opacity = 255;
    drop->opacity = 0;
}

// For oil and lotion, which vanish into the skin over two seconds. The cleanser is only spread,
// since the steam and the towel still have to work on its layer.
void soak_in(Sprite* drop, Sprite* layer) {
    spread_fully(drop, layer);
    layer->run(fade_to(2, 0));
}

}  // namespace

// clang-format off
const Numbered<Back::ToolRow, 13> Back::TOOLS{{{
    // thumb     action                tip         carried           progress  use sprite          in hand
    {{ 79, 168}, &Back::Tool1_Action,  { 50,  90}, Carry::Becomes},
    {{ 94, 100}, &Back::Tool3_Action,  { 50,  90}, Carry::Becomes,  true},
    {{140, 244}, &Back::Tool4_Action,  {-40, -20}, Carry::Becomes,  true},
    {{103, 105}, &Back::Tool5_Action,  {  0, -20}, Carry::Becomes},
    {{103,  92}, &Back::Tool6_Action,  {  0,   0}, Carry::Becomes},
    {{187, 196}, &Back::Tool7_Action,  {  0, -20}, Carry::Becomes,  true},
    {{ 94, 100}, &Back::Tool8_Action,  {  0, -20}, Carry::Becomes,  true},
    {{115, 118}, &Back::Tool13_Action, {  0, -20}, Carry::Beside,   true,     {150.53f, 158.90f}, "RV_mask_brush_use.png"},
    {{116, 123}, &Back::Tool14_Action, {  0, -20}, Carry::Beside,   true,     {130.53f, 158.90f}, "RV_towel_use.png"},
    {{ 99, 109}, &Back::Tool15_Action, {  0, -20}, Carry::Beside,   true,     {171, 164},         "massage_brush_use.png"},
    {{ 94,  89}, &Back::Tool16_Action, {  0, -20}, Carry::Taken},
    {{ 97, 144}, &Back::Tool17_Action, {  0, -20}, Carry::Itself,   false,    {497, 317}},
    {{ 95, 160}, &Back::Tool18_Action, {  0, -20}, Carry::Itself,   false,    {531, 335}},
}}};

// Found by the stage in which the thing is carried. The steam machine keeps its own x and follows
// only the finger's height, so its probe is measured from the finger; the stirring stick keeps to
// a height of 476 and follows only sideways.
const Back::ItemRow Back::ITEMS[]{
    // stage         item               goes with the finger                                   probe      from the finger
    {Stage::Steam,     &Back::Steam_Machine, [](Vec2 at) { return Vec2{STEAM_MACHINE.x, at.y}; }, {-100, -50}, true,  &Back::Tool2_Action},
    {Stage::Clay,      &Back::Clay_Thumb,    [](Vec2 at) { return at; },                          ITEM_TIP,    false, &Back::Tool9_Action},
    {Stage::RoseWater, &Back::Rose_Thumb,    [](Vec2 at) { return at; },                          ITEM_TIP,    false, &Back::Tool10_Action},
    {Stage::Stick,     &Back::Stick_Thumb,   [](Vec2 at) { return at; },                          ITEM_TIP,    false, &Back::Tool11_Action},
    {Stage::Stir,      &Back::Stick_Use,     [](Vec2 at) { return Vec2{at.x, 476}; },             {0, -10},    false, &Back::Tool12_Action},
};
// clang-format on

// Building

Backspaview::Backspaview() : PanelSpa(NAME, Coin_Backspaview, 40, {-500, 0}, 15) {
    StoreiconadX = 79;
    StoreiconadY = 942;
    build_back();
    build_slider();
    build_tools();
    build_bowl();
    build_hints();
    add_progress("back_part.png", PANEL_WAITS, {.z = 4}, "Up_part.png");
    // Locked although nothing is in hand: touches find nothing to start and moves nothing to carry
    // until button_IN() opens the lock after 1.2 seconds.
    Touch_Lock = IN_HAND;
    button_IN(CLEANSER);
}

void Backspaview::build_back() {
    Praise_Gate = add_sprite("BD_backspa_bg.png", CENTRE);
    add_sprite("Girl_Body_Animation_01.png", {378.88f, 428.33f});
    add_sprite("Eye_Blink_Animation_01.png", {520.19f, 703.14f})->run(forever(delay(3), show(), delay(1), hide()));
    for (Sprite*& drop : Cleanser_Drop) drop = add_sprite("RV_cleanser_drop.png", {423.94f, 353.10f}, SHRUNK);
    Body_Drop = add_sprite("RV_drop_on_body.png", {428.03f, 289.39f}, CLEAR);
    // Hair, wax patch and strip with the same number lie at the same place. pull_strip() relies on
    // that when it hides hair and patch n together with strip n.
    for (int n = 1; n <= HAIRS.COUNT; ++n) Body_Hair[n] = add_sprite(format("RV_body_hair_%d.png", n), HAIRS[n]);
    for (int n = 1; n <= HAIRS.COUNT; ++n)
        Wax_Patch[n] = add_sprite(format("RV_body_wax_on_body_%d.png", n), HAIRS[n], CLEAR);
    for (int n = 1; n <= HAIRS.COUNT; ++n)
        Wax_Strip[n] = add_sprite("RV_body_wax_strip_1.png", HAIRS[n] + Vec2{-10, 10},
                                  {.scale = 0.8f, .rotation = -10, .visible = false});
    for (int n = 1; n <= PIMPLES.COUNT; ++n) Pimple[n] = add_sprite("RV_pimple.png", PIMPLES[n]);
    for (int n = 1; n <= STONES.COUNT; ++n)
        Stone_Hint[n] = add_sprite(format("RV_stone_hint_%d.png", n), STONES[n], HIDDEN);
    for (int n = 1; n <= STONES.COUNT; ++n)
        Stone_Use[n] = add_sprite(format("RV_stone_use_%d.png", n), STONES[n], HIDDEN);
    Oil_Drop = add_sprite("RV_oil_drop.png", {417.79f, 289.39f}, SHRUNK);
    Lotion_Body_Drop = add_sprite("RV_lotion_drop_on_body.png", {417.79f, 289.39f}, SHRUNK);
    // The layers start clear, and rubbing or massage brings them up in small steps of opacity, so
    // a layer's opacity is also the record of how much has been put on.
    Cleanser_Layer = add_sprite("RV_cleanser_on_body.png", MID_BACK, CLEAR);
    Scrub_Layer = add_sprite("RV_scrub_mask.png", MID_BACK, CLEAR);
    Clay_Layer = add_sprite("RV_clay_mask_on_body.png", MID_BACK, CLEAR);
    Cream_Layer = add_sprite("RV_massage_cream_on_body.png", MID_BACK, CLEAR);
    Oil_Layer = add_sprite("RV_oil_on_body.png", MID_BACK, CLEAR);
    Lotion_Layer = add_sprite("RV_lotion_mask_on_body.png", MID_BACK, CLEAR);
}

void Backspaview::build_slider() {
    // Starts 300 below its working place; sliderbar_Come() raises it by that much and
    // sliderbar_go() lowers it again.
    Slider.Slider_Layer = add_layer(-SLIDER_RISE);
    Slider.Slider_Track = Slider.Slider_Layer->add_sprite("Massage_Hint_Down_Part.png", {515, 55});
    Slider.Slider_Knob = Slider.Slider_Layer->add_sprite("Massage_Hint_Up_Part.png", KNOB_START);
    // Belongs to the view and not to the slider's layer, so it doesn't ride up with the bar: it is
    // tested against markers lying on the back.
    Slider.Slider_Hit = add_sprite(PROBE, {438, 157}, {.scale = 1.5f, .visible = false});
    // Unseen areas along the spine. Their opacity is used up as they are massaged.
    Slider_Marker = {add_sprite(PROBE, {436, 400}, HIDDEN), add_sprite(PROBE, {436, 335}, HIDDEN),
                     add_sprite(PROBE, {436, 270}, HIDDEN), add_sprite(PROBE, {436, 205}, HIDDEN)};
    Slider.Slider_Hand = add_sprite("RV_Hand_02.png", PARKED);
}

void Backspaview::build_tools() {
    Tool_Plate = add_sprite("backspa_plate.png", TRAY);
    Wax_Thumb = add_sprite("RV_hair_wax_thumb.png", {THUMBS_WAIT_X, 150.45f});
    Scrub_Thumb = add_sprite("RV_scrub_thumb.png", {THUMBS_WAIT_X, 143.54f});
    for (int n = 1; n <= TOOLS.COUNT; ++n) {
        // USED keeps a thumb from being picked until button_IN() marks it FREE. Only the height of
        // its slot is taken now, so that it later slides in level.
        Panel_Thumb[n] =
            add_sprite(format("PSH_panel_thumb_%d.png", n), {THUMBS_WAIT_X, TOOLS[n].Thumb_Slot.y}, {.opacity = USED});
        Use_Tool[n] = add_sprite(format("RV_usetool_%d.png", n), ASIDE, {.z = 10, .visible = false});
    }
    Panel_Thumb[STRIP]->rotation = 90;
    Use_Tool[CLEANSER]->rotation = 50;
    Use_Tool[PIMPLE_TOOL]->anchor = {0.2f, 0.8f};
    // Tools that lie beside their thumb wait off the tray together with it, so that both slide in
    // from the same side.
    for (int n = 1; n <= TOOLS.COUNT; ++n)
        if (TOOLS[n].carry == Carry::Beside) Use_Tool[n]->position = Panel_Thumb[n]->position;
    Use_Tool[OIL]->visible = true;
    Lotion_Drop = add_sprite("RV_lotion_drop.png", {434.18f, 387.65f}, SHRUNK);
    // Waits to the right at its working height. The anchor is off centre, so its position isn't
    // the middle of the picture.
    Steam_Machine = add_sprite("RV_steam_machine_use.png", STEAM_MACHINE + Vec2{OFFSTAGE, 0}, {.anchor = {0.2f, 0.8f}});
    Steam_Particle = add_spray(Steam_Machine, "steamaprticle.plist", {48, 652});
}

void Backspaview::build_bowl() {
    Bowl_Popup = add_layer({}, SHRUNK);
    Bowl_Popup->add_sprite("RV_clytransperant_bg.png", CENTRE);
    Bowl_Popup->add_sprite("RV_popup_clay.png", CENTRE);
    Bowl_Popup->add_sprite("RV_bowl_back_part.png", BOWL);
    // The contents are shown one by one: powder and rose water once each has been poured, while
    // the third sprite only marks the area to stir in.
    Bowl_Clay = Bowl_Popup->add_sprite("RV_clay_powder_in_bowl.png", BOWL, HIDDEN);
    Bowl_Rose = Bowl_Popup->add_sprite("RV_rose_water_in_bowl.png", BOWL, HIDDEN);
    Bowl_Mix = Bowl_Popup->add_sprite("RV_mix_ani_1.png", BOWL, HIDDEN);
    Bowl_Popup->add_sprite("RV_bowl_front_part.png", BOWL);

    // The things dragged to the bowl are children of the view and not of the popup, so they don't
    // shrink or grow with it. Each has a hidden working twin over the bowl, and lands_on() swaps
    // the two.
    Clay_Thumb = add_sprite("RV_clay_powder_thumb.png", {1096.99f, 311.65f});
    Clay_Use = add_sprite("RV_clay_powder_use_1.png", {234.50f, 572.64f}, HIDDEN);
    Rose_Thumb = add_sprite("RV_rose_water_thumb.png", {1099.04f, 330.08f});
    Rose_Use = add_sprite("RV_rose_water_use_1.png", {497.66f, 571.11f}, HIDDEN);
    Stick_Thumb = add_sprite("RV_wood_stick_thumb.png", {1025.31f, 262.52f});
    Stick_Use = add_sprite("RV_wood_stick_use.png", {393.22f, 476.69f}, HIDDEN);
}

void Backspaview::build_hints() {
    Sound_Gate = add_sprite(PROBE, PARKED, {.z = 100, .anchor = {0.5f, 0.9f}});
    add_hand("Leg_hand_pointer.png", {0.5f, 0.9f});
    Hand_Pointer->rotation = -45;
    for (Sprite*& arrow : Arrow_Marker)
        arrow = add_sprite("Leg_arrow.png", PARKED, {.z = 100, .rotation = 90, .anchor = {0.5f, 0}, .visible = false});
    for (Sprite*& circle : Round_Circle) circle = add_sprite("morvv_circle.png", PARKED, {.scale = 0, .opacity = 0});
    // The probe that the tools' and items' actions test with. It is unseen, only its box counts,
    // and reach() reads the same box, so a new scale would move both the moment of contact and the
    // ends of the hints.
    Tool_Tip = add_sprite(PROBE, {523, 563}, {.z = 1000, .scale = 1.5f, .visible = false});
}

// Comings and goings

void Backspaview::button_IN(int tool) {
    audio().play("ToolCome.mp3");
    // Marked free at the start of the slide, but pick_tool() also refuses a thumb that is still
    // moving, so it can't be caught on its way in.
    Panel_Thumb[tool]->opacity = FREE;
    Panel_Thumb[tool]->run(onto_tray(TOOLS[tool].Thumb_Slot));
    Tool_Plate->run(onto_tray(TRAY));
    if (tool == WAX) Wax_Thumb->run(onto_tray({94.21f, 150.45f}));
    if (tool == SCRUB) Scrub_Thumb->run(onto_tray({107.52f, 143.54f}));
    // The mask brush is dipped in the bowl before there is anything to take.
    if (TOOLS[tool].carry == Carry::Beside && tool != MASK) {
        Use_Tool[tool]->visible = true;
        Use_Tool[tool]->run(onto_tray(TOOLS[tool].Use_Slot));
    }
    // On its first visit the mask's thumb has to be tapped to open the bowl, so a tapping hand is
    // shown instead of a way to the back.
    if (tool == MASK && Step_No == Stage::OpenBowl) HandTapEffect(OPEN_BOWL);
    else hint_tray(tool, NEW_ON_TRAY, 1.2f);
    // The slide takes one second; the lock opens a little later, when the thumbs stand still.
    unlock_after(1.2f);
}

void Backspaview::button_Out(int tool) {
    audio().play("tool_return.mp3");
    // Moves by a distance and not to a place, so thumb, plate and extras keep their spacing while
    // they leave.
    Panel_Thumb[tool]->run(off_tray());
    Tool_Plate->run(off_tray());
    if (tool == WAX) Wax_Thumb->run(off_tray());
    if (tool == SCRUB) Scrub_Thumb->run(off_tray());
}

// The tool leaves after the wait, and the next one comes a second later.
void Backspaview::change_tools(int tool, float wait) {
    // For the last pimple the wait is 6: the pimple tool leaves after 6 seconds and the scrub
    // arrives after 7.
    after(wait, [this, tool] { button_Out(tool); });
    after(wait + 1, [this, tool] { button_IN(tool + 1); });
}

// The tool makes way for the slider.
void Backspaview::massage_after(int tool, float seconds) {
    // Thumb and slider move at the same moment, since the massage takes place without a tool from
    // the tray.
    after(seconds, [this, tool] {
        button_Out(tool);
        sliderbar_Come();
    });
}

void Backspaview::ToolCome(Come what) {
    switch (what) {
        case Come::Massage:
            Step_No = Stage::MassageCleanser;
            sliderbar_Come();
            break;
        case Come::SteamMachine:
            // The machine sets off a second late while the stage opens after that same second, so
            // touch_began() also checks that it has come to rest.
            Steam_Machine->after(1, from_the_right(STEAM_MACHINE));
            OneWayHandMove(STEAM_FROM, STEAM_TO, 1, 1, 0.7f);
            wait_for(Stage::PickSteam, 1);
            break;
        case Come::StripArrows:
            // Arrow n points at strip n, which lets pull_strip() hide the arrow of just the strip
            // that was pulled.
            for (int n = 1; n <= Wax_Strip.COUNT; ++n)
                if (Wax_Strip[n]->tag == TREATED) ArrowIndication(Wax_Strip[n]->position - Vec2{25, 0}, n);
            wait_for(Stage::PullStrip, 0.5f);
            break;
        case Come::Clay:
            // The rose water and the stick set only a new end and go on using this start, so the
            // clay has to come first.
            Hint_From = {593, 290};
            Hint_To = {364, 467};
            bring_bowl_item(Clay_Thumb, {596.99f, 311.65f}, Stage::PickClay);
            break;
        case Come::RoseWater:
            // The end is worked out from where the bottle would touch its working twin, so the
            // hint stops where the pouring starts.
            Hint_To = reach(Hint_From, ITEM_TIP, Rose_Use);
            bring_bowl_item(Rose_Thumb, {599.04f, 330.08f}, Stage::PickRoseWater);
            break;
        case Come::Stick:
            Hint_To = reach(Hint_From, ITEM_TIP, Stick_Use);
            bring_bowl_item(Stick_Thumb, {525.31f, 262.52f}, Stage::PickStick);
            break;
        case Come::Praise:
            audio().play("coloring_selected.mp3");
            Done_Particle = add_particles("progressDone.plist", {433, 274}, {.z = 100, .scale = 0.8f});
            Done_Particle->duration = 1;
            after(1, [this] { Appriciation_Sound(); });
            break;
    }
}

void Backspaview::bring_bowl_item(Sprite* item, Vec2 to, Stage waiting) {
    item->run(from_the_right(to));
    hint_item(1);
    wait_for(waiting, 1);
}

void Backspaview::ToolOut(Out what) {
    Return_Sound();
    switch (what) {
        case Out::SteamMachine:
            HideAllArrow(10);
            // Set outright instead of stepping on from the steam stage, because the towel's turn
            // comes next whatever lies between the two.
            Step_No = Stage::WipeCleanser;
            Steam_Machine->run(sound("tool_return.mp3"), move_to(1, {1100, Steam_Machine->position.y}), hide());
            after(1, [this] { button_IN(CLEANSER_TOWEL); });
            break;
        case Out::Clay:
            leave_to_the_right(Clay_Thumb);
            after(1, [this] { ToolCome(Come::RoseWater); });
            break;
        case Out::RoseWater:
            leave_to_the_right(Rose_Thumb);
            after(1, [this] { ToolCome(Come::Stick); });
            break;
        case Out::Stick:
            leave_to_the_right(Stick_Thumb);
            close_bowl();
            break;
    }
}

// The thumb that opened the bowl now holds the mixed mask.
void Backspaview::close_bowl() {
    Panel_Thumb[MASK]->set_image("PSH_panel_thumb_88.png");
    // The popup is gone after 2.5 seconds. The thumb becomes free after 2, this time as a brush to
    // paint with, since the stage is no longer OpenBowl.
    Bowl_Popup->run(delay(1.5f), sound("pop_up_close.mp3"), scale_to(1, 0));
    hint_tray(MASK, AGAIN_ON_TRAY, 2);
    offer_again(MASK, Stage::Mask, 2);
}

// After that long it is the player's turn again, at that stage.
void Backspaview::wait_for(Stage stage, float seconds) {
    // Stage and lock change after the same time, so a touch that gets through finds the stage it
    // belongs to.
    after(seconds, [this, stage] { Step_No = stage; });
    unlock_after(seconds);
}

// The same, with the tool's thumb free to be picked once more.
void Backspaview::offer_again(int tool, Stage stage, float seconds) {
    // Holds the thumb itself, so the call frees the right one even if another tool number is
    // current by then.
    after(seconds, [thumb = Panel_Thumb[tool]] { thumb->opacity = FREE; });
    wait_for(stage, seconds);
}

// The massage

void Backspaview::sliderbar_Come() {
    // Refills the markers. The last massage wore them down, and a marker below 56 no longer
    // counts.
    for (Sprite* marker : Slider_Marker) marker->opacity = 255;
    Slider.Slider_Hand->opacity = 255;
    after(1, [this] {
        // The hand is brought in and the knob can be grabbed only once the bar has had a second to
        // rise.
        Slider.Slider_Hand->position = {440, 175};
        Slider_State = Pass::Running;
    });
    unlock_after(1);
    OneWayHandMove(KNOB_FROM, KNOB_TO, 2, 1.2f);
    Slider.let_go();
    Slider.Slider_Knob->position = KNOB_START;
    Slider.come(SLIDER_RISE, 0);
}

// The markers wear out before the bar is full. The hand is a zone too, and never does.
void Backspaview::sliderMethode() {
    // Comes before the zones are tested, because it moves the slider's probe that they are tested
    // against.
    Slider.follow(Touch_Point, ALONG_THE_SPINE);
    for (Sprite* marker : Slider_Marker) massage_zone(marker);
    massage_zone(Slider.Slider_Hand);
    if (Progress_Bar->percent() > 95) finish_massage();
}

// A marker drops from 255 by 5 a time and counts while it is at 56 or more, so it gives 40 counted
// rubs. The four markers together give 160 * 0.45 = 72 percent, so the rest must come from the
// hand's zone.
void Backspaview::massage_zone(Sprite* zone) {
    // The order matters: count_rub() moves the bar, so it may run only after the zone has proved
    // fresh and touched.
    if (zone->opacity < 56 || !Slider.Slider_Hit->overlaps(zone) || !count_rub(CREAM_CLIP)) return;
    zone->opacity -= 5;
    // The same slider serves four massages, and the stage alone tells which layer to change. The
    // cream is worked in, so it gets fainter where the others grow.
    if (Step_No == Stage::MassageCleanser) spread(Body_Drop, Cleanser_Layer);
    if (Step_No == Stage::CreamThenStones) Rubbing{-1, 5}.rub(Cream_Layer);
    if (Step_No == Stage::MassageOil) spread(Oil_Drop, Oil_Layer);
    if (Step_No == Stage::MassageLotion) spread(Lotion_Body_Drop, Lotion_Layer);
}

void Backspaview::finish_massage() {
    audio().stop(Loop_Sound_Id);
    // Marks the knob as done with. sliderbar_Come() calls let_go() before the bar is used for the
    // next massage.
    Slider.Slider_Knob->opacity = SPENT;
    Slider_State = Pass::Complete;
    Progress_Bar->set_percent(100);
    ProgressPanel_Go(1);
    reward_after(1, Cleanser_Layer);
    switch (Step_No) {
        case Stage::MassageCleanser:
            spread_fully(Body_Drop, Cleanser_Layer);
            after(2, [this] { ToolCome(Come::SteamMachine); });
            Step_No = Stage::SteamComing;
            break;
        // The stage stays as it is, because the stones are laid in the same one; Tool16_Action()
        // moves it on.
        case Stage::CreamThenStones:
            Cream_Layer->opacity = 0;
            after(2, [this] { button_IN(STONE); });
            break;
        case Stage::MassageOil:
            soak_in(Oil_Drop, Oil_Layer);
            after(2, [this] { button_IN(LOTION); });
            Step_No = Stage::Lotion;
            break;
        // The lotion is the last massage: no tool follows, and the closing particles and the Next
        // button are set going instead.
        default:
            soak_in(Lotion_Body_Drop, Lotion_Layer);
            Full_Screen_Particle({384, 1000}, 3, "paperparticle.plist");
            Step_No = Stage::Finale;
            break;
    }
    sliderbar_go(0);
}

void Backspaview::sliderbar_go(float wait) {
    // Takes the hand off the canvas at once, ahead of the bar.
    Slider.Slider_Hand->position = {1440, 175};
    Slider.go(-SLIDER_RISE, wait);
}

// Hints, which all go on until they are parked, and rewards

void Backspaview::OneWayHandMove(Vec2 from, Vec2 to, float rotation, float wait, float scale) const {
    glide_hint(Hand_Pointer, from, to, rotation, wait, scale);
}

void Backspaview::HandTapEffect(Vec2 at) const { tap_hint(Hand_Pointer, at, 320, 1); }

// From the tray to where the tool does its work: onto its next target if it has targets, else the back.
// The wax is rubbed on, so it is shown to the middle of its patch, where there is room to rub.
void Backspaview::hint_tray(int tool, Vec2 from, float wait) const {
    // With ABOVE_FINGER added, the tip is measured from the finger, just as carry_tool() places
    // the probe. The cleanser's (50, 90) becomes (50, 140).
    const Node* target = next_target(tool, from);
    const Vec2 tip = ABOVE_FINGER + TOOLS[tool].tip;
    // For the wax the probe is led to the very middle of the patch. Other targets end the hint as
    // soon as the probe is well onto them, and without a target it ends on the back.
    const Vec2 to = !target ? ONTO_BACK : tool == WAX ? target->box().centre() - tip : reach(from, tip, target);
    OneWayHandMove(from, to, 0, wait);
}

// The stones go in their order. Of the other targets the nearest one is next, so that the way to it
// passes over none that is still to do.
const Node* Backspaview::next_target(int tool, Vec2 from) const {
    // Passes over targets already marked. On equal distances the lower number wins, and with none
    // left the answer is null, so hint_tray() falls back to the back.
    const auto nearest = [from](std::span<Sprite* const> targets) -> const Node* {
        const Node* next = nullptr;
        for (const Node* target : targets)
            if (target->tag == UNTOUCHED &&
                (!next || (target->position - from).length() < (next->position - from).length()))
                next = target;
        return next;
    };
    switch (tool) {
        case CLEANSER: return Body_Drop;
        case WAX: return nearest(Wax_Patch);
        case STRIP: return nearest(Wax_Strip);
        case PIMPLE_TOOL: return nearest(Pimple);
        case STONE: {
            // The first outline not yet covered is next, even where a later one lies nearer.
            const auto stone = std::ranges::find(Stone_Hint, UNTOUCHED, &Node::tag);
            return stone == Stone_Hint.end() ? nullptr : *stone;
        }
        default: return nullptr;
    }
}

// The first point on the way from `from` towards `target` at which the probe, `tip` from the finger, is
// well onto it. A tool that does its work as soon as it touches its target then does it where the hint
// ends, not on the way there.
Vec2 Backspaview::reach(Vec2 from, Vec2 tip, const Node* target) const {
    const Rect box = target->box();
    const Vec2 probe = Tool_Tip->box().size() / 2 - Vec2{WELL_ONTO, WELL_ONTO};
    // The target's box grown so that testing the probe's centre is enough. With a probe 60 wide
    // the margin is 30 - 15 = 15: a target from 100 to 200 becomes 85 to 215, and a probe centred
    // on 85 covers 55 to 115, which is 15 onto it.
    const Rect well_onto{box.low - probe, box.high + probe};
    const Vec2 to = box.centre() - tip;
    constexpr int STEPS = 100;
    // Tries the way in hundredths, from the start up to 99 percent. If none of these fits, the
    // full way to the centre of the target is the answer.
    for (int step = 0; step < STEPS; ++step) {
        const Vec2 at = from + (to - from) * (static_cast<float>(step) / STEPS);
        if (well_onto.contains(at + tip)) return at;
    }
    return to;
}

void Backspaview::hint_item(float wait) const { OneWayHandMove(Hint_From, Hint_To, 1, wait, 0.7f); }

void Backspaview::hint_stone(int stone) const { HandTapEffect(STONES[stone]); }

void Backspaview::ArrowIndication(Vec2 at, int arrow) const {
    Arrow_Marker[arrow]->opacity = 255;
    hop_arrow(Arrow_Marker[arrow], at, 0, 0.4f, -1, 0.7f);
}

void Backspaview::Round1Indi1(Vec2 at, int circle) const {
    Round_Circle[circle]->scale = 1;
    Round_Circle[circle]->position = at;
    Round_Circle[circle]->run(fade_to(0.1f, 255), pulse(1.1f, 1, 0.4f));
}

void Backspaview::circle_untouched(std::span<Sprite* const> targets) const {
    // The circle's number goes up for finished targets too, so circle n stays with target n and
    // HideRound1(n) removes the right one.
    for (int circle = 1; const Sprite* target : targets) {
        if (target->tag == UNTOUCHED) Round1Indi1(target->position, circle);
        ++circle;
    }
}

void Backspaview::HideAllArrow(int count) const {
    for (int arrow = 1; arrow <= count; ++arrow) hide_arrow(Arrow_Marker[arrow]);
}

void Backspaview::HideAllRound1(int count) const {
    for (int circle = 1; circle <= count; ++circle) HideRound1(circle);
}

void Backspaview::ProgressPanel_Come(float wait) {
    // A panel that isn't in may have been left far to the left by ProgressPanel_Go1(), so it is
    // put back at its waiting place before it slides.
    if (!panel_is_in()) Progress_Panel->position = PANEL_WAITS;
    slide_panel_in(wait);
}

// The steam machine stands where the panel would, so for it the panel pops up on the left.
void Backspaview::ProgressPanel_Come1() {
    if (panel_is_in()) return;
    Progress_Panel->opacity = USED;
    Progress_Panel->position = {80, 324};
}

void Backspaview::ProgressPanel_Go1() {
    if (!panel_is_in()) return;
    Progress_Panel->opacity = FREE;
    Progress_Panel->position = {-900, 324};
    // Empties the bar as well, so that the next tool starts from nothing.
    Progress_Bar->set_percent(0);
}

void Backspaview::randompart(Vec2 at) { ToolCompleteParticle(at, 1, 0, random_burst()); }

void Backspaview::reward_after(float seconds, const Node* at) {
    // The place is read when the time is up and not now, so a node that moves in the meantime gets
    // its burst where it is by then. pull_strip() therefore passes the patch and not the strip,
    // which is flying off.
    after(seconds, [this, at] { randompart(at->position); });
}

void Backspaview::Full_Screen_Particle(Vec2 at, float wait, std::string_view plist) {
    View_Particle = add_particles(plist, at, {.z = 20});
    // Made now but stopped at once; after the wait it only has to be restarted.
    View_Particle->stop();
    after(wait, [this] {
        View_Particle->restart();
        audio().play("NB_Full_Screen.mp3");
        Appriciation_Sound();
    });
    after(wait + 1, sound("cheer.mp3"));
    // Called right away, so the Next button doesn't wait for the particles.
    bar_->Enter_Next_Btn();
}

void Backspaview::ViewComplete() {
    audio().play("NB_Full_Screen.mp3");
    audio().play("cheer.mp3");
    bar_->Enter_Next_Btn();
}

// Taps and picks

void Backspaview::touch_began(const Touch& touch) {
    // Noted even while the lock is set, because the picking functions read the point from here and
    // not from the touch.
    Touch_Point = touch.point;
    if (Touch_Lock != UNLOCKED) return;
    // Once a tool has been picked, Tool_Held makes the calls for the remaining numbers return at
    // once.
    for (int tool = 1; tool <= TOOLS.COUNT; ++tool) pick_tool(tool);
    if (Slider_State == Pass::Running) grab_knob();
    switch (Step_No) {
        case Stage::PickSteam:
            // Wherever it is picked up becomes its home, so it has to have arrived.
            if (!Steam_Machine->busy() && take(Steam_Machine)) ProgressPanel_Come1();
            break;
        case Stage::PullStrip:
            for (int strip = 1; strip <= Wax_Strip.COUNT; ++strip) pull_strip(strip);
            break;
        case Stage::PickClay: take(Clay_Thumb); break;
        case Stage::PickRoseWater: take(Rose_Thumb); break;
        case Stage::PickStick: take(Stick_Thumb); break;
        case Stage::PickStickInBowl: take(Stick_Use); break;
        case Stage::LiftStone: lift_stone(); break;
        default: break;
    }
}

// Picks up something that isn't on the tray, if the touch is on it.
bool Backspaview::take(const Node* item) {
    if (!item->contains(Touch_Point)) return false;
    Tap_Sound();
    // Lock and stage change together: with the next stage, held_item() finds the row by which the
    // moves carry this thing.
    Touch_Lock = IN_HAND;
    Step_No = next(Step_No);
    // Where it stood when it was touched, which is where it flies back to if it is let go early.
    Tool_Home = item->position;
    return true;
}

// A thumb can be picked only if no tool is held, it is marked free, it stands still and the touch
// is on it. USED then keeps it from a second pick until return_tool() or offer_again() frees it.
void Backspaview::pick_tool(int tool) {
    Sprite *thumb = Panel_Thumb[tool], *use = Use_Tool[tool];
    if (Tool_Held || thumb->opacity != FREE || thumb->busy() || !thumb->contains(Touch_Point)) return;
    Tap_Sound();
    HideAllArrow(10);
    Tool_No = tool;
    Tool_Home = thumb->position;
    thumb->opacity = USED;
    thumb->run(squeeze());
    use->position = Touch_Point;
    // Leaves before the tool counts as held: this tap only opens the popup, and there is nothing
    // to carry or to send back.
    if (Step_No == Stage::OpenBowl) return open_bowl();

    Touch_Lock = IN_HAND;
    Tool_Held = true;
    if (TOOLS[tool].shows_progress) ProgressPanel_Come(0);
    if (TOOLS[tool].in_hand) use->set_image(TOOLS[tool].in_hand);
    if (tool == WAX) circle_untouched(Wax_Patch);
    if (tool == STRIP) circle_untouched(Wax_Strip);
    if (tool == PIMPLE_TOOL) circle_untouched(Pimple);
    // Only the outline of the current stone is shown, because Tool16_Action() accepts the stone
    // nowhere else.
    if (tool == STONE) Stone_Hint[Stone_No]->visible = true;

    const Carry carry = TOOLS[tool].carry;
    // A tool that becomes its use sprite hides its thumb. One that is dragged as itself keeps the
    // thumb in hand, while the use sprite goes to its slot as the target to land on. The remaining
    // kinds return to the point where they were touched.
    thumb->visible = carry != Carry::Becomes;
    use->visible = carry != Carry::Itself;
    if (carry == Carry::Itself) use->position = TOOLS[tool].Use_Slot;
    else if (carry != Carry::Becomes) Tool_Home = Touch_Point;
}

void Backspaview::open_bowl() {
    // Neither picks nor moves are taken while the popup grows; the clay's arrival opens the lock
    // again.
    Touch_Lock = PLAYING;
    Step_No = Stage::BowlOpening;
    Bowl_Popup->run(sound("pop_up_open.mp3"), scale_to(1, 1));
    after(1, [this] { ToolCome(Come::Clay); });
}

void Backspaview::grab_knob() {
    if (!Slider.grab(Touch_Point)) return;
    Tap_Sound();
    ProgressPanel_Come(0);
    Touch_Lock = IN_HAND;
}

// Takes only a strip that has been laid and not yet pulled. The tag changes before the strip
// flies, so a second touch on it does nothing.
void Backspaview::pull_strip(int strip) {
    Sprite* pulled = Wax_Strip[strip];
    if (pulled->tag != TREATED || !pulled->contains(Touch_Point)) return;
    audio().play("button_touch.mp3");
    pulled->tag = PULLED_OFF;
    Touch_Lock = IN_HAND;
    // Already the right stage if this was the last strip. If others remain, wait_for() sets it
    // back to PullStrip after half a second.
    Step_No = Stage::Pimples;
    HideArrow(strip);
    Wax_Patch[strip]->visible = Body_Hair[strip]->visible = false;
    reward_after(0.5f, Wax_Patch[strip]);
    pulled->run(together(jump_to(1, {pulled->position.x, -600}, 50), rotate_to(1, 360), sound("bandageout.mp3")));
    if (!all_marked(Wax_Strip, PULLED_OFF)) return wait_for(Stage::PullStrip, 0.5f);
    HideAllArrow(Wax_Strip.COUNT);
    after(1, [this] { button_IN(PIMPLE_TOOL); });
}

void Backspaview::lift_stone() {
    Sprite* stone = Stone_Use[Stone_Out_No];
    if (!stone->contains(Touch_Point)) return;
    Tap_Sound();
    Step_No = Stage::StoneFlying;
    Touch_Lock = PLAYING;
    Stone_Hint[Stone_Out_No]->visible = false;
    stone->run(together(landing({stone->position.x, -1000}), rotate_to(1, 720)));
    // The number goes up only after 0.8 seconds, so the lines below still see the stone just
    // lifted. For stone 1 the hint goes to 2 now, the number becomes 2 at 0.8, and the next lift
    // is allowed at 1.
    after(0.8f, [this] { randompart(STONES[Stone_Out_No++]); });
    if (Stone_Out_No < STONES.COUNT) {
        wait_for(Stage::LiftStone, 1);
        hint_stone(Stone_Out_No + 1);
    } else {
        after(2, [this] {
            button_IN(OIL);
            Step_No = Stage::Oil;
        });
    }
}

// Carrying

void Backspaview::touch_moved(const Touch& touch) {
    Touch_Point = touch.point;
    // Excludes the moves that still come in after a step is done, while the finger is down:
    // end_use() has set another value by then.
    if (Touch_Lock != IN_HAND) return;
    if (Tool_Held) carry_tool();
    else if (Slider.held()) sliderMethode();
    else if (const ItemRow* row = held_item()) carry_item(*row);
}

// A bottle dragged as itself is the thumb; for the other kinds the sprite in use is what moves.
Sprite* Backspaview::held_tool() const {
    return TOOLS[Tool_No].carry == Carry::Itself ? Panel_Thumb[Tool_No] : Use_Tool[Tool_No];
}

// What is in hand that isn't from the tray, if anything.
const Back::ItemRow* Backspaview::held_item() const {
    // The stage alone decides, so a stage without a row means that nothing of this sort is in
    // hand.
    const auto row = std::ranges::find(ITEMS, Step_No, &ItemRow::stage);
    return row == std::end(ITEMS) ? nullptr : &*row;
}

// Tool, probe and action follow in this order, because the action tests the probe. With the finger
// at (400, 300) the mask brush is at (400, 350), and its tip of (0, -20) puts the probe at (400,
// 330).
void Backspaview::carry_tool() {
    held_tool()->position = Touch_Point + ABOVE_FINGER;
    Tool_Tip->position = held_tool()->position + TOOLS[Tool_No].tip;
    (this->*TOOLS[Tool_No].action)();
}

void Backspaview::carry_item(const ItemRow& row) {
    Sprite* item = this->*row.item;
    item->position = row.follow(Touch_Point);
    // The probe is placed from the item as it follows the finger, before the action has had a
    // chance to push the item elsewhere.
    Tool_Tip->position = (row.tip_from_finger ? Touch_Point : item->position) + row.tip;
    (this->*row.action)();
}

// What was in hand has done its work, so lifting the finger no longer sends it back.
void Backspaview::end_use() {
    Step_No = next(Step_No);
    // This stops further moves, and with Tool_Held cleared touch_ended() doesn't take the tool for
    // one dropped halfway. Whoever calls this has to see to the unlocking.
    Touch_Lock = STEP_DONE;
    Tool_Held = false;
}

void Backspaview::put_away(Sprite* tool, Sprite* thumb) const {
    // The two swap without a gap in time: the tool flies to where it was picked up and hides, and
    // the thumb shows after half a second.
    tool->run(go_home(Tool_Home), hide());
    thumb->after(0.5f, show());
}

// Rubbing

// Every second rub counts, and fills the bar a little.
bool Backspaview::count_rub(RubClip clip) {
    play_rub(clip);
    // The sound plays for uncounted rubs too. The count runs on from step to step, so the first
    // rub of a step may be the one that counts.
    if (++Rub_Count % 2 != 0) return false;
    Progress_Bar->advance(Progress_Step);
    return true;
}

// Answers whether this move has finished the step.
bool Backspaview::rub_layer(Sprite* layer, int step, RubClip clip) {
    // The step is negative for towels and 0 for the steam, which moves only the bar. It is taken
    // on counted rubs alone, so layer and bar keep pace.
    if (count_rub(clip)) layer->opacity += step;
    if (Progress_Bar->percent() <= 96) return false;
    // Parked so that the probe no longer lies on the layer when the next step begins.
    Tool_Tip->position = PARKED;
    finish_rubbing({427, 275});
    return true;
}

void Backspaview::finish_rubbing(Vec2 reward_at) {
    end_use();
    Progress_Bar->set_percent(100);
    ToolCompleteParticle(reward_at, 1, 0, "activitySelection.plist");
    stop_rub();
}

// Brushes put a layer on, and towels take it off.
void Backspaview::rub_with_tool(int tool, Sprite* layer, int step) {
    if (!Tool_Tip->overlaps(layer) || !rub_layer(layer, step, step > 0 ? CREAM_CLIP : TOWEL_CLIP)) return;
    // The bar fills before the opacity has gone its whole way: after 214 counted rubs a towel has
    // brought 255 down to 41, so the layer is set to its end value here.
    layer->opacity = step > 0 ? 255 : 0;
    ProgressPanel_Go(0.5f);
    put_away(Use_Tool[tool], Panel_Thumb[tool]);
    // The cream has to be massaged in before the stones, so its brush makes way for the slider.
    // The other tools are followed by the next one on the tray.
    if (tool == CREAM_BRUSH) massage_after(tool, 1);
    else change_tools(tool);
}

void Backspaview::Tool3_Action() { rub_with_tool(CLEANSER_TOWEL, Cleanser_Layer, -1); }
void Backspaview::Tool7_Action() { rub_with_tool(SCRUB, Scrub_Layer, +1); }
void Backspaview::Tool8_Action() { rub_with_tool(SCRUB_TOWEL, Scrub_Layer, -1); }
void Backspaview::Tool13_Action() { rub_with_tool(MASK, Clay_Layer, +1); }
void Backspaview::Tool14_Action() { rub_with_tool(MASK_TOWEL, Clay_Layer, -1); }
void Backspaview::Tool15_Action() { rub_with_tool(CREAM_BRUSH, Cream_Layer, +1); }

// The steam leaves the cleanser's opacity as it is, and softens its look in three steps as the bar fills.
void Backspaview::Tool2_Action() {
    if (!Tool_Tip->overlaps(Cleanser_Layer)) return;
    Steam_Particle->visible = true;
    const bool done = rub_layer(Cleanser_Layer, 0, {"spa_steam.mp3", 0.78f});
    // At 60 percent this is look 2. The finishing move sets the bar to 100, which would make 4, so
    // it is held at 3, the last picture.
    if (const int softened = std::min(3, static_cast<int>(Progress_Bar->percent() / 25)); softened > 0) {
        const std::string look = format("RV_cleanser_steamed_%d.png", softened);
        // Compared by name first, so that the picture is changed three times and not on every
        // move.
        if (Cleanser_Layer->image_name() != look) Cleanser_Layer->set_image(look);
    }
    if (!done) return;
    Steam_Particle->visible = false;
    ProgressPanel_Go1();
    ToolOut(Out::SteamMachine);
}

void Backspaview::Tool4_Action() {
    constexpr Rubbing WAXING{+1, 245};
    // The bar is looked at before each patch, so the loop ends as soon as a rub has taken it past
    // 98.
    for (int n = 1; n <= Wax_Patch.COUNT && Progress_Bar->percent() <= 98; ++n) {
        Sprite* patch = Wax_Patch[n];
        if (!Tool_Tip->overlaps(patch) || !WAXING.rub(patch)) continue;
        play_rub(CREAM_CLIP);
        // About 0.102 a rub, because here every rub counts and the bar is shared by four patches:
        // it passes 98 after some 959 rubs, or roughly 240 a patch.
        Progress_Bar->advance(Progress_Step / 4.4);
        if (!WAXING.done(patch)) continue;
        HideRound1(n);
        // Marks the patch as done, so that the hint and the circles pass over it when the wax is
        // picked up again.
        patch->tag = WAXED;
        randompart(patch->position);
    }
    if (Progress_Bar->percent() <= 98) return;
    finish_rubbing({427, 280});
    HideAllRound1(Wax_Patch.COUNT);
    Tool_Tip->position = ASIDE;
    // The bar can fill while one patch still lacks a little, so all four are brought to their end
    // look.
    for (Sprite* patch : Wax_Patch) WAXING.finish(patch);
    ProgressPanel_Go(0.5f);
    put_away(Use_Tool[WAX], Panel_Thumb[WAX]);
    change_tools(WAX);
}

// One target at a time

// Marks the first untouched target under the probe and answers its number, or 0 if there is none.
int Backspaview::treat_one_of(std::span<Sprite* const> targets, Stage meanwhile) {
    const auto target =
        std::ranges::find_if(targets, [this](const Sprite* t) { return t->tag == UNTOUCHED && Tool_Tip->overlaps(t); });
    if (target == targets.end()) return 0;
    (*target)->tag = TREATED;
    // Must come before the stage is set, since end_use() steps the stage forward and would
    // otherwise move it past the one wanted.
    end_use();
    Step_No = meanwhile;
    Tool_Tip->position = ASIDE;
    HideAllRound1(10);
    // Sprites are numbered from 1, so the third in the row, at distance 2, is answered as 3; that
    // leaves 0 free to mean none.
    return static_cast<int>(target - targets.begin()) + 1;
}

void Backspaview::Tool5_Action() {
    const int laid = treat_one_of(Wax_Strip, Stage::StripSettling);
    if (laid == 0) return;
    Sprite* strip = Wax_Strip[laid];
    // The strip in hand flies for a second and hides, and at that same moment the laid strip
    // appears in its place.
    Use_Tool[STRIP]->run(landing(strip->position, "put_on_tray_metal.mp3"), hide());
    after(1, [strip] { strip->visible = true; });
    reward_after(1, strip);
    // With the last strip down the tool leaves, and a second later the arrows invite the player to
    // pull.
    if (all_marked(Wax_Strip, TREATED)) {
        after(1, [this] { button_Out(STRIP); });
        after(2, [this] { ToolCome(Come::StripArrows); });
        return;
    }
    // The strip doesn't fly back to the tray as other tools do, so its thumb is set on its slot
    // directly and shown again.
    after(1.2f, [thumb = Panel_Thumb[STRIP]] {
        thumb->position = TOOLS[STRIP].Thumb_Slot;
        thumb->visible = true;
    });
    offer_again(STRIP, Stage::LayStrip, 1.2f);
    hint_tray(STRIP, AGAIN_ON_TRAY, 1.2f);
}

void Backspaview::Tool6_Action() {
    const int popped = treat_one_of(Pimple, Stage::Scrub);
    if (popped == 0) return;
    // One second of flight and one of wiggling: two turns of 0.4 and 0.2 to straighten. The pimple
    // waits out these two seconds, shrinks during the third, and its reward comes at 3.
    Use_Tool[PIMPLE_TOOL]->run(landing(Pimple_Spot[popped]), repeat(2, rotate_to(0.2f, 10), rotate_to(0.2f, -10)),
                               rotate_to(0.2f, 0));
    Pimple[popped]->run(delay(2), sound("ouch.mp3"), scale_to(1, 0), hide());
    reward_after(3, Pimple[popped]);
    const bool last = all_marked(Pimple, TREATED);
    after(last ? 4.5f : 3, [this] { put_away(Use_Tool[PIMPLE_TOOL], Panel_Thumb[PIMPLE_TOOL]); });
    // The next tool must not arrive while the last pimple is still being rewarded and the tool,
    // which goes at 4.5, is on its way home.
    if (last) return change_tools(PIMPLE_TOOL, 6);
    offer_again(PIMPLE_TOOL, Stage::Pimples, 3.5f);
    // Home with pimples left, it shows again where to take it, as if it had been let go.
    hint_tray(PIMPLE_TOOL, AGAIN_ON_TRAY, 3.6f);
}

void Backspaview::Tool16_Action() {
    Sprite *outline = Stone_Hint[Stone_No], *stone = Stone_Use[Stone_No];
    // The tag also covers the moment between the unlocking at 1 second and the new number at 1.2:
    // a stone carried then still points at the outline just filled, and nothing happens.
    if (outline->tag != UNTOUCHED || !Tool_Tip->overlaps(outline)) return;
    outline->tag = TREATED;
    end_use();
    HideOneWayHand();
    Use_Tool[STONE]->run(landing(stone->position), hide(), [=] { stone->visible = outline->visible = true; });
    reward_after(1, stone);
    // After the last stone the order turns: the stones are lifted again from number 1, with taps
    // on the back instead of the tray.
    if (Stone_No == STONES.COUNT) {
        after(1, [this] { button_Out(STONE); });
        wait_for(Stage::LiftStone, 1);
        Stone_Out_No = 1;
        hint_stone(Stone_Out_No);
        return;
    }
    offer_again(STONE, Stage::CreamThenStones, 1);
    after(1.2f, [this] {
        Use_Tool[STONE]->set_image(format("RV_stone_use_%d.png", ++Stone_No));
        // A quick player has the next stone in hand already.
        if (Tool_Held) Stone_Hint[Stone_No]->visible = true;
    });
    hint_tray(STONE, NEW_ON_TRAY, 1);
}

// Pouring

// The bottle squeezes out its three drops by itself; the player only has to get it near.
void Backspaview::Tool1_Action() {
    // The tag lets this run once only, since the drops and the massage after it are all scheduled
    // in one go.
    if (Panel_Thumb[CLEANSER]->tag != UNTOUCHED || !Tool_Tip->overlaps(Body_Drop)) return;
    Panel_Thumb[CLEANSER]->tag = TREATED;
    Tool_Tip->position = PARKED;
    // Done by hand instead of through end_use(), because the stage must not step on yet; it is set
    // when the massage begins.
    Tool_Held = false;
    Touch_Lock = PLAYING;
    Use_Tool[CLEANSER]->run(together(landing({533, 320}), rotate_to(1, 0)), squeeze());
    Body_Drop->after(1, fade_to(2, 255));
    // The drops start to grow after 1.5, 2.5 and 3.5 seconds, while the patch on the body fades in
    // underneath between 1 and 3.
    for (int n = 1; n <= Cleanser_Drop.COUNT; ++n)
        Cleanser_Drop[n]->run(delay(0.5f + n), sound("drop.mp3"), scale_to(0.5f, 1),
                              move_to(0.5f, {423.9368f, 303.1035f}), fade_to(1, 0));
    after(4.5f, [this] { put_away(Use_Tool[CLEANSER], Panel_Thumb[CLEANSER]); });
    after(5, [this] { ToolCome(Come::Praise); });
    // Scheduled ahead of the slider for the same moment, because massage_zone() chooses its layer
    // by this stage.
    after(6, [this] { Step_No = Stage::MassageCleanser; });
    massage_after(CLEANSER, 6);
}

// Once it is near its hidden working self, the dragged item jumps there and the two change places.
bool Backspaview::lands_on(Sprite* dragged, Sprite* working) {
    // Reached with the probe, so near is enough. The dragged item then flies the rest, hides and
    // is placed back home unseen, where put_away() later shows it.
    if (!Tool_Tip->overlaps(working)) return false;
    end_use();
    dragged->run(landing(working->position), hide(), place(Tool_Home));
    working->after(1, show());
    return true;
}

void Backspaview::start_pouring(Sprite* working, const char* clip, const char* first, const char* second) {
    // Waits for the second that the flight in lands_on() takes, so that the sound and the pouring
    // pictures start with the bottle in place.
    after(1, [=, this] {
        Loop_Sound_Id = audio().play(clip);
        working->run(animate({first, second, first, second}, 0.5f));
    });
}

void Backspaview::finish_pouring(Sprite* dragged, Sprite* working, const Node* poured) {
    reward_after(Pour_Time, poured);
    // The working sprite flies to Tool_Home and the dragged one reappears there. The lock is still
    // set during the pouring, so no other pick has overwritten that place.
    after(Pour_Time, [=, this] { put_away(working, dragged); });
}

void Backspaview::Tool17_Action() {
    if (!lands_on(Panel_Thumb[OIL], Use_Tool[OIL])) return;
    start_pouring(Use_Tool[OIL], "RC_pour_liquid.mp3", "oil_bottle_use_2.png", "RV_usetool_12.png");
    // Starts when the bottle has landed and grows for two seconds, so the drop is full at 3,
    // before the massage begins at 3.5.
    Oil_Drop->after(1, scale_to(2, 1));
    finish_pouring(Panel_Thumb[OIL], Use_Tool[OIL], Oil_Drop);
    massage_after(OIL, Pour_Time + 1);
}

void Backspaview::Tool18_Action() {
    if (!lands_on(Panel_Thumb[LOTION], Use_Tool[LOTION])) return;
    // The drop falls from 1 to 2 seconds, and the patch on the back grows from 2 on, where the
    // drop has ended.
    Lotion_Drop->run(delay(1), together(move_by(1, {0, -50}), scale_to(1, 1), sound("LF_Drop.mp3")), hide());
    Lotion_Body_Drop->after(2, scale_to(1, 1));
    finish_pouring(Panel_Thumb[LOTION], Use_Tool[LOTION], Lotion_Body_Drop);
    massage_after(LOTION, Pour_Time + 1);
}

// The mixing bowl

void Backspaview::fill_bowl(Sprite* dragged, Sprite* working, Sprite* content, Out then) {
    // The content shows at the moment the container is put away, and a second later ToolOut()
    // sends that container off and calls the next.
    content->after(Pour_Time, show());
    finish_pouring(dragged, working, content);
    after(Pour_Time + 1, [this, then] { ToolOut(then); });
}

void Backspaview::Tool9_Action() {
    if (!lands_on(Clay_Thumb, Clay_Use)) return;
    start_pouring(Clay_Use, "add_powder.mp3", "RV_clay_powder_use_1.png", "RV_clay_powder_use_2.png");
    fill_bowl(Clay_Thumb, Clay_Use, Bowl_Clay, Out::Clay);
}

void Backspaview::Tool10_Action() {
    if (!lands_on(Rose_Thumb, Rose_Use)) return;
    start_pouring(Rose_Use, "RC_pour_liquid.mp3", "RV_rose_water_use_1.png", "RV_rose_water_use_2.png");
    fill_bowl(Rose_Thumb, Rose_Use, Bowl_Rose, Out::RoseWater);
}

void Backspaview::Tool11_Action() {
    if (!lands_on(Stick_Thumb, Stick_Use)) return;
    // The stick isn't put away after landing: it stays in the bowl as the next thing to pick, so
    // the hint changes to the stirring way.
    Hint_From = STIR_FROM;
    Hint_To = STIR_TO;
    hint_item(1);
    unlock_after(1);
}

// `Bowl_Mix` is only the area to stir in; the mixture is shown by `Bowl_Clay`.
void Backspaview::Tool12_Action() {
    // Keeps the stick inside the bowl: with the finger at 200 it stands at 295. The probe was
    // placed before this, so stirring still depends on where the finger really is.
    if (Stick_Use->position.x <= 290) Stick_Use->position.x = 295;
    if (Stick_Use->position.x >= 450) Stick_Use->position.x = 445;
    if (!Tool_Tip->overlaps(Bowl_Mix)) return;
    ++Stir_Count;
    play_rub({"pour.mp3", 1.72f});
    Bowl_Clay->visible = true;
    for (int n = 1; n <= MIX_FRAMES.COUNT; ++n)
        if (Stir_Count == MIX_FRAMES[n]) Bowl_Clay->set_image(format("RV_mix_ani_%d.png", n));
    // At stir 15 the powder and the rose water go. The next stir shows Bowl_Clay again, now with
    // the mixture's picture, while Bowl_Rose stays hidden.
    if (Stir_Count == MIX_FRAMES[1]) Bowl_Clay->visible = Bowl_Rose->visible = false;
    if (Stir_Count < STIRS) return;

    end_use();
    Stir_Count = 100;
    stop_rub();
    ToolCompleteParticle(CENTRE, 1, 1, "end_part.plist");
    Stick_Use->visible = false;
    Stick_Use->position = PARKED;
    // The lock stays at STEP_DONE meanwhile; closing the bowl offers the mask brush and opens it.
    after(1, [this] { ToolOut(Out::Stick); });
}

// Letting go keeps all progress

void Backspaview::touch_ended(const Touch& touch) {
    Touch_Point = touch.point;
    // A finished step has already left its carrying stage and cleared Tool_Held, so lifting the
    // finger afterwards doesn't send that item or tool home again.
    if (const ItemRow* row = held_item()) return_item(*row);
    else if (Tool_Held) return_tool();
    else if (Slider.held()) release_knob();
}

void Backspaview::return_item(const ItemRow& row) {
    Sprite* item = this->*row.item;
    // Back from carrying to waiting for the pick, so that take() can step forward again. The stir
    // count and the bar are left alone.
    Step_No = previous(Step_No);
    stop_rub();
    Return_Sound();
    item->run(go_home(Tool_Home), show());
    if (row.stage == Stage::Steam) OneWayHandMove(STEAM_FROM, STEAM_TO, 1, 0.6f, 0.7f);
    else hint_item(0.6f);
    unlock_after(0.6f);
}

void Backspaview::return_tool() {
    Return_Sound();
    // held_tool() goes by Tool_No and not by this flag, so the sprite can still be found below.
    Tool_Held = false;
    HideAllArrow(10);
    stop_rub();
    const Carry carry = TOOLS[Tool_No].carry;
    // Tools that lie beside their thumb, and bottles that are their own thumb, have to stay in
    // sight on the tray; the others hide once home, and their thumb takes over.
    held_tool()->run(go_home(Tool_Home), carry == Carry::Beside || carry == Carry::Itself ? show() : hide());
    Panel_Thumb[Tool_No]->opacity = FREE;
    Panel_Thumb[Tool_No]->after(0.5f, show());
    // In hand the towel had another picture, so the one for the tray is put back.
    if (Tool_No == MASK_TOWEL) Use_Tool[MASK_TOWEL]->set_image("RV_usetool_9.png");
    hint_tray(Tool_No, AGAIN_ON_TRAY, 0.6f);
    unlock_after(0.6f);
}

void Backspaview::release_knob() {
    OneWayHandMove(KNOB_FROM, KNOB_TO, 0, 1.2f);
    audio().stop(Loop_Sound_Id);
    // The markers keep their wear and the bar its level, so the massage goes on from here at the
    // next grab. The lock opens without a wait, as nothing has to fly home.
    Slider.let_go();
    unlock_after(0);
}

}  // namespace salon
