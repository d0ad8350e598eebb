/*
 * Builds one hand's manicure as a list of steps, then moves through them by `Step_No`. The
 * constructor first makes the sprites and then describes each step: its tray, hint and reward
 * place, and, for rubbed tools, the layers that the rubbing brings on or takes off. During play a
 * held tool without such a rub goes through `use_tool`, while bare-finger taps on jars and laid
 * strips go through `touch_began`. What has been done is largely kept in the sprites themselves:
 * opacity marks a nail, a skin or a strip as free or used, and the same mark steers both the hit
 * tests and the hints. Several trays, the cream blob and the shampoo serve more than one step, so
 * their state has to be put back between uses.
 */
#include "activities/manicure/manicure_view.h"

namespace salon {
namespace {

// Where a hint leads, or what it taps.
enum HintKind {
    TO_PLATE = 1,
    TO_LONG_NAIL,
    TO_ROUGH_NAIL,
    // This and TAP_STRIP have no entry in `Hints`, because they show a tap instead of a way from
    // one place to another. `OneWayHand` must catch both before it hands the kind to the base
    // class.
    TAP_JAR,
    TO_HAIR,
    TO_WAX,
    TO_DRY_NAIL,
    TO_HAND,
    TO_CUTICLE,
    TAP_STRIP,
    TO_FILED_NAIL,
    TO_BLOB,
};

// A strip's place is FREE at first, USED once the strip is laid, and then this.
constexpr std::uint8_t RIPPED = 253;

// The sign goes with how the layer starts. The positive ones serve layers that are built CLEAR,
// and OFF serves layers that an earlier step has rubbed on.
constexpr Rubbing FILE_ON{+3, 248}, SPREAD_ON{+2, 248}, ON{+1, 250}, OFF{-1, 5};
constexpr double BAR_STEP = 0.4;

// The order of the nails is shared by every row of nail sprites, so index 2 is the same finger in
// `Full_Nails`, `Extra_Skins` and `Nail_Drops`. Reordering one list alone would make a cut or a
// push act on another finger.
constexpr Vec2 NAILS[] = {{136, 388}, {239, 235}, {294, 179}, {375, 208}, {613, 479}};
constexpr Vec2 NAIL_PAINT_POINTS[] = {{134, 464}, {238, 314}, {292, 253}, {373, 286}, {614, 554}};
constexpr Vec2 BEHIND_JAR{1080, 90}, STICK_DIPPED{656, 310}, BRUSH_DIPPED{617, 324};
constexpr Vec2 STICK_TIP{-87, -116}, BRISTLES{1, -115}, NAIL_END{0, -20};
constexpr Vec2 JAR_HINT{633, 233};
// Where the shampoo lands, from the finger that holds the bottle.
constexpr Vec2 SHAMPOO_FLOW{-168, -52};
// The pusher's blade from the finger, and where it pushes a cuticle from the skin's place.
constexpr Vec2 PUSHER_BLADE{-30, 95}, PUSHED_AT{3, -12};
// The file's far tip works on a fingernail; the file is held turned by 60 degrees.
constexpr Vec2 FILE_TIP{-184, -2}, TURNED_FILE_TIP{-91, -162};

// The laid strips and the strip in the hand use the same picture, which lets `lay_strip` swap one
// for the other unseen.
constexpr auto STRIP = "MV_strip_use_1.png", SHAMPOO_UPRIGHT = "MV_use_shampoo_1.png";

}  // namespace

// Building

Manicure_View::Manicure_View()
    : NailSpa(NAME, coin_panal_Manicure_View, POLISH, {"MV_nail_colour_%d.png", "MV_nail_colour_use_%d.png"}) {
    bar_->MoreGame_Btn->position = {70, 855};
    build_hand();
    build_nails_and_wax();
    build_water();
    build_guides(std::size(NAILS));
    build_first_tools();
    build_washing_tools();
    build_creams();
    build_polish(NAIL_PAINT_POINTS);
    build_popups();
    // The lists take sprite pointers out of the fields, so they must follow all the build calls;
    // before those, the pointers are null and the rows empty. They also depend on each other:
    // `list_cream_steps` uses `towel_tray_` and `rub_hand_tray_`, which hold 0 until
    // `list_washing_steps` has set them.
    list_hints();
    list_first_steps();
    list_washing_steps();
    list_cream_steps();
    // Here it is enough to agree to the video, but the colours are locked again on every visit.
    Popup->on_watch = [this] { unlock_colours(); };
}

// The way a sprite is kept out of sight must match the way it comes in. A HIDDEN one waits for
// `show()`, a SHRUNK one for its scale to grow, and a CLEAR one for its opacity to rise.
// `Massage_Cream_1`, for example, is scaled up from 0 by `grow_cream`, which never touches its
// visibility.
void Manicure_View::build_hand() {
    Background = add_sprite("MV_hand_spa_view_bg_floore.png", CENTRE);
    Pillow = add_sprite("MV_bg_pillow.png", {409, 528});
    Water_Tub_Use = add_sprite("MV_water_tub_use.png", {384, 450}, HIDDEN);
    Tub_Water_Down = add_sprite("MV_tub_water_down.png", {384, 520}, HIDDEN);
    Inside_Rose_Petals = add_sprite("PV7_inside_rose_petals.png", {384, 450}, SHRUNK);
    Hand = add_sprite("MV_hand.png", {378, 705});
    Hand_Dirt = add_sprite("MV_hand_dirt.png", {378, 705}, CLEAR);
    Hand_Dust = add_sprite("MV_hand_dust.png", {374, 608});
    Apply_Scrub = add_sprite("MV_apply_scrub.png", {377, 591}, CLEAR);
    Massage_Cream_1 = add_sprite("MV_use_massage_cream_1.png", {379, 706}, SHRUNK);
    Massage_Cream_3 = add_sprite("MV_use_massage_cream_3.png", {371, 560}, CLEAR);
}

// `Hairs`, `Wax_Applied` and `Wax_Strips` run in parallel as the nail rows do: `rip_strip` uses
// one index for all three. A fifth patch of hair would need an entry in each, and a fifth thumb in
// `Strip_Thumbs`.
void Manicure_View::build_nails_and_wax() {
    Full_Nails = add_row("MV_full_nail_%d.png", NAILS);
    Cut_Nails = add_row("MV_cut_nail_%d.png", NAILS, HIDDEN);
    Shape_Nails = add_row("MV_shape_nail_%d.png", NAILS, CLEAR);
    Extra_Skins = add_row("MV_extra_skin_%d.png", {{133, 419}, {235, 267}, {290, 207}, {376, 235}, {606, 524}});
    Nail_Cut_Parts =
        add_row("nail_cut_part_mv.png", {{134, 360}, {243, 208}, {292, 151}, {374, 182}, {622, 436}}, HIDDEN);
    Hairs = add_row("MV_hair_%d.png", {{363, 364}, {361, 749}, {198, 448}, {575, 600}});
    Wax_Applied = add_row("MV_apply_wax_%d.png", {{380, 402}, {388, 810}, {206, 478}, {565, 578}}, CLEAR);
    Wax_Strips = add_row(STRIP, {{377, 452}, {379, 839}, {202, 551}, {590, 645}}, HIDDEN);
    Cuticle_Cream_Applied =
        add_row("MV_apply_cutical_cream_%d.png", {{134, 390}, {237, 243}, {291, 181}, {374, 212}, {615, 482}}, CLEAR);
}

// The tub's water is two sprites with the same centre. `Tub_Water_Down` is added before `Hand` and
// `Tub_Water_Up` after it, so that the hand can lie between them.
void Manicure_View::build_water() {
    Tub_Water_Up = add_sprite("MV_tub_water_up.png", {384, 520}, HIDDEN);
    Water_Inside = add_sprite("PV6_water_inside.png", {384, 520}, CLEAR);
    Shampoo_Apply = add_sprite("MV_shampoo_apply.png", {370, 644}, SHRUNK);
    Shampoo_Bubble = add_sprite("MV_shampo_bubble.png", {397, 497}, CLEAR);
    Shampoo_Hand_Bubble = add_sprite("MV_shampo_on_hand_bubble.png", {379, 520}, CLEAR);
}

void Manicure_View::build_first_tools() {
    Tool_Plate = add_sprite("PV_plate.png", {1098, 60});
    Accessories = {add_sprite("MV_brecelet_use.png", {375, 908}), add_sprite("MV_ring_1_use.png", {251, 544}),
                   add_sprite("MV_ring_2_use.png", {425, 510})};
    Accessory_Thumbs = {add_sprite("MV_brecelet_thumb.png", {600, 67}, HIDDEN),
                        add_sprite("MV_ring_1_thumb.png", {557, 58}, HIDDEN),
                        add_sprite("MV_ring_2_thumb.png", {665, 72}, HIDDEN)};
    build_cutter_and_file(FILE_TIP);
    // TURNED_FILE_TIP belongs to this angle: (-184, -2) turned by 60 degrees comes to about (-90,
    // -160), close to the (-91, -162) given there. Another angle here needs another tip, or the
    // file would work beside the spot where it is seen.
    Nail_Shaper_Use->rotation = -60;
    Shaper_Particle->rotation = 60;
    Wax_Stick = add_sprite("MV_wax_stick_thumb.png", BEHIND_JAR);
    Wax_Jar = add_sprite("MV_wax_jar.png", {1100, 130});
    Wax_Jar_Lid = add_sprite("MV_wax_jar_dhakkan.png", {1100, 172});
    // The place given here has a second use: `open_jar` sends the stick's thumb to wherever this
    // sprite stands. The same goes for the other jar tools.
    Wax_Stick_Use = add_in_hand("MV_wax_stick_use.png", STICK_DIPPED);
    Strip_Thumbs = add_row("MV_strip_thumb.png", {{1070, 75}, {1085, 75}, {1100, 75}, {1115, 75}});
    Strip_Use = add_in_hand(STRIP, STICK_DIPPED);
    Cuticle_Cream_Stick = add_sprite("MV_cutical_cream_stick_thumb.png", BEHIND_JAR);
    Cuticle_Cream_Jar = add_sprite("MV_cutical_cream_jar.png", {1100, 130});
    Cuticle_Cream_Stick_Use = add_in_hand("MV_cutical_cream_stick_use.png", STICK_DIPPED);
}

void Manicure_View::build_washing_tools() {
    build_soak_tools();
    Shampoo = add_sprite("thumb_shampoo_mv.png", {1100, 190});
    Shampoo_Use = add_in_hand(SHAMPOO_UPRIGHT);
    Shampoo_Particle = add_spray(Shampoo_Use, "shampoo_drop_mv.plist", {5, 315}, -1);
    Shampoo_Particle->scale = 1.5f;
    Rub_Hand = add_sprite("PV_rub_hand.png", {1125, 105});
    Shower = add_sprite("MV_shower_thumb.png", {1100, 90});
    Shower_Use = add_in_hand("MV_shower_use.png");
    Shower_Particle = add_spray(Shower_Use, "shower_pv.plist", {150, 350}, -1);
    Cuticle_Pusher = add_sprite("PV_cuticle_pusher.png", {1100, 75});
    Cuticle_Pusher_Use = add_in_hand("PV_cuticle_pusher_useright.png");
    Brush = add_sprite("MV_brush_thumb.png", {1100, 75});
    Brush_Use = add_in_hand("MV_brush_use.png");
    build_towel();
}

void Manicure_View::build_creams() {
    constexpr Vec2 JAR{1120, 130};
    Scrub_Brush = add_sprite("MV_scrub_cream_brush_thumb.png", BEHIND_JAR);
    Scrub_Jar = add_sprite("MV_New_scrub_cream.png", JAR);
    Scrub_Jar_Lid = add_sprite("MV_scrub_cream_jar_dhakkan.png", {1121, 188}, {.scale = {1, 1.1f}});
    Scrub_Brush_Use = add_in_hand("MV_brush_use_scrub_cream.png", BRUSH_DIPPED);
    Massage_Brush = add_sprite("MV_massage_cream_brush_thumb.png", BEHIND_JAR);
    Massage_Jar = add_sprite("MV_New_massage_cream.png", JAR);
    Massage_Jar_Lid = add_sprite("MV_massage_cream_jar_dhkkan.png", {1121, 201});
    Massage_Brush_Use = add_in_hand("MV_massage_cream_brush_use_2.png", BRUSH_DIPPED);
    Nail_Drops = add_row("PV_nail_drop.png", {{131, 438}, {238, 287}, {289, 226}, {374, 256}, {615, 534}}, HIDDEN);
    build_oil();
    Moisturizer_Brush = add_sprite("MV_mosturizer_brush_thumb.png", BEHIND_JAR);
    Moisturizer_Jar = add_sprite("MV_New_mosturizer.png", JAR);
    Moisturizer_Jar_Lid = add_sprite("MV_mosturizer_jar_dhakkan.png", {1121, 194}, {.scale = {1.2f, 1.3f}});
    Moisturizer_Brush_Use = add_in_hand("MV_mosturizr_cream_brush_use_2.png", BRUSH_DIPPED);
}

// The predicate picks the targets that are still to be done, so a hint passes over finished ones.
// `Shape_Nails` serves two steps this way: a faint nail still has to be filed, and later a free
// one still has to be oiled.
void Manicure_View::list_hints() {
    constexpr Vec2 TRAY_HINT{633, 150};
    Hints = {
        {TO_PLATE, {PLATE_HINT, Accessories, is_shown}},
        {TO_LONG_NAIL, nearest_first({PLATE_HINT, Full_Nails, is_free})},
        {TO_ROUGH_NAIL, {PLATE_HINT, Shape_Nails, is_faint}},
        {TO_HAIR, {JAR_HINT, Wax_Applied, is_faint}},
        {TO_WAX, {TRAY_HINT, Wax_Strips, is_free}},
        {TO_DRY_NAIL, {TRAY_HINT, Cuticle_Cream_Applied, is_faint}},
        {TO_HAND, {TRAY_HINT, {Target_Probe}}},
        {TO_CUTICLE, nearest_first({TRAY_HINT, Extra_Skins, is_free, Nail_Drops})},
        {TO_FILED_NAIL, nearest_first({TRAY_HINT, Shape_Nails, is_free, Nail_Drops})},
        {TO_BLOB, {TRAY_HINT, {Massage_Cream_1}}},
    };
}

void Manicure_View::list_first_steps() {
    // Pairs each filed nail with the cut nail that it replaces. Both rows are built from NAILS, so
    // equal indexes are the same finger.
    std::vector<Patch> filing = patches(Shape_Nails);
    for (std::size_t i = 0; i < filing.size(); ++i) filing[i].replaces = Cut_Nails[i];

    add_step({TAKE_OFF, add_accessory_tray(), TO_PLATE});
    add_step({.stage = CUT,
              .tray = add_tray({Nail_Cutter_Use, Nail_Cutter, CUTTER_TIP}, {.on = Shape_Nails, .offset = NAIL_END}),
              .hint = TO_LONG_NAIL,
              .reward_at = BY_THE_NAILS});
    add_step({.stage = SHAPE,
              .tray = add_tray({Nail_Shaper_Use, Nail_Shaper, TURNED_FILE_TIP}, {Shape_Nails}),
              .hint = TO_ROUGH_NAIL,
              .reward_at = BY_THE_NAILS,
              .rub = Rub{filing, FILE_ON, 0.2409, COTTON_CLIP, Shaper_Particle}});
    const Jar wax{Wax_Jar, Wax_Jar_Lid, "MV_wax_stick_use_empty.png"};
    add_jar_step(OPEN_WAX, wax,
                 {.stage = WAX,
                  .tray = add_jar_tray({Wax_Stick_Use, Wax_Stick, STICK_TIP}, wax, {Wax_Applied}),
                  .hint = TO_HAIR,
                  .reward_at = BY_THE_NAILS,
                  .rub = Rub{patches(Wax_Applied), SPREAD_ON, 0.2016, CREAM_CLIP}});
    const Tool strip{Strip_Use, Strip_Thumbs[0], AT_FINGER};
    // The first thumb belongs to the tool and the other three just travel with the tray.
    // `lay_strip` takes them up one by one as the tool's next thumb.
    add_step({LAY_STRIP, add_tray(strip, {}, {Strip_Thumbs.begin() + 1, Strip_Thumbs.end()}), TO_WAX});
    // This jar has no lid, so `opener()` gives the jar itself, and the stick dips without waiting
    // for a lid to come off.
    const Jar cuticle_cream{Cuticle_Cream_Jar, nullptr, "MV_cutical_cream_stick_use_empty.png"};
    add_jar_step(
        DIP_CUTICLE_CREAM, cuticle_cream,
        {.stage = CUTICLE_CREAM,
         .tray = add_jar_tray({Cuticle_Cream_Stick_Use, Cuticle_Cream_Stick, STICK_TIP}, cuticle_cream, {Shape_Nails}),
         .hint = TO_DRY_NAIL,
         .reward_at = BY_THE_NAILS,
         .rub = Rub{patches(Cuticle_Cream_Applied), SPREAD_ON, 0.1612, CREAM_CLIP}});
}

void Manicure_View::list_washing_steps() {
    const Vec2 in_the_water = Water_Inside->position;
    // Where a tool names the same sprite twice, the thing on the tray is itself carried to the
    // hand, with no second picture for holding it.
    add_step({TUB, add_tray({Water_Tub_Tool, Water_Tub_Tool, AT_FINGER, 1}), TO_HAND});
    add_step({.stage = ROSE_WATER,
              .tray = add_tray({Rose_Water_Use, Rose_Water, ROSE_WATER_FLOW, 1}),
              .hint = TO_HAND,
              .reward_at = in_the_water});
    add_step({.stage = PETALS,
              .tray = add_tray({Rose_Petals, Rose_Petals, PETALS_FALL, 1}),
              .hint = TO_HAND,
              .reward_at = in_the_water});
    // This tray comes back for SHAMPOO_HAND, once the hand is out of the tub. That is why
    // `pour_shampoo` has to leave the bottle upright and start its puddle afresh.
    shampoo_tray_ = add_tray({Shampoo_Use, Shampoo, SHAMPOO_FLOW, 1});
    add_step({.stage = SHAMPOO_TUB, .tray = shampoo_tray_, .hint = TO_HAND, .reward_at = in_the_water});
    rub_hand_tray_ = add_tray({Rub_Hand, Rub_Hand, AT_FINGER});
    // The dust comes off in the tub, so that the hand is clean when it is back on the pillow.
    add_step({.stage = WASH,
              .tray = rub_hand_tray_,
              .hint = TO_HAND,
              .rub = Rub{{{Shampoo_Bubble, {}, {Shampoo_Apply, Hand_Dust}}}, ON, BAR_STEP, COTTON_CLIP}});

    Rub rinsing{{Shampoo_Bubble}, OFF, BAR_STEP, {}, Shower_Particle};
    // Once the bubbles are rinsed off, the flash takes the tub away after 0.8 seconds. From PUSH
    // on, the hand therefore lies on the pillow again.
    rinsing.then = sequence(delay(0.8f), [this] { whiteFlashEffect(Flash::OutOfTub); });
    add_shower_step(RINSE, TO_HAND, 0, {}, rinsing);

    add_step({.stage = PUSH,
              .tray = add_tray({Cuticle_Pusher_Use, Cuticle_Pusher, PUSHER_BLADE, 1},
                               {.on = Shape_Nails, .offset = {0, 30}}),
              .hint = TO_CUTICLE,
              .reward_at = BY_THE_NAILS});
    add_step({.stage = SHAMPOO_HAND, .tray = shampoo_tray_, .hint = TO_HAND, .reward_at = in_the_water});
    add_step({.stage = LATHER,
              .tray = add_tray({Brush_Use, Brush, AT_FINGER}),
              .hint = TO_HAND,
              .rub = Rub{{{Shampoo_Hand_Bubble, {}, {Shampoo_Apply}}}, ON, BAR_STEP, BRUSH_CLIP}});
    // Kept for WIPE, where the same towel takes off the scrub.
    towel_tray_ = add_tray({Towel_Use, Towel, AT_FINGER});
    add_step({.stage = DRY,
              .tray = towel_tray_,
              .hint = TO_HAND,
              .rub = Rub{{{Shampoo_Hand_Bubble, {Hand_Dirt}, {Hand_Dust}}}, OFF, BAR_STEP, TOWEL_CLIP}});
}

void Manicure_View::list_cream_steps() {
    const Jar scrub{Scrub_Jar, Scrub_Jar_Lid, "MV_brush_use_empty.png"};
    add_jar_step(OPEN_SCRUB, scrub,
                 {.stage = SCRUB,
                  .tray = add_jar_tray({Scrub_Brush_Use, Scrub_Brush, BRISTLES}, scrub, {}),
                  .hint = TO_HAND,
                  .rub = Rub{{Apply_Scrub}, ON, BAR_STEP, COTTON_CLIP}});
    add_step(
        {.stage = WIPE, .tray = towel_tray_, .hint = TO_HAND, .rub = Rub{{Apply_Scrub}, OFF, BAR_STEP, TOWEL_CLIP}});
    // Massage and moisturiser go through the same three stages and share the sprites
    // `Massage_Cream_1` and `Massage_Cream_3`. Whatever the first round leaves changed on them
    // must be undone before the second one starts.
    add_cream_steps({OPEN_MASSAGE_CREAM,
                     MASSAGE_CREAM,
                     MASSAGE,
                     {Massage_Jar, Massage_Jar_Lid, "MV_massage_cream_brush_use_1.png"},
                     Massage_Brush,
                     Massage_Brush_Use,
                     "MV_use_massage_cream_2.png"});
    add_step({.stage = OIL,
              .tray = add_tray({Nail_Growth_Oil_Use, Nail_Growth_Oil, DROPPER_TIP, 1},
                               {.on = Shape_Nails, .offset = NAIL_END}),
              .hint = TO_FILED_NAIL,
              .reward_at = BY_THE_NAILS});
    add_cream_steps({OPEN_MOISTURIZER,
                     MOISTURIZER,
                     MOISTURIZE,
                     {Moisturizer_Jar, Moisturizer_Jar_Lid, "MV_mosturizr_cream_brush_use_1.png"},
                     Moisturizer_Brush,
                     Moisturizer_Brush_Use,
                     "MV_mosturizr_cream_use_2.png"});
}

// The lid comes with the tray, but has come off before the tray leaves.
int Manicure_View::add_jar_tray(const Tool& tool, const Jar& jar, Markers markers) {
    // `in` is copied before the lid is added, so only the arriving set holds the lid. The check
    // keeps a null pointer out of the set for a jar without a lid.
    Sprites out{jar.jar, Tool_Plate, tool.thumb}, in = out;
    if (jar.lid) in.push_back(jar.lid);
    return add_tray(tool, in, out, std::move(markers));
}

// Its tool waits in the jar until the jar is opened.
void Manicure_View::add_jar_step(int opening, const Jar& jar, Step step) {
    // The key must be a number that no other jar uses, since `emplace` leaves an existing entry as
    // it is. A jar step takes one number more than a plain one: CUT to SHAPE is 3 to 5, but SHAPE
    // to WAX is 5 to 8, with OPEN_WAX at 6 for the tap.
    jars_.emplace(opening, jar);
    step.first_hint = TAP_JAR;
    add_step(std::move(step));
}

// A brush lays a blob of cream on the hand from its jar; the blob is smeared over the hand, and sinks in.
void Manicure_View::add_cream_steps(const Cream& cream) {
    add_jar_step(
        cream.opening, cream.jar,
        {.stage = cream.brushing,
         .tray = add_jar_tray({cream.brush_use, cream.brush, BRISTLES, 3}, cream.jar, {{Massage_Cream_1}, 0.7f}),
         .hint = TO_BLOB,
         .reward_at = Massage_Cream_1->position});
    Rub massage{{{Massage_Cream_3, {}, {Massage_Cream_1}}}, ON, BAR_STEP, COTTON_CLIP};
    // The image name is copied into the lambda because `cream` refers to a temporary that is gone
    // by the time of the first stroke. The name itself is a string literal and lives as long as
    // the program.
    massage.on_stroke = [this, smeared = cream.smeared_image] { Massage_Cream_1->set_image(smeared); };
    // Besides showing the cream sink in, the fade brings the layer back to zero opacity, as it was
    // built. MOISTURIZE needs that to rub it on a second time.
    massage.on_done = [this] { Massage_Cream_3->after(0.5f, fade_to(1, 0)); };
    add_step({.stage = cream.rubbing, .tray = rub_hand_tray_, .hint = TO_HAND, .rub = massage});
}

// Comings and goings

void Manicure_View::prepare_tray() {
    if (polishing()) make_room_for_colours();
    else if (step().stage == MOISTURIZER) renew_blob();
}

// The massage cream's blob serves again, for the moisturiser.
void Manicure_View::renew_blob() {
    Massage_Cream_1->set_image("MV_mosturizr_cream_use_1.png");
    // `grow_cream` left the scale at 1 and counts its strokes by it. Without this reset the first
    // stroke of moisturiser would already pass the limit of 0.98 and end the step.
    Massage_Cream_1->scale = 0;
    Massage_Cream_1->opacity = 255;
}

void Manicure_View::make_room_for_colours() {
    // NAIL_PAINT_POINTS already allow for this shift: the first nail moves from y 388 to 463, and
    // its paint point is at 464. If the distance changes, those points must change with it.
    const Action draw_back = move_by(1, {0, 75});
    for (Sprite* part : {Pillow, Hand, Hand_Dirt}) part->run(draw_back);
    for (Sprite* nail : Shape_Nails) nail->run(draw_back);
}

// Jars have one fixed spot. For strips, the finger points at the first one that is laid but not
// yet ripped, and if there is none, no hint is drawn. All other kinds are left to the base class
// and `Hints`.
void Manicure_View::OneWayHand(int kind) {
    if (kind == TAP_JAR) return HandTapEffect(JAR_HINT);
    if (kind != TAP_STRIP) return NailSpa::OneWayHand(kind);
    if (const auto strip = std::ranges::find_if(Wax_Strips, is_used); strip != Wax_Strips.end())
        HandTapEffect((*strip)->position);
}

// The order of the arguments changes on the way: `rotation` is last here, but third in `tap_hint`.
void Manicure_View::HandTapEffect(Vec2 at, float wait, float scale, int times, int rotation) {
    tap_hint(Hand_Pointer, at, rotation, wait, scale, times);
}

void Manicure_View::ViewCompleteParticle() {
    celebrate();
    bar_->Next_Btn->position = {290, 965};
}

// The file name has the colour first and the nail second, the reverse of the parameters: nail 2 in
// colour 5 is "MV_nail_paint_5_nail_2.png".
std::string Manicure_View::paint_image(int nail, int colour) const {
    return format("MV_nail_paint_%d_nail_%d.png", colour, nail);
}

// Swaps the pillow for the tub, or back. The changes wait 0.4 seconds so that they happen under
// the white instead of in plain sight.
void Manicure_View::whiteFlashEffect(Flash mode) {
    const auto under_the_white = [](const Sprites& sprites, const Action& change) {
        for (Sprite* sprite : sprites) sprite->after(0.4f, change);
    };
    const Sprites tub{Water_Tub_Use, Tub_Water_Down, Tub_Water_Up};
    flash();
    if (mode == Flash::IntoTub) {
        under_the_white({Water_Tub_Tool, Pillow}, hide());
        under_the_white(tub, show());
    } else {
        under_the_white({Pillow}, show());
        // The water inside and the petals come in by pouring, not with IntoTub, yet they have to
        // leave with the tub. The cuticle cream goes at the same moment, which leaves the skins
        // bare for PUSH.
        for (const Sprites& gone : {tub, {Water_Inside, Inside_Rose_Petals}, Cuticle_Cream_Applied})
            under_the_white(gone, hide());
    }
}

// Taps

const Manicure_View::Jar* Manicure_View::shut_jar() const {
    // A jar counts as shut only while `Step_No` equals its key: 6 finds the wax jar, and 8 finds
    // nothing. The pointer stays good because a `std::map` does not move its entries when others
    // are added.
    const auto found = jars_.find(Step_No);
    return found == jars_.end() ? nullptr : &found->second;
}

void Manicure_View::touch_began(const Touch& touch) {
    // The base class sees the touch first and may set the lock, so the lock is tested after this
    // call.
    NailSpa::touch_began(touch);
    if (Touch_Lock != 0) return;
    if (const Jar* jar = shut_jar(); jar && jar->opener()->contains(Touch_Point)) open_jar(*jar);
    else if (Step_No == RIP_STRIP) touch_strips();
}

void Manicure_View::touch_strips() {
    // Only strips marked USED answer, so places still empty and strips already ripped are passed
    // over. One tap rips one strip at most, even where two overlap.
    for (int place = 0; place < std::ssize(Wax_Strips); ++place)
        if (is_used(Wax_Strips[place]) && Wax_Strips[place]->contains(Touch_Point)) return rip_strip(place);
}

void Manicure_View::open_jar(const Jar& jar) {
    Tap_Sound();
    Touch_Lock = 1;
    score();
    // Hop and fall take 0.2 + 0.3 = 0.5 seconds, which is the delay the stick gets below. If one
    // changes, the other must too, or the stick would go in through the lid.
    if (jar.lid) jar.lid->run(hop(0.2f), move_by(0.3f, {0, -500}));
    Sprite* stick = tool().thumb;
    // The thumb lands where the tool in the hand stands and takes on its dipped look there. It is
    // raised to z 1 only at the end, so that it stays behind the jar until it has dipped.
    stick->run(delay(jar.lid ? 0.5f : 0), land_at(tool().use->position), change_image(jar.dipped_image),
               [stick] { stick->set_z(1); });
    after(1.1f, prompt(step().hint));
}

void Manicure_View::rip_strip(int place) {
    Sprite* strip = Wax_Strips[place];
    const Vec2 ripped_at = strip->position;  // the strip falls away before the sparkle
    Tap_Sound();
    Touch_Lock = 1;
    // Lifts the number from 11 to 12, which is DIP_CUTICLE_CREAM. After the last strip it stays
    // there for the next tray; otherwise `next_strip` sets it back to RIP_STRIP. In between,
    // `Touch_Lock` keeps taps from being taken for that later step.
    ++Step_No;
    audio().play("band_aid_remove.mp3");
    // Set at once, before the strip falls, so that neither another tap nor the hint can pick this
    // strip again.
    strip->opacity = RIPPED;
    strip->set_image("MV_strip_use_2.png");
    strip->after(0.5f, land_at({strip->position.x, -500}));
    Hairs[place]->visible = Wax_Applied[place]->visible = false;

    const Action reward = sequence(delay(1.1f), [this, ripped_at] { ToolEnd(ripped_at); });
    const Action next_strip = sequence([this] { Step_No = RIP_STRIP; }, prompt(TAP_STRIP));
    // The reward is played in both cases and comes first, so the next hint or tray waits until it
    // has been given.
    run(reward, count_up(Rip_Count, Wax_Strips) ? next_tray(0.8f) : next_strip);
}

// The tools that aren't rubbed

void Manicure_View::use_tool() {
    // Stages listed with a `Rub`, such as SHAPE or WASH, have no case here and fall through to the
    // default, which does nothing. A new tool that isn't rubbed needs its own case, or holding it
    // over the hand has no effect.
    switch (Step_No) {
        case TAKE_OFF: return take_off_accessory();
        case CUT: return cut_nail();
        case LAY_STRIP: return lay_strip();
        case TUB: return set_down_tub([this] { whiteFlashEffect(Flash::IntoTub); });
        case ROSE_WATER: return pour_rose_water();
        case PETALS: return pour_petals();
        case SHAMPOO_TUB:
        case SHAMPOO_HAND: return pour_shampoo();
        case PUSH: return push_cuticle();
        case MASSAGE_CREAM:
        case MOISTURIZER: return grow_cream();
        case OIL: return oil_nail();
        default: break;
    }
}

void Manicure_View::cut_nail() {
    const auto nail = hit(tip_point(), Full_Nails, is_free);
    if (!nail) return;
    Full_Nails[*nail]->opacity = USED;
    Full_Nails[*nail]->after(1.5f, hide());
    Cut_Nails[*nail]->after(1.5f, show());
    Nail_Cut_Parts[*nail]->run(delay(SNIP_TIME), show(), hop(0.2f), move_by(0.4f, {0, -1000}), hide());
    snip(Cut_Nails[*nail]->position + Vec2{0, -133}, Full_Nails);
}

void Manicure_View::lay_strip() {
    const auto place = hit(tip_point(), Wax_Strips, is_free);
    if (!place) return;
    Sprite* strip = Wax_Strips[*place];
    audio().play("band_aid_place_on_body.mp3");
    strip->opacity = USED;
    strip->after(0.5f, show());
    // The held strip takes 0.5 seconds to jump to its place and vanishes there, just as the laid
    // one appears after the same 0.5 seconds. The two times must stay equal.
    Strip_Use->run(jump_to(0.5f, strip->position, 50), hide());
    // The fourth strip has to return here: `Strip_Count` is then 4, one past the last of the four
    // thumbs that are read below. No tray follows, only the hint to tap, since strips are ripped
    // with a bare finger.
    if (count_up(Strip_Count, Wax_Strips)) return end_step(0.6f, sequence(delay(0.8f), prompt(TAP_STRIP)));
    take_next_thumb(Strip_Thumbs[Strip_Count]);
    repeat_or_end(false, 0.6f);
}

void Manicure_View::pour_shampoo() {
    if (!hit_tub()) return;
    // The puddle has been used up by the time of the second pour, so both values are set back for
    // it to grow again from nothing.
    Shampoo_Apply->scale = 0;
    Shampoo_Apply->opacity = 255;
    pour(Shampoo_Particle, Shampoo_Apply, "drop.mp3", scale_to(POUR_TIME, 1));
    // The flow lands at finger + SHAMPOO_FLOW, so subtracting it puts the bottle where the flow
    // meets the probe: 168 to the right of it and 52 above.
    work_and_return(sequence(skip_to(Target_Probe->position - SHAMPOO_FLOW), change_image("MV_use_shampoo_2.png"),
                             delay(2), change_image(SHAMPOO_UPRIGHT)),
                    BOTTLE_BACK);
    end_step(BOTTLE_BACK, next_tray());
}

void Manicure_View::push_cuticle() {
    const auto nail = hit(Tool_Tip->box(), Extra_Skins, is_free, Nail_Drops);
    if (!nail) return;
    Sprite* skin = Extra_Skins[*nail];
    skin->opacity = USED;
    // The fade moves the opacity away from USED, which does no harm, because skins are only ever
    // asked whether they are free. The sound loop is started and stopped in the same sequence, so
    // it lasts exactly as long as the fade.
    skin->run(delay(0.5f), start_loop(COTTON_CLIP.file), fade_to(1, 0), stop_loop());
    // Brings the blade, not the finger, to the skin. For the first one at (133, 419) the tool goes
    // to (166, 312), which puts the blade at (136, 407).
    work_and_return(sequence(skip_to(skin->position + PUSHED_AT - PUSHER_BLADE), push_and_pull({-1, -6})), 2);
    repeat_or_end(count_up(Skin_Count, Extra_Skins), 2.1f);
}

// The blob's size counts the strokes. Summed as a double and kept as a float, it takes 99 of them.
void Manicure_View::grow_cream() {
    constexpr double GROWTH = 0.01, GROWN = 0.98;
    if (!Tool_Tip->overlaps(Massage_Cream_1)) return;
    play_rub({"rubbing_cream.mp3", 3.24f});
    Progress_Bar->advance(1);
    Massage_Cream_1->scale = static_cast<float>(Massage_Cream_1->scale.x + GROWTH);
    if (Massage_Cream_1->scale.x < GROWN) return;
    // Closes the gap from about 0.99 to full size, so that the blob ends the same whatever the
    // rounding did.
    Massage_Cream_1->scale = Tool_Tip->scale = 1;
    finish_rubbing();
    end_step(0.6f, next_tray());
}

void Manicure_View::oil_nail() {
    const auto nail = hit(Tool_Tip->box(), Shape_Nails, is_free, Nail_Drops);
    if (!nail) return;
    Shape_Nails[*nail]->opacity = USED;
    work_and_return(sequence(skip_to(Nail_Drops[*nail]->position + DROPPER_OVER_DROP), delay(0.5f)), 1.5f);
    drip(Nail_Drops[*nail], 0.5f);
    // The turn ends 0.1 seconds after the tool's 1.5 seconds are over, as in `push_cuticle` with
    // 2.1 and 2. A longer way back needs a longer wait here.
    repeat_or_end(count_up(Drop_Count, Shape_Nails), 1.6f);
}

}  // namespace salon
