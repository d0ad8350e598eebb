/*
 * Runs the first half of the leg level as a chain of steps, each a row of Tools that ties a stage
 * to its sprites, hint and aim. The constructor builds the sprites, then the table, then brings
 * the first tool. While a tool is in hand use() works it, and a finished step goes through
 * ToolOut(), which leads on to ToolCome() for the next row. Dipping a brush and filling the bowl
 * leave that path: they move Step_No on themselves and offer the next tool when their animation
 * ends. Step_No, Parts_Done and the sprites' opacities carry the state between steps, and the last
 * step hands over to LegSpa_Feet.
 */
#include "activities/leg_spa/leg_spa_view.h"

#include "activities/leg_spa/leg_spa_feet.h"

namespace salon {
namespace {

// These index Ingredient_Thumb and Ingredient_Use, so they count from 1 and must keep the order in
// which build_bowl_popup() fills both. The aloe takes two places: the jar only stands there, and
// the spoon is what gets picked up and emptied into the bowl.
enum Ingredient { POWDER = 1, ALOE_JAR, ALOE_SPOON, ROSE_WATER };

constexpr Vec2 LEFT_LEG{309, 463}, RIGHT_LEG{458, 449};
constexpr Vec2 ON_THE_JAR{712, 340}, IN_THE_BOWL{357, 400}, SPOON_IN_JAR{485, 831}, SPOON_IN_BOWL{474, 491};
constexpr Vec2 WATER_DROPS[] = {{297, 675}, {337, 555}, {313, 232}, {456, 714}, {471, 484}, {458, 359}};

constexpr int POURED_ON = 100;  // the tag of a lotion drop once the bottle has been squeezed over it

constexpr auto EMPTY_SPOON = "BA_alovera_spoon_use_1.png", FULL_SPOON = "BA_alovera_spoon_use_2.png";
constexpr RubClip BRUSH_CLIP{"Cream_Brinx.mp3", 1.06f};

// The scraper starts at its zone and takes this long to reach the ankle.
constexpr float SCRAPING_TAKES = 2.6f;
// The target waits at zone, the scraper lands at from and is drawn down to the end point. For leg
// 1 a touch near y 772 puts the scraper at 649, and the stroke ends at 77.
struct Scraping {
    Vec2 zone, from, to;
};
constexpr Numbered<Scraping, 2> SCRAPINGS{{{{{315, 772}, {315, 649}, {307, 77}}, {{451, 771}, {456, 651}, {462, 52}}}}};

// The mix changes as the stirring count, which goes up in twos, reaches each of these.
constexpr std::pair<int, const char*> MIXES[] = {{20, "BA_mix_animation_use_1.png"},
                                                 {40, "BA_mix_animation_use_2.png"},
                                                 {66, "BA_mix_animation_use_3.png"},
                                                 {86, "BA_mix_animation_use_4.png"},
                                                 {100, "BA_mix_animation_use_5.png"}};
// The count has to pass this, not just reach it. It grows by 2 for each call that finds the spoon
// on the probe, so 91 calls bring it to 182 and the next one ends the stirring.
constexpr int STIRRED = 180;
constexpr MassageSlider::Stops BOWL_ACROSS{278, 277, 483, 482}, BOWL_UP{457, 456, 499, 498};

constexpr MassageSlider::Course COURSE{.runs = MassageSlider::Runs::Upward,
                                       .track = 726,
                                       .knob = {402, 401, 583, 583},
                                       .hit = {386, 3, {403, 404, 585, 585}},
                                       .hand = {378, -7}};

Action wiggle() { return sequence(rotate_to(0.3f, 2), rotate_to(0.3f, -2)); }

Action pop_to(float scale) { return together(scale_to(0.3f, scale), hop(0.3f)); }

}  // namespace

// Building

LegSpa_View::LegSpa_View() : LegSpa(NAME, LegSpa_ViewCoin) {
    // The order matters: list_tools() reads the sprite pointers, which are null until the builders
    // have run, and one of its rows aims at Scraper_Target, which add_controls() returns.
    // ToolCome() needs the finished table, so it comes last.
    build_washing();
    build_bowl_popup();
    build_treatments();
    build_clock();
    Scraper_Target = add_controls();
    White_Screen->opacity = 0;
    White_Screen->global_z = 3;
    Hand_Pointer->global_z = 2;
    Course = COURSE;
    list_tools();
    ToolCome(Tools.front());
}

void LegSpa_View::build_washing() {
    Sound_Gate = add_sprite("BA_leg_bg.png", CENTRE);
    add_sprite("BA_leg_use.png", CENTRE);
    Leg_Hair = add_pair("BA_leg_hair_0%d.png", LEFT_LEG, RIGHT_LEG);
    Dirt = add_pair("BA_leg_dirt_use_0%d.png", LEFT_LEG, RIGHT_LEG);
    add_warm_bowl();

    // Tools for the tray are built far to the right of the legs, at x around 1650 to 1690, and
    // wait there for their step. That is why several can share a place, as this bottle and the
    // sponge do.
    Cleanser_Thumb = add_sprite("BA_clenser_Thumb.png", {1686, 191});
    Cleanser_Drop = add_pair("BA_Cleanser_OnDrop_Leg.png", {314, 698}, {457, 693}, CLEAR);
    Cleanser_Use = add_sprite("BA_leg_clenser_use_1.png", SPARE, {.rotation = -15, .visible = false});
    Cleanser_Particle = add_spray(Cleanser_Use, "Cleanser_Drop.plist", {3, 270});
    Cleanser_Foam = add_pair("BA_leg_cleanser_use_0%d.png", LEFT_LEG, RIGHT_LEG, CLEAR);
    Sponge_Thumb = add_sprite("BA_massage_spongeThumb.png", {1686, 191});
    Sponge_Particle = add_spray(Sponge_Thumb, "spongeBubbles_Small.plist", {62, 80});
    add_towel();

    Cream_Jar = add_sprite("BA_cream_Thumb.png", {1676, 153});
    Cream_Brush = add_sprite("BA_cream_brushThumb.png", {1654, 71});
    Cream_Layer = add_pair("BA_leg_cream_use_0%d.png", LEFT_LEG, RIGHT_LEG, CLEAR);
    Cream_Brush_Use = add_sprite("BA_cream_use_brush.png", SPARE, HIDDEN);
}

void LegSpa_View::build_bowl_popup() {
    Tray_Bowl_Back = add_sprite("BA_bowl_bottom.png", {1676, 153}, {.scale = 0.8f});
    Tray_Bowl_Front = add_sprite("BA_bowl_top.png", {1676, 153}, {.scale = 0.8f});

    Bowl_Dim = add_sprite("BA_popBlack_bg.png", CENTRE, CLEAR);
    Bowl_Popup = add_layer({}, {.scale = 0});
    const auto put = [this](const char* image, Vec2 at, const Look& look = {}) {
        return Bowl_Popup->add_sprite(image, at, look);
    };
    put("BA_pop_use.png", CENTRE);
    // The back of the bowl goes in before the contents and the front after them, as the last thing
    // in the popup. Anything new that belongs in the bowl has to be added between the two.
    put("BA_bowl_bottom.png", {394, 358});
    // The order here is that of Ingredient. The spoon starts out of the popup at scale 0, and
    // add_powder() brings it to the jar once the powder is in.
    Ingredient_Thumb = {put("BA_powder_Thumb.png", {190, 718}), put("BA_aloe_vera_gel_Thumb.png", {413, 697}),
                        put(EMPTY_SPOON, SPOON_IN_JAR + RIGHT, {.scale = 0}),
                        put("BA_rose_water_Thumb.png", {622, 730})};
    // Opacity marks whose turn it is, and offered() looks for FREE. With all four USED nothing can
    // be picked until open_bowl_popup() frees the powder.
    for (Sprite* thumb : Ingredient_Thumb) thumb->opacity = USED;
    Bowl_Powder = put("BA_powder_OnBowl.png", {390, 359}, CLEAR);
    Bowl_Aloe = put("BA_alovera_OnBowl.png", {431, 500}, CLEAR);
    Bowl_Rose_Water = put("BA_rose_water_OnBowl.png", {390, 359}, CLEAR);
    Ingredient_Use = {put("BA_powder_use.png", {}, HIDDEN), put("BA_aloe_vera_gel_Thumb.png", {}, HIDDEN),
                      put(FULL_SPOON, {}, HIDDEN), put("BA_rose_water_use.png", {}, HIDDEN)};
    Mix_Spoon = put("BA_spoon_use_1.png", {1676, 153}, HIDDEN);
    put("BA_bowl_top.png", {394, 358});
}

void LegSpa_View::build_treatments() {
    Mask_Bowl = add_sprite("BA_leg_maskFinal_bowl_Thumb.png", {1672, 130});
    Mask_Brush = add_sprite("BA_brush_panel.png", {1639, 198});
    Mask_Layer = add_pair("BA_leg_mask_use_0%d.png", LEFT_LEG, RIGHT_LEG, CLEAR);
    Mask_Brush_Use = add_sprite("BA_mask_brush_use.png", SPARE, HIDDEN);
    add_shower();
    Water_Film = add_sprite("BA_water_drop_white_img.png", {386, 476}, CLEAR);
    add_drops(Water_Drop, WATER_DROPS);

    Hair_Cream_Jar = add_sprite("BA_hair_removal_cream_panel.png", {1676, 133});
    Hair_Cream_Brush = add_sprite("BA_HairRemovalCream_brush_panel.png", {1654, 51});
    // Anchored at the bottom edge, so that when scrape() shrinks the height to 0 the cream draws
    // down towards the ankle along with the scraper. With a centred anchor it would close in from
    // both ends.
    Hair_Cream = add_pair("BA_hair_cream_0%d.png", {314, 143}, {458, 143}, {.anchor = {0.5f, 0}, .opacity = 0});
    Hair_Cream_Brush_Use = add_sprite("BA_HairRemoval_cream_brush_use.png", SPARE, HIDDEN);
    Scraper_Thumb = add_sprite("BA_mask_scraper_panel.png", {1680, 104});
    Scraper_Use = add_sprite("BA_mask_scraper_use.png", SPARE, HIDDEN);

    Lotion_Thumb = add_sprite("BA_lotion_use_Thumb.png", {1680, 160});
    Lotion_Drop = add_pair("BA_lotion_img_use.png", {304, 548}, {460, 549}, CLEAR);
    Lotion_Use = add_sprite("BA_lotion_use_Use.png", SPARE, {.rotation = -15, .visible = false});
    Lotion_Particle = add_spray(Lotion_Use, "Cleanser_Drop.plist", {3, 270});
    add_slider({726, 482}, {726, 401}, {386, 403}, {{{{384, 576}, {384, 546}, {384, 516}, {384, 486}, {384, 456}}}});
    Lotion_Layer = add_sprite("BA_cream_lotionOnLeg_use.png", {386, 420}, CLEAR);
    Slider.Slider_Hand = add_sprite("BA_Massage_hand.png", {-622, 394});
}

void LegSpa_View::build_clock() {
    Clock_Layer = add<ClockPopup>(0, "BA_clock_backScreen.png");
    Clock_Layer->add_part("BA_clock.png");
    Clock_Layer->Hour_Hand = Clock_Layer->add_part("BA_HourArrow.png", {380, 489}, {0, 0});
    Clock_Layer->Minute_Hand = Clock_Layer->add_part("BA_MinuteArrow.png", {383, 512}, {0.5f, 0});
    Clock_Layer->add_part("BA_top_part_round.png");
}

void LegSpa_View::list_tools() {
    using enum Remind;
    using enum Grip;
    // The rows stand in playing order, since ToolOut() goes from a row to next_of() it. Each is
    // filed under the stage in which its tool is in hand, the right-hand column of Stage. A brush
    // that is dipped has two rows with the same thumb, one for dipping and one for painting.
    const auto &thumb = Ingredient_Thumb, &use = Ingredient_Use;
    Sprite* const knob = Slider.Slider_Knob;
    // clang-format off
    Tools = {
        // step          thumb              grip   held                  traits              hint                           remind  aim             done  jar
        {WipeDirt,       Warm_Bowl,         Bowl,  Warm_Towel,           BAR | HUSH | CHIME, {{668, 111}, {302, 621}},      Worked, Dirt,           GONE, {},             0.5f},
        {PourCleanser,   Cleanser_Thumb,    Swap,  Cleanser_Use,         TRAY | CHIME,       {{668, 111}, {314, 698}},      Always, Cleanser_Drop,  FULL},
        {Foam,           Sponge_Thumb,      Self,  Sponge_Thumb,         BAR | HUSH | CHIME, {{676, 164}, {308, 652}},      Worked, Cleanser_Drop,  GONE, {},             0.5f},
        {WipeFoam,       Towel_Thumb,       Swap,  Towel_Use,            TRAY | BAR | HUSH,  {{673,  64}, {307, 541}},      Worked, Cleanser_Foam},
        {DipCream,       Cream_Brush,       Self,  Cream_Brush,          TRAY,               {{619,  49}, {698, 235}},      Always, {},             GONE, Cream_Jar},
        {PaintCream,     Cream_Brush,       Swap,  Cream_Brush_Use,      TRAY | BAR | HUSH,  {{702, 249}, {302, 557}},      Worked, Cream_Layer,    FULL, Cream_Jar},
        {WipeCream,      Towel_Thumb,       Swap,  Towel_Use,            TRAY | BAR | HUSH,  {{673,  64}, {307, 541}},      Worked, Cream_Layer},
        {PickIngredient, Tray_Bowl_Front,   Tap,   nullptr,              0,                  {{655, 124}, {}},              Never,  {},             GONE, Tray_Bowl_Back},
        {AddPowder,      thumb[POWDER],     Swap,  use[POWDER],          0,                  {{190, 718}, IN_THE_BOWL}},
        {AddAloe,        thumb[ALOE_SPOON], Self,  thumb[ALOE_SPOON],    0,                  {SPOON_IN_JAR, IN_THE_BOWL}},
        {AddRoseWater,   thumb[ROSE_WATER], Swap,  use[ROSE_WATER],      0,                  {{622, 730}, IN_THE_BOWL}},
        {Stir,           Mix_Spoon,         Self,  Mix_Spoon,            HUSH,               {SPOON_IN_BOWL, {288, 491}}},
        {PaintMask,      Mask_Brush,        Swap,  Mask_Brush_Use,       TRAY | BAR,         {{644, 155}, {301, 526}},      Worked, Mask_Layer,     FULL, Mask_Bowl},
        {RinseLegs,      Shower_Thumb,      Swap,  Shower_Use,           TRAY | BAR | HUSH,  {{643,  59}, {302, 505}},      Worked, Mask_Layer},
        {DryLegs,        Towel_Thumb,       Swap,  Towel_Use,            TRAY | BAR | HUSH,  {{673,  64}, {307, 541}},      Never,  Water_Drop},
        {DipHairCream,   Hair_Cream_Brush,  Self,  Hair_Cream_Brush,     TRAY,               {{638,  29}, {694, 225}},      Always, {},             GONE, Hair_Cream_Jar},
        {PaintHairCream, Hair_Cream_Brush,  Swap,  Hair_Cream_Brush_Use, TRAY | BAR | HUSH,  {{703, 215}, {310, 524}},      Worked, Hair_Cream,     FULL, Hair_Cream_Jar},
        {ScrapeHair,     Scraper_Thumb,     Swap,  Scraper_Use,          TRAY | HUSH,        {{670,  49}, {314, 718}},      Always, Scraper_Target, USED},
        {PourLotion,     Lotion_Thumb,      Swap,  Lotion_Use,           TRAY | HUSH | CHIME,{{675,  49}, {304, 548}},      Always, Lotion_Drop,    FULL},
        {MassageLegs,    knob,              Knob,  knob,                 BAR | HUSH,         {{706, 401}, {706, 531}, -90}, Always, {},             GONE, {},             0.2f},
    };
    // clang-format on
}

// Coming and going

void LegSpa_View::ToolCome(const Tool& tool) {
    switch (tool.step) {
        case Foam: Sponge_Thumb->global_z = 1; break;
        case DipCream:
        // arrive() measures the brush against this probe, so it has to be on the jar before the
        // brush can be taken.
        case DipHairCream: place_probe(ON_THE_JAR, 1); break;
        case WipeCream:
        case DryLegs: Towel_Use->set_z(4); break;
        case ScrapeHair:
            for (const int leg : {1, 2}) Scraper_Target[leg]->position = SCRAPINGS[leg].zone;
            break;
        case Stir:
            // The spoon belongs to the popup and not to the tray, so it is shown and slid into the
            // bowl here, and announce() takes the place of bring(). The probe moves to where
            // stir() expects it.
            place_probe({381, 422}, 3.5f);
            Mix_Spoon->visible = true;
            slide_to(Mix_Spoon, SPOON_IN_BOWL);
            return announce(tool);
        case MassageLegs: return bring_slider(tool);
        default: break;
    }
    bring(tool);
}

void LegSpa_View::ToolOut(const Tool& tool) {
    // This holds a reference to the row and runs after the animation, so a tool passed in here
    // must be an element of Tools and the table must not be refilled during play.
    const auto next = [this, &tool] { ToolCome(next_of(tool)); };
    switch (tool.step) {
        case Foam: Sponge_Thumb->global_z = 0; return send_away(tool, next);
        // The cream needs time to work, so the clock comes between this step and the next, and
        // ClockMethod() brings the towel instead.
        case PaintCream: return send_away(tool, [this] { ClockMethod(); });
        // The popup shrinks away first. Delay and shrinking take 0.3 s each, so the mask brush is
        // called for after about 0.6 s.
        case Stir: Bowl_Dim->after(0.3f, fade_to(0.3f, 0)); return Bowl_Popup->run(delay(0.3f), pop_to(0), next);
        // scrape() calls this as the second stroke begins, not when it ends. The delay keeps the
        // scraper on the leg until the stroke is over.
        case ScrapeHair: return send_away(tool, next, SCRAPING_TAKES);
        case MassageLegs: send_slider_away(0.5f); return schedule_once(&LegSpa_View::flashEffect, 1);
        default: return send_away(tool, next);
    }
}

// Frees the powder, pushes both halves of the tray bowl aside and grows the popup. The probe goes
// over the bowl here, once for all three ingredients, because they are not brought by ToolCome().
void LegSpa_View::open_bowl_popup() {
    place_probe(IN_THE_BOWL, 3);
    Ingredient_Thumb[POWDER]->opacity = FREE;
    for (Sprite* half : {Tray_Bowl_Front, Tray_Bowl_Back}) slide_to(half, half->position + RIGHT, 0);
    Bowl_Dim->after(0.2f, fade_to(0.3f, 255));
    Bowl_Popup->after(0.2f, pop_to(1));
    OneWayHandMove({{190, 703}, IN_THE_BOWL}, 0.6f);
    // The popup starts after 0.2 s and takes 0.3 s to grow, so touches are let in at 0.5 s, when
    // it has its full size.
    unlock_after(0.5f);
}

void LegSpa_View::ClockMethod() {
    Clock_Layer->let_an_hour_pass();
    after(6.5f, [this] { ToolCome(*tool_at(WipeCream)); });
}

// The feet open under a white screen of their own, so that one flash spans the change.
void LegSpa_View::flashEffect() {
    flash();
    director().foresee(LegSpa_Feet::NAME);
    after(0.7f, [] { director().replace_scene(LegSpa_Feet::createScene()); });
}

// Picking up and letting go

const LegSpa::Tool* LegSpa_View::offered() const {
    // Between PickIngredient and AddRoseWater the stage alone does not tell which ingredient is
    // due, so the FREE thumb decides. With the powder USED and the spoon FREE, for example, the
    // AddAloe row is returned. In the other stages of that range an ingredient is in hand or still
    // going in, and null means nothing can be picked.
    if (Step_No < PickIngredient || Step_No > AddRoseWater) return LegSpa::offered();
    if (Step_No != PickIngredient) return nullptr;
    for (const Stage step : {AddPowder, AddAloe, AddRoseWater})
        if (tool_at(step)->thumb->opacity == FREE) return tool_at(step);
    return nullptr;
}

void LegSpa_View::picked(const Tool& tool) {
    switch (tool.step) {
        case RinseLegs: lift_shower(); break;
        case DipCream:
        case DipHairCream: tool.held->rotation = 270; break;
        case PickIngredient: open_bowl_popup(); break;
        case AddPowder: Part_Index = POWDER; break;
        case AddAloe: Part_Index = ALOE_SPOON; break;
        case AddRoseWater: Part_Index = ROSE_WATER; break;
        default: break;
    }
}

void LegSpa_View::let_go(const Tool& tool) {
    LegSpa::let_go(tool);
    // A dipping brush is the same sprite on the tray and in the hand, so the turn that picked()
    // gave it has to be undone when it is put back.
    if (tool.step == DipCream || tool.step == DipHairCream) tool.held->rotation = 0;
    // The stages just before these two are PowderPours and AloeDrops, in which offered() returns
    // null. Without going back to PickIngredient a dropped spoon or bottle could not be picked up
    // again. This must follow the base call so that its value is the one that stays.
    if (tool.step == AddAloe || tool.step == AddRoseWater) Step_No = PickIngredient;
}

// Working

void LegSpa_View::use(const Tool& tool) {
    static constexpr Squeeze CLEANSER{{90, -40}, {"BA_leg_clenser_use_1.png", "BA_leg_clenser_use_2.png"}, 2.3f};
    static constexpr Squeeze LOTION{{85, -27}, {"BA_lotion_use_Thumb.png", "BA_lotion_use_Use.png"}, 2.3f, POURED_ON};
    switch (tool.step) {
        case WipeDirt: return finish_if(rub(Dirt, WARM_RUB), tool);
        case PourCleanser: return squeeze(tool, Cleanser_Drop, Cleanser_Particle, CLEANSER);
        case Foam: return finish_if(foam(), tool);
        case WipeFoam: return finish_if(rub(Cleanser_Foam, TOWEL_RUB), tool);
        case PaintCream: return finish_if(rub(Cream_Layer, {ON, BRUSH_CLIP, {25, 55}}), tool);
        case WipeCream: return finish_if(rub(Cream_Layer, TOWEL_RUB), tool);
        case Stir: return finish_if(stir(), tool);
        case PaintMask: return finish_if(rub(Mask_Layer, {ON, BRUSH_CLIP, {35, 55}}), tool);
        case RinseLegs: return finish_if(rinse(), tool);
        case DryLegs: return finish_if(dry(Water_Drop, 0.06666666667, IN_THE_BOWL), tool);
        case PaintHairCream: return finish_if(rub(Hair_Cream, {ON, BRUSH_CLIP, {40, 55}}), tool);
        // Legs count from 1, so 0 means that none was touched. The loop relies on scrape() marking
        // its target USED, since only FREE ones are asked for.
        case ScrapeHair:
            while (const int leg = touched(tool, Scraper_Target, FREE)) scrape(tool, leg);
            return;
        case PourLotion: return squeeze(tool, Lotion_Drop, Lotion_Particle, LOTION);
        case MassageLegs: return finish_if(sliderMethode(), tool);
        default: return arrive(tool);
    }
}

// These tools only have to be brought to the probe, which waits on the jar or the bowl. A brush dips as soon
// as it touches the jar; an ingredient, drawn big enough to reach the bowl from its place, goes in where the
// finger takes it.
void LegSpa_View::arrive(const Tool& tool) {
    const bool dipping = tool.step == DipCream || tool.step == DipHairCream;
    if (dipping ? !tool.held->overlaps(Tool_Tip) : !Tool_Tip->contains(Touch_Point)) return;
    switch (tool.step) {
        case DipCream: return dip(tool, {708, 301}, 0.1f);
        case DipHairCream: return dip(tool, {708, 271}, 0.7f);
        case AddPowder: return add_powder(tool);
        case AddAloe: return add_aloe(tool);
        default: return add_rose_water(tool);
    }
}

bool LegSpa_View::foam() {
    // The foam comes up on a leg as the drop of cleanser beneath fades by one step a call. The
    // drop is cleared outright when the leg is finished, as the fading may not have got that far.
    return rub(Cleanser_Foam, {ON, SPONGE_CLIP, {15, 20}}, [this](int leg, bool finished) {
        Sponge_Particle->visible = true;
        Cleanser_Drop[leg]->opacity = finished ? 0 : Cleanser_Drop[leg]->opacity - 1;
    });
}

bool LegSpa_View::rinse() {
    const auto wet = [this](int, bool finished) {
        Shower_Particle->visible = true;
        // One film covers both legs, so rubbing either adds to it, one step a call up to 255. The
        // first leg to be finished fills it at once.
        Water_Film->opacity = finished ? 255 : std::min(Water_Film->opacity + 1, 255);
    };
    if (!rub(Mask_Layer, {OFF, SHOWER_CLIP, {-65, 150}}, wet)) return false;
    // The film gives way to separate drops, which are what the towel then dries off in DryLegs.
    // They stay clear until this point.
    Shower_Particle->visible = Water_Film->visible = false;
    Water_Film->opacity = 0;
    for (Sprite* drop : Water_Drop) drop->opacity = 255;
    return true;
}

void LegSpa_View::dip(const Tool& brush, Vec2 at, float hint_after) {
    // Runs at the end of the dip and takes the place of ToolOut() and ToolCome(): the loaded brush
    // is already at the jar, so the next row only needs its hint and an open touch lock. The
    // reference points into Tools.
    const auto offer = [this, &loaded = next_of(brush), hint_after] {
        Touch_Lock = 0;
        OneWayHandMove(loaded.hint, hint_after);
    };
    // Set before the animation starts, so that the dip is over as far as the stages go while the
    // brush is still moving.
    Step_No = past(brush);
    brush.held->run(land(at), delay(0.2f), repeat(2, move_by(0.3f, {-5, 0}), move_by(0.3f, {5, 0})),
                    change_image("BA_Cream_thumb_brush.png"), reward(at), offer);
}

void LegSpa_View::scrape(const Tool& scraper, int leg) {
    Part_Index = leg;
    Scraper_Target[leg]->opacity = USED;
    Scraper_Use->run(land(SCRAPINGS[leg].from), delay(0.2f), move_to(2, SCRAPINGS[leg].to));
    // The cream shrinks over the same 2 s that the scraper takes to move down, which makes it look
    // scraped off.
    Hair_Cream[leg]->run(delay(0.7f), scale_to(2, {1, 0}), reward(SCRAPINGS[leg].zone));
    // The hair goes at once, while the painted cream still lies over it, and the leg is bare when
    // the cream has gone.
    Leg_Hair[leg]->visible = false;
    after(1.3f, [this] { Loop_Sound_Id = audio().play("maker_knife_cut 3.mp3"); });

    // After the first leg the scraper is offered again for the other, with touches locked for 2.6
    // + 0.7 = 3.3 s so that the stroke can end. After the second the step is over, and Parts_Done
    // goes back to 0 for the steps that follow.
    if (++Parts_Done == 1) {
        constexpr float BACK = SCRAPING_TAKES + 0.7f;
        Step_No = PickScraper;
        offer_again(scraper, SCRAPING_TAKES);
        remind(scraper, BACK);
        unlock_after(BACK);
    } else {
        Step_No = PickLotion;
        Parts_Done = 0;
        ToolOut(scraper);
    }
}

bool LegSpa_View::sliderMethode() {
    Slider.follow(Touch_Point, Course);
    for (Sprite* marker : Slider_Marker) {
        // A marker counts only when massage() accepts it. Each time one does, both drops wear off
        // a little and the lotion layer comes up, so the whole leg area changes together and not
        // marker by marker.
        if (!massage(marker, 0.09)) continue;
        for (Sprite* drop : Lotion_Drop) Rubbing{-1, 9}.rub(drop);
        ON.rub(Lotion_Layer);
    }
    if (Parts_Done < Slider_Marker.COUNT) return false;
    Step_No = LegsDone;
    Progress_Bar->set_percent(100);
    // The rubbing is gradual and may leave drops or layer part of the way, so both are set to
    // their final look.
    for (Sprite* drop : Lotion_Drop) drop->opacity = 0;
    Lotion_Layer->opacity = 255;
    toolEndParticle({288, 417});
    return true;
}

// Mixing the mask

Action LegSpa_View::pour(const Tool& tool, Vec2 at, const char* clip, const std::vector<std::string>& frames) {
    // Only builds the action, and the caller runs it. The poured sprite goes home and hides, but
    // the thumb is shown again by the caller on its own timer: 3.8 s for the powder's six frames,
    // 3.4 s for the rose water's five. A longer frame list needs a later timer.
    return sequence(land(at), delay(0.2f), start_loop(clip), animate(frames, 0.4f), stop_loop(), delay(0.2f),
                    go_home(tool.thumb->position), hide());
}

void LegSpa_View::offer_next(int done, int next, Vec2 hint_from) {
    // Going back to PickIngredient opens offered() again, and the two opacities pass the turn on.
    // Exactly one ingredient may be FREE, as offered() takes the first it finds.
    Step_No = PickIngredient;
    Ingredient_Thumb[done]->opacity = USED;
    Ingredient_Thumb[next]->opacity = FREE;
    toolEndParticle(IN_THE_BOWL);
    OneWayHandMove({hint_from, IN_THE_BOWL}, 0.1f);
}

void LegSpa_View::add_powder(const Tool& tool) {
    // This leaves PickIngredient behind until offer_next() returns to it. Touches are unlocked
    // after 3.8 s, but the spoon sets off only at 4 s, and in between offered() has nothing to
    // give.
    Step_No = past(tool);
    tool.held->run(pour(tool, {308, 440}, "add_powder.mp3",
                        {"BA_powder_ani_use_1.png", "BA_powder_ani_use_2.png", "BA_powder_ani_use_3.png",
                         "BA_powder_ani_use_4.png", "BA_powder_ani_use_5.png", "BA_powder_use.png"}));
    tool.thumb->after(3.8f, show());
    Bowl_Powder->after(1, fade_to(1.3f, 255));
    back_in_place_after(3.6f);
    unlock_after(3.8f);

    Sprite* spoon = Ingredient_Thumb[ALOE_SPOON];
    spoon->scale = 1;
    spoon->run(delay(4), move_to(0.5f, SPOON_IN_JAR, Ease::BackOut), delay(0.2f), repeat(2, wiggle()),
               sound("spoon_pickup_cake 2.mp3"), change_image(FULL_SPOON),
               [this] { offer_next(POWDER, ALOE_SPOON, SPOON_IN_JAR); });
}

void LegSpa_View::add_aloe(const Tool& spoon) {
    const auto offer_rose_water = [this] {
        Touch_Lock = 0;
        offer_next(ALOE_SPOON, ROSE_WATER, {621, 697});
    };
    Step_No = past(spoon);
    // The empty spoon flies out to the right before the rose water is offered, and is hidden last.
    spoon.held->run(land({451, 530}), wiggle(), change_image(EMPTY_SPOON), delay(1.2f),
                    move_to(0.5f, {1451, 530}, Ease::BackIn), offer_rose_water, hide());
    // The gel appears small where the spoon tips it, then grows as it sinks to the middle of the
    // bowl.
    Bowl_Aloe->scale = 0.5f;
    Bowl_Aloe->run(delay(1.1f), fade_to(0.1f, 255), together(scale_to(0.5f, 1), move_to(0.5f, {396, 356})));
}

void LegSpa_View::add_rose_water(const Tool& tool) {
    const auto bring_spoon = [this, &tool] {
        Ingredient_Thumb[ROSE_WATER]->opacity = USED;
        ToolCome(next_of(tool));
    };
    Step_No = past(tool);
    tool.held->run(pour(tool, {471, 452}, "liquid_pour.mp3",
                        {"BA_rose_water_ani_use_1.png", "BA_rose_water_ani_use_2.png", "BA_rose_water_ani_use_3.png",
                         "BA_rose_water_ani_use_3.png", "BA_rose_water_use.png"}),
                   reward(IN_THE_BOWL), bring_spoon);
    tool.thumb->after(3.4f, show());
    Bowl_Rose_Water->after(0.7f, fade_to(1.8f, 255));
}

bool LegSpa_View::stir() {
    // The spoon is kept within the bowl before it is tested, so a finger that strays over the rim
    // can still stir.
    Mix_Spoon->position = {BOWL_ACROSS.hold(Touch_Point.x), BOWL_UP.hold(Touch_Point.y)};
    if (!Mix_Spoon->overlaps(Tool_Tip)) return false;
    play_rub({"spoon_mix_new.mp3", 0.7f});
    if (Stir_Count > STIRRED) {
        end_rubbing();
        toolEndParticle(IN_THE_BOWL);
        return true;
    }
    Stir_Count += 2;
    // The test is for equality, so each count in MIXES must be even or its picture is skipped.
    // From the first match at 20, on the tenth stir, the rose water sprite shows the whole mix and
    // the other two are hidden.
    for (const auto& [count, image] : MIXES) {
        if (Stir_Count != count) continue;
        Bowl_Powder->visible = Bowl_Aloe->visible = false;
        Bowl_Rose_Water->set_image(image);
    }
    return false;
}

}  // namespace salon
