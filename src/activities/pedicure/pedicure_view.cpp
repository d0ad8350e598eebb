/*
 * Runs a foot treatment as a list of steps handed to the base class `NailSpa`. The constructor
 * builds the sprites, then the tables of hints and steps that refer to them. A step that is rubbed
 * describes its work as data in a `Rub`; the others go through `use_tool`, where a method looks
 * for a hit, marks the place as treated, starts the animation and then repeats or ends the step.
 * Progress is kept in the sprites themselves, as opacity, scale or visibility, and the hints test
 * the same sprites to find what is still to do.
 */
#include "activities/pedicure/pedicure_view.h"

namespace salon {
namespace {

// Where a hint leads.
enum HintKind {
    // `list_hints` pairs each value with its hint, and a step names the one it wants. Steps can
    // share: the four at the tub use `TO_TUB`, and rinsing and buffing both use `TO_FOOT`.
    TO_PLATE = 1,
    TO_LONG_NAIL,
    TO_ROUGH_NAILS,
    TO_DRY_NAILS,
    TO_TUB,
    TO_CUTICLES,
    TO_BARE_FOOT,
    TO_SHAMPOO,
    TO_FOOT,
    TO_WET_FOOT,
    TO_BARE_LEG,
    TO_LEG_CREAM,
    TO_PUSHED_NAILS,
    TO_BLOB_PLACE,
    TO_BLOB,
};

// Lists of toes hold one whole foot and then the other, so entry 0 and entry 5 are the big toes.
// Lists with one sprite a foot use 0 and 1 in the same order.
constexpr int TOES = 5, DROPS_A_FOOT = 7;
// A foot's `Dull_Nail` is FREE once it is filed, USED once it is pushed, and then this.
constexpr std::uint8_t OILED = 253;

// The sign is the direction. What `ON` builds up a later `OFF` can take away, as the leg cream in
// `LEG_CREAM` and `WIPE`.
constexpr Rubbing ON{+1, 248}, OFF{-1, 7}, SHAMPOO_OFF{-1, 6}, BLOB_OFF{-2, 7};
constexpr double BAR_STEP = 0.2;
// Where the shampoo and the moisturizer land, from the finger that holds them.
constexpr Vec2 SHAMPOO_FLOW{180, 70}, SQUEEZED_OUT{-62, 78};
// The middle of the file's emery, which lies across the toes while the finger is on them.
constexpr Vec2 FILE_EMERY{-63, -2};

constexpr auto ROOM = "PV_leg_view_bg.png", SHADOW = "PV_leg_shadow.png", LEGS = "PV_leg.png",
               DUST = "PV_leg_dust_for_1_to_7_tool.png", CREAM_SHUT = "PV_cream_tool_2.png";

// How the pusher's blade goes from toenail to toenail on each foot, as it is drawn for that foot.
struct PusherPath {
    const char* image;
    Vec2 blade, wiggle;  // the blade from the finger
    std::array<Vec2, TOES> stops;
};
// Indexed by foot, in the order of `Dull_Nail`. The second image holds its blade on the other side
// of the finger, so the x of `blade` and `wiggle` changes sign. Both rows of stops start at the
// big toe and go outwards, x 315 to 108 and 463 to 673.
constexpr PusherPath PUSHER_PATHS[] = {
    {"PV_cuticle_pusher_use.png", {30, 95}, {-3, -6}, {{{315, 258}, {244, 268}, {191, 302}, {142, 335}, {108, 355}}}},
    {"PV_cuticle_pusher_useright.png",
     {-30, 95},
     {3, -6},
     {{{463, 255}, {535, 266}, {590, 300}, {639, 333}, {673, 355}}}},
};

// clang-format off
constexpr Vec2 WATER_DROPS[] = {
    {205, 758}, {262, 630}, {199, 589}, {162, 521}, {267, 465}, {153, 387}, {310, 300},
    {568, 744}, {519, 591}, {583, 552}, {628, 478}, {495, 428}, {454, 300}, {625, 374},
};
// Five for each foot, big toe first, since `oil_nails` finds a drop at foot * `TOES` + toe: foot
// 1, toe 2 is entry 7, {587, 351}.
constexpr Vec2 OIL_DROPS[] = {
    {314, 300}, {242, 319}, {188, 351}, {142, 392}, {113, 414},
    {461, 302}, {533, 319}, {587, 351}, {634, 387}, {667, 412},
};
constexpr Vec2 NAIL_PAINT_POINTS[] = {
    {314, 247}, {243, 264}, {188, 299}, {142, 338}, {112, 363},
    {465, 247}, {535, 266}, {590, 302}, {636, 337}, {667, 363},
};
// clang-format on

// A foot's big toenail: where the tools that treat all five at once start, and ring.
NailSpa::Sprites big_toes(const NailSpa::Sprites& nails) { return {nails[0], nails[TOES]}; }

// Shows in the debug log how far the building has got.
void log_mark(const char* mark) { log_debug(format("%s...........", mark)); }

bool is_hidden(const Node* node) { return !node->visible; }
// Serves the cream blobs too, as `BLOB_OFF` has the same limit of 7. The shampoo stops at 6, so
// its hint tests `SHAMPOO_OFF` instead.
bool is_left_on(const Node* node) { return !OFF.done(node); }

}  // namespace

// Building

Pedicure_View::Pedicure_View()
    : NailSpa(NAME, coin_panal_Pedicure_View, POLISH, {"PVN_nail_colour_%d.png", "PVN_nail_colour_use_%d.png"}) {
    for (const char* mark : {"A000", "A001", "A002"}) log_mark(mark);
    build_feet();
    build_guides(2 * TOES);
    for (const char* mark : {"A66", "A77"}) log_mark(mark);
    build_toenails();
    build_tub();
    build_first_tools();
    build_later_tools();
    build_polish(NAIL_PAINT_POINTS);
    build_popups();
    // The tables come after the builders because they take the sprites' pointers and sizes;
    // `Cream_Blobs.front()`, for one, needs a filled row. The first steps come before the later
    // ones, which use `shampoo_tray_` again.
    list_hints();
    list_first_steps();
    list_later_steps();
    if (store().get_int(POLISH_KEY) == 1) Panel->unlock();
}

void Pedicure_View::build_feet() {
    Background = add_sprite(ROOM, CENTRE);
    for (const char* image : {"PV_pillow.png", SHADOW, LEGS}) add_sprite(image, CENTRE);
    Red_Dust = {add_sprite("PV_red_dust_left.png", CENTRE, HIDDEN),
                add_sprite("PV_red_dust_right.png", CENTRE, HIDDEN)};
    Leg_Dust = add_sprite(DUST, CENTRE);
    log_mark("A22");
    // Built hidden and stretched over the foot, as a place to rub rather than a picture. `RINSE`
    // takes it off, `DRY` brings it back on and `BUFF` takes it off again, so each of these steps
    // leaves the zone as the next one needs it. A change to their order or direction would break
    // that chain.
    Foot_Zone = add_row("CloseNormal.png", {{233, 575}, {551, 575}}, {.scale = {3, 7}, .visible = false});
    Bubble = add_row("PV9_bubble1.png", {{256, 561}, {576, 561}}, {.rotation = -150, .opacity = 0});
    // A scale of 0 is what the `TO_BARE_FOOT` hint reads as a foot without shampoo, until
    // `shampoo_foot` makes the blob grow.
    Shampoo_On_Feet = add_row("PV_sampoo_on_feet.png", {{233, 560}, {557, 560}}, SHRUNK);
    log_mark("A33");
    Drops = add_row("PV_drop.png", WATER_DROPS, CLEAR);
    log_mark("A44");
    Cream_On_Leg = {add_sprite("PV_cream_on_leg_left.png", {234, 578}, CLEAR),
                    add_sprite("PV_cream_on_leg_right.png", {544, 578}, CLEAR)};
    log_mark("A55");
}

// The overlays are named for her own right and left.
void Pedicure_View::build_toenails() {
    constexpr Vec2 RIGHT{222, 297}, LEFT{553, 296};
    // These images are named the other way round from the overlays below: the `left` pieces, at x
    // 109 to 310, belong to the foot whose overlay is called `right`, at x 222. Go by the index,
    // where that foot comes first in both lists.
    Nail_Pieces = add_row("PV_left_nail_%d.png", {{310, 225}, {240, 251}, {186, 286}, {140, 326}, {109, 356}});
    for (Sprite* piece : add_row("PV_right_nail_%d.png", {{466, 225}, {536, 251}, {590, 286}, {637, 326}, {667, 356}}))
        Nail_Pieces.push_back(piece);
    Dull_Nail = {add_sprite("PV_dull_nail_right.png", RIGHT, CLEAR), add_sprite("PV_dull_nail_left.png", LEFT, CLEAR)};
    log_mark("A88");
    Nail_Cream = {add_sprite("PV_nail_cream_right.png", RIGHT, CLEAR),
                  add_sprite("PV_nail_cream_left.png", LEFT, CLEAR)};
}

void Pedicure_View::build_tub() {
    // The tub is a second picture of the whole room, kept in one layer. Growing the layer to 1
    // covers the scene, and shrinking it to 0 uncovers the feet beneath, so neither picture has to
    // be taken apart.
    Tub_Layer = add_layer({}, SHRUNK);
    for (const char* image : {ROOM, "PV5_tub.png", SHADOW, LEGS, DUST, "PV5_water.png"})
        Tub_Layer->add_sprite(image, CENTRE);
    Water_Inside = Tub_Layer->add_sprite("PV6_water_inside.png", CENTRE, CLEAR);
    Inside_Rose_Petals = Tub_Layer->add_sprite("PV7_inside_rose_petals.png", CENTRE, SHRUNK);
    Tub_Bubble = Tub_Layer->add_sprite("PV9_bubble.png", {384, 547}, CLEAR);
    log_mark("A99");
}

void Pedicure_View::build_first_tools() {
    Tool_Plate = add_sprite("PV_plate.png", {1098, 60});
    Accessories = {add_sprite("PV_anklet_left.png", {222, 844}), add_sprite("PV_anklet_right.png", {555, 839}),
                   add_sprite("PV_ring1.png", {523, 310}), add_sprite("PV_ring2.png", {255, 328})};
    // In the same order as `Accessories`: left anklet, right anklet, first ring, second ring.
    Accessory_Thumbs = {add_sprite("PV_left_anklet_thumb.png", {580, 64}, HIDDEN),
                        add_sprite("PV_right_anklet_thumb.png", {628, 60}, HIDDEN),
                        add_sprite("PV_ring1_thumb.png", {653, 79}, HIDDEN),
                        add_sprite("PV_ring2_thumb.png", {543, 74}, HIDDEN)};
    build_cutter_and_file(FILE_EMERY);
    Cream_Tool = add_sprite(CREAM_SHUT, {1100, 100});
    Cream_Tool_Use = add_in_hand("PV_stick_use2.png");
    build_soak_tools();
    Shampoo = add_sprite("PV9_shampoo.png", {1100, 190});
    Shampoo_Use = add_in_hand("PV9_shampoo_use.png");
    Shampoo_Particle = add_spray(Shampoo_Use, "shampoo_drop_pv.plist", {317, 340});
    Shampoo_Particle->scale = 1.5f;
    Cuticle_Pusher = add_sprite("PV_cuticle_pusher.png", {1100, 75});
    Cuticle_Pusher_Use = add_in_hand(PUSHER_PATHS[0].image);
}

void Pedicure_View::build_later_tools() {
    Brush = add_sprite("PV_brush_tool.png", {1100, 75});
    Cream_Box = add_sprite("PV_cream_box.png", {1133, 115});
    Brush_Use = add_in_hand("PV_brush_use_1.png");
    Shower = add_sprite("PV_shower_tool.png", {1100, 90});
    Shower_Use = add_in_hand("PV_shower_use.png");
    Shower_Particle = add_spray(Shower_Use, "shower_pv.plist", {175, 300}, -1);
    build_towel();
    Nail_Drops = add_row("PV_nail_drop.png", OIL_DROPS, HIDDEN);
    build_oil();
    Foot_Roller = add_sprite("PV_buff_feet_roller_tool.png", {1100, 90});
    Foot_Roller_Use = add_in_hand("PV_buff_feet_roller_use.png");
    // The two zeros do different work. Being hidden marks a place that still wants cream, for
    // `squeeze_cream` and its hint, while the scale is there for the blob to grow from.
    Cream_Blobs =
        add_row("PV_cream.png", {{218, 441}, {242, 579}, {550, 637}, {576, 469}}, {.scale = 0, .visible = false});
    Moisturizer = add_sprite("PV_moisturizer_use.png", {1100, 175});
    Moisturizer_Use = add_in_hand("PV_moisturizer_use.png");
    Cream_Particle = add_spray(Moisturizer_Use, "cream_pv.plist", {0, 255});
    Rub_Hand = add_sprite("PV_rub_hand.png", {1125, 105});
}

void Pedicure_View::list_hints() {
    // The variable hides the function of the same name, even in its own initializer, hence the
    // `salon::`.
    const Sprites big_toes = salon::big_toes(Nail_Paints);
    // The rub hand covers a blob from half its height and the blob's away; it is led in deep enough to rub
    // round where its hint ends.
    constexpr float DEEP_ENOUGH = 55;
    // Half of both heights together is how far apart the centres are when hand and blob just
    // touch. With heights of 200 and 90, say, that is 145, and the hint would stop 90 short of the
    // blob.
    const float rub_hand_reach = (Rub_Hand->size.y + Cream_Blobs.front()->size.y) / 2;
    // The test runs on the second entry, the sprites that carry the state. Where big toes follow
    // it, they are the places to point at instead: an overlay such as `Dull_Nail` spans all five
    // toes, and its middle is not where the tool starts.
    Hints = {
        {TO_PLATE, {PLATE_HINT, Accessories, is_shown}},
        {TO_LONG_NAIL, nearest_first({PLATE_HINT, Nail_Pieces, is_shown})},
        {TO_ROUGH_NAILS, {PLATE_HINT, Dull_Nail, is_faint, big_toes}},
        {TO_DRY_NAILS, {PLATE_HINT, Nail_Cream, is_faint, big_toes}},
        {TO_TUB, {PLATE_HINT, {Target_Probe}}},
        {TO_CUTICLES, nearest_first({PLATE_HINT, Dull_Nail, is_free, big_toes})},
        {TO_BARE_FOOT, {PLATE_HINT, Shampoo_On_Feet, [](const Node* blob) { return blob->scale == 0; }}},
        {TO_SHAMPOO, {PLATE_HINT, Shampoo_On_Feet, [](const Node* blob) { return !SHAMPOO_OFF.done(blob); }}},
        {TO_FOOT, {PLATE_HINT, Foot_Zone, is_left_on}},
        {TO_WET_FOOT, {PLATE_HINT, Foot_Zone, is_faint}},
        {TO_BARE_LEG, {PLATE_HINT, Cream_On_Leg, is_faint}},
        {TO_LEG_CREAM, {PLATE_HINT, Cream_On_Leg, is_left_on}},
        {TO_PUSHED_NAILS, nearest_first({PLATE_HINT, Dull_Nail, is_used, big_toes})},
        {TO_BLOB_PLACE, nearest_first({PLATE_HINT, Cream_Blobs, is_hidden})},
        {TO_BLOB,
         {.from = PLATE_HINT, .targets = Cream_Blobs, .wanted = is_left_on, .short_of = rub_hand_reach - DEEP_ENOUGH}},
    };
}

void Pedicure_View::list_first_steps() {
    const Markers toes{big_toes(Nail_Paints), 0.5f};
    add_step({TAKE_OFF, add_accessory_tray(), TO_PLATE});
    add_step({.stage = CUT,
              .tray = add_tray({Nail_Cutter_Use, Nail_Cutter, CUTTER_TIP}, {Nail_Pieces}),
              .hint = TO_LONG_NAIL,
              .reward_at = BY_THE_NAILS});
    add_step({.stage = SHAPE,
              .tray = add_tray({Nail_Shaper_Use, Nail_Shaper, FILE_EMERY}, toes),
              .hint = TO_ROUGH_NAILS,
              .reward_at = BY_THE_NAILS,
              .rub = Rub{patches(Dull_Nail), ON, BAR_STEP, COTTON_CLIP, Shaper_Particle}});

    // The jar stays on the tray, open, while its stick is out.
    add_step({.stage = NAIL_CREAM,
              .tray = add_tray({Cream_Tool_Use, Cream_Tool, Vec2{-105, -60}}, toes),
              .hint = TO_DRY_NAILS,
              .reward_at = BY_THE_NAILS,
              .rub = Rub{patches(Nail_Cream), ON, BAR_STEP, CREAM_CLIP},
              .on_pick =
                  [this] {
                      // The open jar stays until `thumb_back` puts the shut image on it again.
                      Cream_Tool->set_image("PV_cream_tool.png");
                      Cream_Tool->visible = true;
                  },
              .thumb_back = change_image(CREAM_SHUT)});

    // The tub and the petals have a single sprite for tray and hand, so their second entry is
    // null; the rose water has one for each.
    add_step({TUB, add_tray({Water_Tub_Tool, nullptr, AT_FINGER, 1}), TO_TUB});
    add_step({ROSE_WATER, add_tray({Rose_Water_Use, Rose_Water, ROSE_WATER_FLOW, 1}), TO_TUB});
    add_step({PETALS, add_tray({Rose_Petals, nullptr, PETALS_FALL, 1}), TO_TUB});
    // Kept in a member because `SHAMPOO_FEET` brings the same tray back in `list_later_steps`.
    shampoo_tray_ = add_tray({Shampoo_Use, Shampoo, SHAMPOO_FLOW, 1});
    add_step({SHAMPOO_TUB, shampoo_tray_, TO_TUB});
    // The pick puts the first foot's image back, since the tray was given that image's blade, {30,
    // 95}, as the tip. Without this, the pusher would be picked up again with the image of the
    // foot it treated last.
    add_step({.stage = PUSH,
              .tray = add_tray({Cuticle_Pusher_Use, Cuticle_Pusher, PUSHER_PATHS[0].blade, 1}, toes),
              .hint = TO_CUTICLES,
              .reward_at = BY_THE_NAILS,
              .on_pick = [this] { Cuticle_Pusher_Use->set_image(PUSHER_PATHS[0].image); }});
}

void Pedicure_View::list_later_steps() {
    const Markers legs{Cream_On_Leg, 0.5f};
    // Each is described once for two uses. The brush needs two trays, as `LEG_CREAM` has the box
    // of cream beside it; the towel's one tray serves both `DRY` and `WIPE`.
    const Tool brush{Brush_Use, Brush, Vec2{-1, -121}, 3}, towel{Towel_Use, Towel, AT_FINGER, 3};
    std::vector<Patch> lathering, rinsing, drying;
    // A patch names the sprite that is rubbed, then those that appear with the rubbing, then those
    // that fade. This links the three steps: lathering brings the bubbles that rinsing removes,
    // and rinsing brings the drops that drying removes.
    for (const int foot : {0, 1}) {
        lathering.push_back({Shampoo_On_Feet[foot], {Bubble[foot]}, {Red_Dust[foot]}});
        rinsing.push_back({Foot_Zone[foot], drops_on(foot), {Bubble[foot]}});
        drying.push_back({Foot_Zone[foot], {}, drops_on(foot)});
    }

    add_step({SHAMPOO_FEET, shampoo_tray_, TO_BARE_FOOT});
    add_step({.stage = LATHER,
              .tray = add_tray(brush, legs),
              .hint = TO_SHAMPOO,
              .rub = Rub{.patches = lathering,
                         .way = SHAMPOO_OFF,
                         .bar_step = BAR_STEP,
                         .clip = BRUSH_CLIP,
                         .hides_markers = false}});
    add_shower_step(RINSE, TO_FOOT, 5, legs, Rub{rinsing, OFF, BAR_STEP, {}, Shower_Particle});
    const int towel_tray = add_tray(towel, legs);
    add_step({.stage = DRY, .tray = towel_tray, .hint = TO_WET_FOOT, .rub = Rub{drying, ON, BAR_STEP, TOWEL_CLIP}});
    add_step({.stage = LEG_CREAM,
              .tray = add_tray(brush, legs, {Cream_Box}),
              .hint = TO_BARE_LEG,
              .rub = Rub{patches(Cream_On_Leg), ON, BAR_STEP, BRUSH_CLIP}});
    add_step({.stage = WIPE,
              .tray = towel_tray,
              .hint = TO_LEG_CREAM,
              .rub = Rub{patches(Cream_On_Leg), OFF, BAR_STEP, TOWEL_CLIP}});
    add_step({.stage = OIL,
              .tray = add_tray({Nail_Growth_Oil_Use, Nail_Growth_Oil, DROPPER_TIP, 1}, {big_toes(Nail_Paints), 0.5f}),
              .hint = TO_PUSHED_NAILS,
              .reward_at = BY_THE_NAILS});
    add_step({.stage = BUFF,
              .tray = add_tray({Foot_Roller_Use, Foot_Roller, Vec2{1, 160}, 3}, legs),
              .hint = TO_FOOT,
              .rub = Rub{patches(Foot_Zone), OFF, BAR_STEP, COTTON_CLIP}});
    add_step({SQUEEZE, add_tray({Moisturizer_Use, Moisturizer, SQUEEZED_OUT, 1}, {Cream_Blobs}), TO_BLOB_PLACE});
    add_step({.stage = MASSAGE,
              .tray = add_tray({Rub_Hand, nullptr, AT_FINGER}, {Cream_Blobs}),
              .hint = TO_BLOB,
              .rub = Rub{patches(Cream_Blobs), BLOB_OFF, BAR_STEP, COTTON_CLIP}});
}

// Foot 0 gets drops 0 to 6 and foot 1 gets 7 to 13, so `WATER_DROPS` has to list seven for each
// foot, in that order.
NailSpa::Sprites Pedicure_View::drops_on(int foot) const {
    const auto middle = Drops.begin() + DROPS_A_FOOT;
    return foot == 0 ? Sprites(Drops.begin(), middle) : Sprites(middle, Drops.end());
}

// Comings and goings

void Pedicure_View::prepare_tray() {
    // The brush makes room for the box of cream.
    if (!polishing() && step().stage == LEG_CREAM) Brush->position = {1075, 95};
}

void Pedicure_View::ViewCompleteParticle() {
    celebrate();
    bar_->Enter_Next_Btn();
}

std::string Pedicure_View::paint_image(int nail, int colour) const {
    return format("PVN_colouring_nail_%d_%d.png", nail, colour);
}

void Pedicure_View::whiteFlashEffect() {
    flash();
    // The layer grows from 0.35 to 0.45 s and the tool goes at 0.4 s, while the picture with the
    // tub is opening over it.
    Tub_Layer->after(0.35f, scale_to(0.1f, 1));
    Water_Tub_Tool->after(0.4f, hide());
}

// The feet come out of the tub with the dust soaked off and the skin red.
void Pedicure_View::popup_method() {
    // All of this is changed while the tub's layer still covers the scene. Done after the
    // shrinking, the player would see the dust vanish from feet already in view.
    for (Sprite* washed_off : {Nail_Cream[0], Nail_Cream[1], Leg_Dust}) washed_off->visible = false;
    for (Sprite* dust : Red_Dust) dust->visible = true;
    audio().play("pop_up_open.mp3");
    Tub_Layer->run(scale_to(1, 0, Ease::BackIn));
}

// The tools that aren't rubbed

void Pedicure_View::use_tool() {
    // The stages left to `default` are the rubbed ones, whose work is in their `Rub`. A new step
    // without a `Rub` needs a case here, or its tool does nothing.
    switch (Step_No) {
        case TAKE_OFF: return take_off_accessory();
        case CUT: return cut_nail();
        case TUB: return set_down_tub([this] { whiteFlashEffect(); });
        case ROSE_WATER: return pour_rose_water();
        case PETALS: return pour_petals();
        case SHAMPOO_TUB: return shampoo_tub();
        case PUSH: return push_cuticles();
        case SHAMPOO_FEET: return shampoo_foot();
        case OIL: return oil_nails();
        case SQUEEZE: return squeeze_cream();
        default: break;
    }
}

// A fallen tip is hidden, and doesn't count again.
void Pedicure_View::cut_nail() {
    const auto nail = hit(tip_point(), Nail_Pieces, is_shown);
    if (!nail) return;
    Sprite* piece = Nail_Pieces[*nail];
    piece->run(delay(SNIP_TIME), hop(0.2f), move_by(0.4f, {0, -500}), hide());
    // The place is worked out from the tip that was cut: the first piece, at {310, 225}, gives
    // {313, 120}.
    snip(piece->position + Vec2{3, -105}, Nail_Pieces);
}

void Pedicure_View::shampoo_tub() {
    if (!hit_tub()) return;
    pour(Shampoo_Particle, Tub_Bubble, "drop.mp3", fade_to(POUR_TIME, 255));
    work_and_return(sequence(skip_to({175, 591}), delay(2)), BOTTLE_BACK);
    // `BOTTLE_BACK` is given to both calls, so the end of the step is timed with the bottle's
    // return. The tub is told to close before the next tray is called.
    end_step(BOTTLE_BACK, sequence(
                              soak(), [this] { popup_method(); }, next_tray()));
}

void Pedicure_View::push_cuticles() {
    // The two lists work as a pair: `Dull_Nail` tells which foot is still `FREE`, and the big toes
    // are where the blade has to touch. The result is the foot's index, or empty on a miss.
    const auto foot = hit(Tool_Tip->box(), Dull_Nail, is_free, big_toes(Nail_Paints));
    if (!foot) return;
    const auto& [image, blade, wiggle, stops] = PUSHER_PATHS[*foot];
    // Marked before the animation starts, so that this foot can't be hit again while the pusher
    // works. The mark is also what `oil_nails` looks for later.
    Dull_Nail[*foot]->opacity = USED;
    // The sound runs from 0.5 to 7.5 s, inside the 8 s given to the tool below. A change to the
    // pace of the toes means changing these times together.
    Sound_Gate->run(delay(0.5f), start_loop(COTTON_CLIP.file), delay(7), stop_loop());
    Cuticle_Pusher_Use->set_image(image);
    work_and_return(along_toes(stops, blade, push_and_pull(wiggle)), 8);
    // This foot is already marked, so the test sees it as done: after the first foot one is still
    // `FREE` and the step repeats, after the second it ends.
    repeat_or_end(std::ranges::none_of(Dull_Nail, is_free), 8.1f);
}

// A skip to the first toe and a glide to each of the others, with the same work at every one. The tool
// works at `tip` from where it is held.
Action Pedicure_View::along_toes(std::span<const Vec2> stops, Vec2 tip, const Action& work) {
    // The moves place the tool by the finger, so `tip` is taken off each stop to bring the working
    // end there: the first foot's big toe at {315, 258} with the blade at {30, 95} gives {285,
    // 163}. Five stops make one skip, four glides and five rounds of work. `stops` must not be
    // empty, as its first entry is read unchecked.
    std::vector<Action> moves{skip_to(stops[0] - tip), work};
    for (const Vec2 stop : stops.subspan(1)) moves.push_back(sequence(move_to(0.5f, stop - tip), work));
    return {Action::Group::Sequence, std::move(moves)};
}

void Pedicure_View::shampoo_foot() {
    const auto foot = hit(probe()->box(), Shampoo_On_Feet, is_free);
    if (!foot) return;
    Sprite* blob = Shampoo_On_Feet[*foot];
    // The mark takes the blob out of the next `hit`, and out of the test at the end, at once,
    // while its picture is still growing.
    blob->opacity = USED;
    pour(Shampoo_Particle, blob, "drop.mp3", scale_to(POUR_TIME, 1));
    // The bottle is held so that the flow lands on the blob: {233, 560} less {180, 70} is {53,
    // 490}.
    work_and_return(sequence(skip_to(blob->position - SHAMPOO_FLOW), delay(2)), BOTTLE_BACK);
    repeat_or_end(std::ranges::none_of(Shampoo_On_Feet, is_free), BOTTLE_BACK);
}

void Pedicure_View::oil_nails() {
    const auto foot = hit(Tool_Tip->box(), Dull_Nail, is_used, big_toes(Nail_Paints));
    if (!foot) return;
    // With a value of its own, the foot no longer passes `is_used`, and it doesn't go back to
    // `FREE` either.
    Dull_Nail[*foot]->opacity = OILED;
    std::array<Vec2, TOES> stops;
    for (int toe = 0; toe < TOES; ++toe) {
        Sprite* drop = Nail_Drops[*foot * TOES + toe];
        // The dropper's path is taken from the drops themselves, so moving a drop in `OIL_DROPS`
        // moves the dropper with it.
        stops[toe] = drop->position;
        // A toe costs the dropper 1 s, a glide of 0.5 and a pause of 0.5, and so the drips are 1 s
        // apart: 0.5, 1.5 and on to 4.5 s. The 5.5 s below leaves room for the last one.
        drip(drop, toe + 0.5f);
    }
    work_and_return(along_toes(stops, DROPPER_TIP, delay(0.5f)), 5.5f);
    repeat_or_end(std::ranges::none_of(Dull_Nail, is_used), 5.6f);
}

void Pedicure_View::squeeze_cream() {
    const auto place = hit(probe()->box(), Cream_Blobs, is_hidden);
    if (!place) return;
    Sprite* blob = Cream_Blobs[*place];
    // Shown at once although its scale is still 0, because visibility is the mark that the place
    // is taken; the blob starts to grow 0.6 s later.
    blob->visible = true;
    // The spray shows from 0.6 to 1.1 s, the same half second in which the blob grows.
    Cream_Particle->run(delay(0.6f), show(), delay(0.5f), hide());
    blob->run(delay(0.6f), sound("squeeze_cream.mp3"), scale_to(0.5f, 1));
    // `SQUEEZED_OUT` points to the left of the finger, so taking it off moves the hand to the
    // right: a blob at {218, 441} puts it at {280, 363}.
    work_and_return(sequence(skip_to(blob->position - SQUEEZED_OUT), delay(0.7f)), 1.7f);
    repeat_or_end(count_up(Cream_Count, Cream_Blobs), 1.8f);
}

}  // namespace salon
