/*
 * Plays the feet half of the level as a chain of tools, each a row of `Tools`. Building the scene
 * fills the sprite fields, the rows then copy those pointers, and `Feet_ToolCome` brings the
 * first. While a tool is in hand `use` picks its work by `step`; when the work is done,
 * `Feet_ToolOut` clears the tool away and usually brings the next row. `Step_No`, `Parts_Done` and
 * `Part_Index` are shared by the tools, so a handler has to leave them fit for the one that
 * follows. Many sprites' opacities double as progress counters.
 */
#include "activities/leg_spa/leg_spa_feet.h"

namespace salon {
namespace {

// The first five lie on the left foot and the last five on the right. `rinse` relies on that
// order.
constexpr Vec2 WATER_DROPS[] = {{198, 767}, {258, 685}, {166, 629}, {241, 515}, {177, 410},
                                {537, 793}, {580, 649}, {489, 557}, {602, 423}, {451, 384}};
constexpr int DROPS_A_FOOT = 5;

constexpr Vec2 COTTON_PLACE{138, 80}, BOWL_ZONE{368, 599}, INTO_THE_BOWL{362, 553};
// The second foot is worked with the first foot's places moved by this much: the hit spot starts
// at x 207, then at 207 + 327 = 534.
constexpr Vec2 HIT_STARTS{207, 539}, HAND_STARTS{211, 573}, TO_SECOND_FOOT{327, 0};
constexpr Numbered<Vec2, 2> OIL_TARGETS{{{{219, 592}, {531, 608}}}};
// Marks kept in the opacity of the oil targets. `drop_oil` looks for OPEN, so a foot marked OILED
// takes no second pour, and OILED is also the `done` value in the bottle's row.
constexpr std::uint8_t OPEN = 254, OILED = 253;

// These names serve both as a tool's resting picture and as frames of its animation, so a pour can
// end on the picture that it began with.
constexpr auto SHAMPOO = "BA_shampoo_use.png", COCONUT = "BA_coconut_oil_use_0.png";
constexpr auto ROSE_WATER = "BA_Feet_rose_water_use.png", PETALS = "BA_rose_petal_use_1.png";
constexpr auto IDLE_COTTON = "BA_massage_cotton_panel.png", BUSY_COTTON = "BA_massage_cotton_use.png";

// The tints that the oils give the ripples over the feet; the pool under them takes a drawn look of its own.
constexpr Colour MILKY{255, 238, 206}, ROSY{255, 200, 222};

Colour between(Colour from, Colour to, float part) {
    const auto mix = [part](std::uint8_t a, std::uint8_t b) {
        // The sum is done in float, so a channel can fall as well as rise: 255 to 238 with a part
        // of 0.1 gives 253.3, stored as 253. A part from 0 to 1 keeps the result within a byte.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * part));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Nothing tweens a tint, so it changes a little every tenth of a second.
Action tint_to(Sprite* sprite, Colour to, float seconds) {
    // The waits share `seconds` equally: 1.6 s makes ten waits of 0.16 s.
    constexpr int STEPS = 10;
    std::vector<Action> steps;
    for (int step = 1; step <= STEPS; ++step) {
        steps.push_back(delay(seconds / STEPS));
        steps.emplace_back([sprite, to, step] {
            // Each step covers an equal share of what is left: 1/10, then 1/9, and at last 1/1,
            // which lands exactly on `to` whatever was lost in rounding. The tint is read when the
            // step runs, so a second change starts from the colour that the first one left.
            sprite->tint = between(sprite->tint, to, 1.f / static_cast<float>(STEPS - step + 1));
        });
    }
    return {Action::Group::Sequence, std::move(steps)};
}

// Only the hit spot and the hand move with the offset. The track and the knob keep their place for
// both feet.
constexpr MassageSlider::Course course_at(float offset) {
    return {.runs = MassageSlider::Runs::Upward,
            .track = 729,
            .knob = {464, 463, 634, 635},
            .hit = {HIT_STARTS.x + offset, 90, {520, 521, 665, 664}},
            .hand = {HAND_STARTS.x + offset, 72, {473, 474, 683, 684}}};
}

}  // namespace

// Building

LegSpa_Feet::LegSpa_Feet() : LegSpa(NAME, LegSpa_FeetCoin) {
    build_washing();
    build_treatments();
    // The two spare probes become the oil's targets. They get their places on the feet when the
    // almond oil comes.
    Oil_Target = add_controls();
    Course = course_at(0);
    // The rows copy sprite pointers as they are now, so everything must be built before this, and
    // the first tool can be brought only after it.
    list_tools();
    White_Screen->after(0.2f, fade_to(0.5f, 0));
    Feet_ToolCome(Tools.front());
}

void LegSpa_Feet::build_washing() {
    Sound_Gate = add_sprite("BA_feet_bg_bottom.png", CENTRE);
    Soak_Bowl = add_sprite("BA_soak_bowl.png", {384, 542}, HIDDEN);
    Milky_Pool = Soak_Bowl->add_sprite("BA_soak_bowl_milky.png", Soak_Bowl->size / 2, CLEAR);
    Rose_Pool = Soak_Bowl->add_sprite("BA_soak_bowl_rose.png", Soak_Bowl->size / 2, CLEAR);
    // Added between the bowl and its water, so that the feet stand in the one and under the other.
    Feet = add_sprite("BA_feet.png", {384, 542});
    Feet_Glow = Feet->add_sprite("BA_feet_glow.png", Feet->size / 2, CLEAR);
    Soak_Water = add_sprite("BA_SoakBowl_water.png", {384, 520}, HIDDEN);
    add_sprite("BA_feet_bg_top.png", CENTRE);
    Crack = add_pair("BA_crack_injury.png", {246, 789}, {554, 792});
    Dirt = add_pair("BA_feet_dirt_use_0%d.png", {236, 585}, {508, 592});
    add_warm_bowl();

    Shampoo_Thumb = add_sprite("BA_shampoo_panel.png", {1686, 191});
    Shampoo_Spot = add_pair("BA_shampoo_useOnLeg.png", {219, 581}, {540, 579}, CLEAR);
    Shampoo_Use = add_sprite(SHAMPOO, SPARE, {.rotation = 15, .visible = false});
    Shampoo_Particle = add_spray(Shampoo_Use, "Cleanser_Drop.plist", {102, 297});
    Shampoo_Particle->rotation = -23;
    Brush_Thumb = add_sprite("BA_panel_brush.png", {1686, 191});
    Bubbles = add_pair("BA_Feet_Bubbles_0%d.png", {232, 568}, {532, 562}, CLEAR);
    Brush_Use = add_sprite("BA_use_brush.png", SPARE, {.rotation = 15, .visible = false});
    add_shower();
    add_drops(Water_Drop, WATER_DROPS);
    add_towel();
}

void LegSpa_Feet::build_treatments() {
    Remover_Thumb = add_sprite("BA_ded_skin_remover_panel.png", {1686, 90});
    Remover_Use = add_sprite("BA_ded_skin_remover_use.png", SPARE, HIDDEN);
    Antiseptic_Thumb = add_sprite("BA_anticeptic_panel.png", {1686, 140});
    // Used twice: as the antiseptic that is dabbed on, and later, unseen, as the stroke counters
    // of the soak.
    Antiseptic_Spot = add_pair("BA_anticeptic_use_img_0%d.png", {232, 548}, {532, 542}, CLEAR);
    Cotton = add_sprite("BA_cotton_1.png", COTTON_PLACE + LEFT);
    Antiseptic_Bottle = add_sprite("BA_anticeptic_use_bottle_1.png", SPARE, {.rotation = -25, .visible = false});
    Antiseptic_Particle = add_spray(this, "Anicipet_Drop.plist", {157, 213});

    Water_Tub = add_sprite("BA_water_tub_tool.png", {1640, 95});
    Coconut_Thumb = add_sprite("BA_coconut_oil_panel.png", {1640, 145});
    Coconut_Use = add_sprite(COCONUT, {138, 80}, HIDDEN);
    Rose_Water_Thumb = add_sprite("BA_rose_water_panel.png", {1640, 195});
    Rose_Water_Use = add_sprite(ROSE_WATER, {138, 80}, HIDDEN);
    Rose_Petals = add_sprite(PETALS, {1640, 115});
    Final_Bowl = add_sprite("BA_fina_img_bowl.png", {384, 542}, CLEAR);
    Massage_Cotton = add_sprite(IDLE_COTTON, {1640, 145});

    Almond_Thumb = add_sprite("BA_almond_oil_panel.png", {1640, 145});
    Almond_Oil = add_pair("BA_almond_oil_img_feet_0%d.png", {232, 548}, {532, 542}, CLEAR);
    Almond_Use = add_sprite("BA_almond_oil_use.png", {138, 80}, {.rotation = -55, .visible = false});
    Almond_Particle = add_spray(Almond_Use, "Almond_Oil.plist", {24, 198});
    // The bottle is tilted by -55 and its spray hangs on it, so +55 cancels the tilt for the
    // drops.
    Almond_Particle->rotation = 55;
    add_slider({729, 548}, {729, 463}, HIT_STARTS, {{{{214, 682}, {214, 639}, {213, 596}, {210, 553}, {208, 518}}}});
    Slider.Slider_Hand = add_sprite("BA_Massage_hand.png", HAND_STARTS + LEFT);
}

// Rows stand in the order that the tools come, because `next_of` simply takes the neighbouring
// row. Timers and callbacks hold references to rows, so `Tools` must not grow or be refilled
// afterwards.
void LegSpa_Feet::list_tools() {
    using enum Remind;
    using enum Grip;
    Sprite* const knob = Slider.Slider_Knob;
    // clang-format off
    Tools = {
        // step          thumb             grip  held               traits              hint                           remind  aim              done   jar
        {WipeDirt,       Warm_Bowl,        Bowl, Warm_Towel,        BAR | HUSH | CHIME, {{655, 136}, {200, 570}},      Always, Dirt},
        {PourShampoo,    Shampoo_Thumb,    Swap, Shampoo_Use,       TRAY | CHIME,       {{687, 131}, {219, 581}},      Always, Shampoo_Spot,    FULL},
        {Lather,         Brush_Thumb,      Swap, Brush_Use,         BAR | HUSH | CHIME, {{649, 158}, {211, 536}},      Worked, Shampoo_Spot},
        {RinseFeet,      Shower_Thumb,     Swap, Shower_Use,        TRAY | BAR | HUSH,  {{619,  59}, {198, 530}},      Worked, Bubbles},
        {DryFeet,        Towel_Thumb,      Swap, Towel_Use,         TRAY | BAR | HUSH,  {{648,  72}, {187, 573}},      Always, Water_Drop},
        {FileCracks,     Remover_Thumb,    Swap, Remover_Use,       TRAY | BAR | HUSH,  {{607,  62}, {246, 789}},      Worked, Crack},
        {WetCotton,      Antiseptic_Thumb, Swap, Antiseptic_Bottle, TRAY,               {{667,  64}, {200,  74}}},
        {Dab,            Cotton,           Self, Cotton,            BAR,                {{140,  54}, {216, 575}},      Worked, Antiseptic_Spot, FULL,  {},  1.4f},
        {FillBowl,       Water_Tub,        Self, Water_Tub,         0,                  {{633,  76}, {367, 577}}},
        {PourCoconutOil, Coconut_Thumb,    Swap, Coconut_Use,       TRAY,               {{630,  88}, INTO_THE_BOWL}},
        {PourRoseWater,  Rose_Water_Thumb, Swap, Rose_Water_Use,    TRAY,               {{633, 111}, INTO_THE_BOWL}},
        {PourPetals,     Rose_Petals,      Self, Rose_Petals,       0,                  {{620, 154}, INTO_THE_BOWL}},
        {Soak,           Massage_Cotton,   Self, Massage_Cotton,    TRAY | BAR,         {{621,  98}, {202, 579}},      Worked, Antiseptic_Spot, FULL},
        {DropAlmondOil,  Almond_Thumb,     Swap, Almond_Use,        0,                  {{631,  98}, {212, 580}},      Always, Oil_Target,      OILED},
        {MassageFeet,    knob,             Knob, knob,              BAR | HUSH,         {{709, 463}, {709, 611}, -90}, Always, {},              GONE,  {},  0.2f},
    };
    // clang-format on
}

// Coming and going

void LegSpa_Feet::Feet_ToolCome(const Tool& tool) {
    switch (tool.step) {
        case FillBowl: place_probe(BOWL_ZONE, 1); break;
        // Enlarged for a test against the finger rather than the tool. Nothing here places the
        // probe again for the rose water or the petals, which use it as it was left.
        case PourCoconutOil: place_probe(BOWL_ZONE, 4); break;
        // Reckoned from where the rose water's thumb is at this moment, so that thumb must already
        // have been sent off to the RIGHT. LEFT is the same distance back.
        case PourPetals: slide_to(Rose_Petals, Rose_Water_Thumb->position + LEFT); return announce(tool);
        // The spots were faded to 0 when the dabbing ended, so they can be rubbed up again from
        // nothing.
        case Soak:
            // Unseen, they count the cotton's strokes.
            for (Sprite* spot : Antiseptic_Spot) spot->visible = false;
            break;
        case DropAlmondOil:
            for (const int foot : {1, 2}) {
                Oil_Target[foot]->position = OIL_TARGETS[foot];
                Oil_Target[foot]->opacity = OPEN;
            }
            break;
        // From here on this is the foot being massaged. Pouring the oil left the number of
        // whichever foot came last, and with a 2 the change of feet would never happen.
        case MassageFeet: Part_Index = 1; return bring_slider(tool);
        default: break;
    }
    bring(tool);
}

void LegSpa_Feet::Feet_ToolOut(const Tool& tool) {
    // `next_of` is called when the tool has gone, not now. The last tool must not run this, as no
    // row follows it.
    const auto next = [this, &tool] { Feet_ToolCome(next_of(tool)); };
    switch (tool.step) {
        case WetCotton:
            // The cotton has been there since the bottle was picked.
            ProgreebarComeGo(Way::Go, 0.5f);
            // An empty action stands in for `next`: the cotton is not brought by `Feet_ToolCome`,
            // so its hint and the unlocking are set here, both at 1.4 s.
            send_away(tool, delay(0));
            OneWayHandMove(next_of(tool).hint, 1.4f);
            return unlock_after(1.4f);
        case Dab:
            for (Sprite* spot : Antiseptic_Spot) spot->after(0.5f, fade_to(1, 0));
            return send_away(tool, next, 0, LEFT);
        case Soak: return send_away(tool, [this, &tool] { whiteFlashEffect(View::Plain, next_of(tool)); });
        // Just the thumb is left to go. `drop_oil` sends the bottle home and shows the thumb again
        // at 2.2 s, so 2.5 s lets that end first.
        case DropAlmondOil: return leave(Almond_Thumb, 2.5f, next);
        case MassageFeet: send_slider_away(0.2f); return after(0.2f, [this] { viewComplete_Particle(); });
        default: return send_away(tool, next);
    }
}

// The screen is fully white from 0.7 s to 1 s, so everything that is swapped at 0.7 s changes
// unseen. Soaking shows the bowl and its water; Plain takes them away, with the finished bowl. The
// next tool waits until 1.6 s.
void LegSpa_Feet::whiteFlashEffect(View view, const Tool& next) {
    flash();
    Water_Tub->after(0.7f, hide());
    for (Sprite* part : {Soak_Bowl, Soak_Water}) part->after(0.7f, view == View::Soaking ? show() : hide());
    if (view == View::Plain) Final_Bowl->after(0.7f, hide());
    after(1.6f, [this, &next] { Feet_ToolCome(next); });
}

void LegSpa_Feet::change_feet() {
    // Set outright, so that the bar stands at half however the small steps of the strokes have
    // added up.
    Progress_Bar->set_percent(50);
    // The knob is at neither its picking nor its working stage while the hand travels. The last
    // action below opens the picking stage.
    Step_No = ChangingFeet;
    // The strokes have only thinned the first foot's oil; what is left of it goes now.
    Almond_Oil[1]->opacity = 0;
    Foot_Offset = TO_SECOND_FOOT.x;
    Course = course_at(Foot_Offset);
    Part_Index = 2;
    for (Sprite* marker : Slider_Marker) {
        // A massaged zone stands at 0, so the same five markers are made whole again and moved to
        // serve the second foot.
        marker->opacity = 255;
        marker->position += TO_SECOND_FOOT;
    }
    Slider.Slider_Hit->position = HIT_STARTS + TO_SECOND_FOOT;
    // The knob is let go under a finger that may still be stroking, and is offered again once the hand is there.
    Slider.let_go();
    remind(*tool_at(MassageFeet), 0.9f);
    // The moves take 0.2 + 0.5 + 0.2 = 0.9 s, the wait given to the hint above, so the hint, the
    // new stage and the unlocking come together.
    Slider.Slider_Hand->run(delay(0.2f), move_to(0.5f, HAND_STARTS + TO_SECOND_FOOT, Ease::BackOut), delay(0.2f),
                            [this] {
                                Step_No = PickFootKnob;
                                Touch_Lock = 0;
                            });
}

void LegSpa_Feet::viewComplete_Particle() {
    celebrate();
    bar_->Enter_Next_Btn();
}

// Picking up and letting go

void LegSpa_Feet::picked(const Tool& tool) {
    if (tool.step == RinseFeet) lift_shower();
    // The cotton slides in as soon as the bottle is picked, since the bottle has to touch it.
    if (tool.step == WetCotton) slide_to(Cotton, COTTON_PLACE, 0);
}

void LegSpa_Feet::let_go(const Tool& tool) {
    switch (tool.step) {
        // The cotton leaves again with the bottle, which the base then puts back.
        case WetCotton: slide_to(Cotton, COTTON_PLACE + LEFT, 0); break;
        // Slid home directly, like the tub below, without the base's `let_go`.
        case Dab: return slide_to(Cotton, COTTON_PLACE);
        case FillBowl: return slide_to(Water_Tub, Tool_Home);
        case Soak: Massage_Cotton->set_image(IDLE_COTTON); break;
        default: break;
    }
    LegSpa::let_go(tool);
}

// Working

void LegSpa_Feet::use(const Tool& tool) {
    // Both frames are the same picture, so the bottle looks no different while it is squeezed.
    static constexpr Squeeze SQUEEZE{{-90, -40}, {SHAMPOO, SHAMPOO}, 2.1f};
    switch (tool.step) {
        case WipeDirt: return finish_if(rub(Dirt, WARM_RUB), tool);
        case PourShampoo: return squeeze(tool, Shampoo_Spot, Shampoo_Particle, SQUEEZE);
        case Lather: return finish_if(lather(), tool);
        case RinseFeet: return finish_if(rinse(), tool);
        case DryFeet:
            // `dry` is given no tip, so the probe must be placed before it: a finger at (200, 500)
            // puts it at (215, 545).
            place_probe(Touch_Point + TOWEL_RUB.tip, TOWEL_RUB.probe_scale);
            return finish_if(dry(Water_Drop, 0.04, {351, 581}), tool);
        case FileCracks: return finish_if(rub(Crack, {OFF, CLOTH_CLIP, {-25, 45}}), tool);
        case WetCotton: return wet_cotton(tool);
        case Dab: return finish_if(rub(Antiseptic_Spot, {ON, CLOTH_CLIP, {-25, 35}, 1.5f}), tool);
        case Soak: return finish_if(soak(), tool);
        case DropAlmondOil: return drop_oil(tool);
        case MassageFeet: return finish_if(sliderMethode(), tool);
        default: return arrive(tool);
    }
}

// These tools only have to be brought to the probe, which waits where the bowl is. The tub goes in as soon as
// it touches the bowl; a bottle, drawn big enough to reach the bowl from the tray, pours where the finger takes it.
void LegSpa_Feet::arrive(const Tool& tool) {
    if (tool.step == FillBowl ? !tool.held->overlaps(Tool_Tip) : !Tool_Tip->contains(Touch_Point)) return;
    switch (tool.step) {
        case FillBowl:
            // The stage moves on before the jump, so that later moves of the finger cannot send
            // the tub in again.
            Step_No = past(tool);
            Water_Tub->run(land(BOWL_ZONE, 25));
            return run(delay(0.6f), reward(BOWL_ZONE),
                       [this, &tool] { whiteFlashEffect(View::Soaking, next_of(tool)); });
        case PourCoconutOil:
            colour_water(Milky_Pool, MILKY);
            return pour(tool, "P021_pour_milk.mp3",
                        {COCONUT, "BA_coconut_oil_use_1.png", "BA_coconut_oil_use_2.png", "BA_coconut_oil_use_3.png",
                         "BA_coconut_oil_use_4.png", COCONUT});
        case PourRoseWater:
            colour_water(Rose_Pool, ROSY);
            return pour(tool, "liquid_pour_Short.mp3",
                        {ROSE_WATER, "BA_rose_water_1.png", "BA_rose_water_2.png", "BA_rose_water_3.png",
                         "BA_rose_water_3.png", ROSE_WATER});
        default:
            // This picture stays through the soak, until the Plain flash hides it.
            Final_Bowl->after(1.2f, fade_to(1, 255));
            return pour(tool, "pour_seeds.mp3",
                        {PETALS, "BA_rose_petal_use_2.png", "BA_rose_petal_use_2.png", "BA_rose_petal_use_2.png",
                         "BA_rose_petal_use_3.png"});
    }
}

// The oil meets the water a second after the bottle lands, and spreads.
void LegSpa_Feet::colour_water(Sprite* pool, Colour ripples) {
    // The pool and the ripples start together at 1.3 s and both end at 2.9 s.
    pool->after(1.3f, fade_to(1.6f, 255));
    Soak_Water->after(1.3f, tint_to(Soak_Water, ripples, 1.6f));
}

bool LegSpa_Feet::lather() {
    return rub(Bubbles, {ON, SPONGE_CLIP, {15, 20}, 0.8f}, [this](int foot, bool finished) {
        // The shampoo wears away as the bubbles grow. It must reach exactly 0 when a foot is
        // finished, because the brush's row aims its reminder at these spots and takes 0 as done.
        Shampoo_Spot[foot]->opacity = finished ? 0 : Shampoo_Spot[foot]->opacity - 1;
    });
}

bool LegSpa_Feet::rinse() {
    const auto wet = [this](int foot, bool finished) {
        Shower_Particle->visible = true;
        if (!finished) return;
        // A rinsed foot gets its own five drops, which are the towel's work later: foot 2 gives (2
        // - 1) * 5 + 1 = 6 up to 10.
        for (int n = 1; n <= DROPS_A_FOOT; ++n) Water_Drop[(foot - 1) * DROPS_A_FOOT + n]->opacity = 255;
    };
    if (!rub(Bubbles, {OFF, SHOWER_CLIP, {-45, 140}}, wet)) return false;
    Shower_Particle->visible = false;
    return true;
}

// The feet grow clean and rosy as the unseen counters fill.
bool LegSpa_Feet::soak() {
    return rub(Antiseptic_Spot, {ON, CLOTH_CLIP, {-25, 35}}, [this](int, bool) {
        // Compared first, so that the picture is changed once and not at every stroke.
        if (Massage_Cotton->image_name() != BUSY_COTTON) Massage_Cotton->set_image(BUSY_COTTON);
        const int soaked = Antiseptic_Spot[1]->opacity + Antiseptic_Spot[2]->opacity;
        // The glow is the mean of both feet: one at 255 and the other at 0 give 127, and only two
        // full counters give 255. The sum is an int, so 510 does not wrap.
        Feet_Glow->opacity = static_cast<std::uint8_t>(soaked / 2);
    });
}

void LegSpa_Feet::wet_cotton(const Tool& bottle) {
    if (!Antiseptic_Bottle->overlaps(Cotton)) return;
    Step_No = past(bottle);
    Antiseptic_Bottle->run(land({276, 118}));
    // The chain hangs on the spray, so the cotton turns wet and the bottle leaves only once the
    // dripping is over.
    Antiseptic_Particle->run(drip(0.6f, 1.5f), [this, &bottle] {
        Cotton->set_image("BA_cotton_2.png");
        toolEndParticle(Cotton->position);
        Feet_ToolOut(bottle);
    });
}

void LegSpa_Feet::pour(const Tool& tool, const char* clip, const std::vector<std::string>& frames) {
    Step_No = past(tool);
    tool.held->run(land({488, 570}), delay(0.2f), animate(frames, 0.4f), stop_loop(), reward({364, 525}),
                   [this, &tool] { Feet_ToolOut(tool); });
    // The sound has a timer of its own, while the chain above stops it. Landing, waiting and
    // frames must together outlast this second, or the loop would start after its stop and play
    // on.
    after(1, start_loop(clip));
}

void LegSpa_Feet::drop_oil(const Tool& bottle) {
    // The feet may be oiled in either order. The answer is 0 when the bottle touches no foot that
    // is still OPEN.
    const int foot = touched(bottle, Oil_Target, OPEN);
    if (foot == 0) return;
    Part_Index = foot;
    // Marked at once rather than when the oil shows, so the same foot cannot be counted twice.
    Oil_Target[foot]->opacity = OILED;
    constexpr float BACK = 2.2f;  // where it was picked
    Almond_Use->run(land(OIL_TARGETS[foot] + Vec2{68, 0}), delay(1.2f), go_home(Almond_Thumb->position), hide());
    Almond_Thumb->after(BACK, show());
    Almond_Particle->run(drip(0.6f, 1));
    Almond_Oil[foot]->after(0.6f, fade_to(1, 255));

    if (++Parts_Done == 1) {
        // After the first foot the bottle goes back to be picked again. The hint returns with the
        // thumb at 2.2 s, and touches are taken from 2.5 s.
        Step_No = PickAlmondOil;
        remind(bottle, BACK);
        unlock_after(2.5f);
    } else {
        Step_No = past(bottle);
        // The massage counts its zones in the same field and needs it to start from 0.
        Parts_Done = 0;
        Feet_ToolOut(bottle);
    }
}

// `Parts_Done` counts the markers of both feet, and `Part_Index` is the foot.
bool LegSpa_Feet::sliderMethode() {
    // The hand has to follow the finger before the markers are tested, or they would be tested
    // against its last place.
    Slider.follow(Touch_Point, Course);
    for (Sprite* marker : Slider_Marker) {
        if (!massage(marker, 0.047)) continue;
        // Each stroke that counts also thins the oil on the foot in hand.
        Rubbing{-1, 4}.rub(Almond_Oil[Part_Index]);
        // The count stays at 5 until a zone of the second foot is done, so the test of the foot is
        // what keeps the change from running again at the next stroke.
        if (Parts_Done == Slider_Marker.COUNT && Part_Index == 1) change_feet();
    }
    // Five markers on two feet make 10, so the fifth zone changes feet and the tenth ends the
    // step.
    if (Parts_Done < 2 * Slider_Marker.COUNT) return false;
    Progress_Bar->set_percent(100);
    Step_No = FeetDone;
    return true;
}

}  // namespace salon
