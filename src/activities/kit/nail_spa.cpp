/*
 * Leads the player through a list of steps, each with a tool that comes on a tray, and ends with
 * the polishing of the nails. `ToolCome` slides the tray in and `prompt` frees `Touch_Lock`; a
 * touch picks the tool up, moves go to `rub` or to the scene's `use_tool`, and `end_step` gives
 * the reward before `next_tray` moves `step_` on. `Step_No` decides whether a move or a let-go
 * counts, and `Touch_Lock` whether a new touch does. Trays and steps have to be listed before the
 * first tray comes.
 */
#include "activities/kit/nail_spa.h"

#include "shell/state.h"

#include <numeric>

namespace salon {
namespace {

constexpr Vec2 PROGRESS_SHOWN{45, 512}, PROGRESS_PARKED{-455, 512};
// A nail's tag tells whether this turn with the brush has reached it.
constexpr int UNTOUCHED = -1, TOUCHED = 100;

// Runs when one patch is done and again for every patch in `complete`, so the same patch may pass
// through here twice.
void finish_patch(const NailSpa::Patch& patch, Rubbing way) {
    way.finish(patch.layer);
    if (patch.replaces) patch.replaces->visible = false;
}

}  // namespace

// `spots` runs parallel to `targets`: the index of the first wanted target picks its spot. Null
// means that nothing is left to point at.
const Sprite* NailSpa::Hint::target() const {
    const auto found = std::ranges::find_if(targets, wanted);
    if (found == targets.end()) return nullptr;
    return spots.empty() ? *found : spots[found - targets.begin()];
}

// Building

NailSpa::NailSpa(std::string_view name, coin_panal*& bar, int polish_stage, PolishImages images)
    : Spa(name, bar, 10), polish_stage_(polish_stage), images_(images) {
    StoreiconadX = 79;
    StoreiconadY = 942;
    // Anything but 0 locks; `prompt` lifts it once the first tray is in.
    Touch_Lock = 100;
    // The wait lets the scene's own constructor run, which comes after this one. With no trays
    // listed yet, `polish_tray()` would be 1 and this call would bring the polish.
    after(0.5f, [this] { ToolCome(1); });
}

NailSpa::Sprites NailSpa::add_row(const char* image, std::span<const Vec2> places, const Look& look) {
    Sprites row;
    for (int number = 0; const Vec2 at : places) row.push_back(add_sprite(format(image, ++number), at, look));
    return row;
}

NailSpa::Sprites NailSpa::add_row(const char* image, std::initializer_list<Vec2> places, const Look& look) {
    return add_row(image, std::span(places), look);
}

// `markers` must be at least the length of the longest marker list of any tray, because `place`
// and `markers()` index into this row unchecked.
void NailSpa::build_guides(int markers) {
    constexpr auto PROBE = "CloseNormal.png";
    White_Screen = add_sprite("White_Screen_brinx_768.png", CENTRE, {.z = 9, .opacity = 0});
    add_progress("Progressback.png", PROGRESS_PARKED, {}, "front.png", Vec2{41, 224});
    Tool_Tip = add_sprite(PROBE, PARKED, {.z = 100, .visible = false});
    Target_Probe = add_sprite(PROBE, {391, 591}, {.z = 100, .scale = 5, .visible = false});
    Sound_Gate = add_sprite(PROBE, PARKED, {.z = 100, .visible = false});
    add_hand("hand_pointer.png");
    Nail_Markers = add_row("Round_A_NailArt.png", std::vector(markers, PARKED), {.scale = 0.5f, .visible = false});
    for (Sprite* marker : Nail_Markers) marker->run(forever(rotate_by(3, 360)));
}

void NailSpa::build_cutter_and_file(Vec2 filing_at) {
    Nail_Cutter = add_sprite("PV_nail_cutter.png", {1113, 75});
    Nail_Cutter_Use = add_in_hand("PV_nail_cutter_use1.png");
    Nail_Shaper = add_sprite("PV_nail_shaper_tool.png", {1113, 75});
    Nail_Shaper_Use = add_in_hand("PV_nail_shaper_use.png");
    Shaper_Particle = add_spray(Nail_Shaper_Use, "nail_shaper_pv.plist", Nail_Shaper_Use->size / 2 + filing_at);
}

void NailSpa::build_soak_tools() {
    Water_Tub_Tool = add_sprite("PV5_water_tub_tool.png", {1140, 95});
    Rose_Water = add_sprite("PV6_rose_water.png", {1100, 190});
    Rose_Water_Use = add_in_hand("PV6_rose_water_use.png");
    Rose_Water_Particle = add_spray(Rose_Water_Use, "rose_water_pv.plist", {14, 27});
    Rose_Petals = add_sprite("PV7_rose_petals_use1.png", {1050, 35});
}

void NailSpa::build_towel() {
    Towel = add_sprite("PV_towel_tool.png", {1100, 75});
    Towel_Use = add_in_hand("PV_towel_use.png");
}

void NailSpa::build_oil() {
    Nail_Growth_Oil = add_sprite("PV_nail_growth_oil.png", {1100, 140});
    Nail_Growth_Oil_Use = add_in_hand("PV_nail_growth_oil_use.png");
}

// Clips, paints and painted counts share one index per nail, from 0, while `paint_image` counts
// nails from 1. Each clip keeps the size of the picture in colour 1, even when another colour's
// picture is put in later.
void NailSpa::build_polish(std::span<const Vec2> Nail_Paint_Points) {
    Panel.emplace(this, images_.colour);
    for (int nail = 0; const Vec2 at : Nail_Paint_Points) {
        const std::string image = paint_image(++nail, 1);
        Nail_Clips.push_back(add<DotClip>(0, Rect::around(at, assets().image(image)->size)));
        Nail_Paints.push_back(Nail_Clips.back()->add_sprite(image, at));
    }
    Nail_Painted.resize(Nail_Paints.size());
    Colour_Brush = add_in_hand(format(images_.brush, 1));
}

void NailSpa::build_popups() {
    constexpr auto BACKDROP = "PV_clock_back.png";
    Clock_Layer = add<ClockPopup>(0, BACKDROP);
    Clock_Layer->add_usual_parts();
    Popup.emplace(this, 1000, this,
                  VideoBoard::Setting{BACKDROP, {384, 300}, {650, 750}, "button_sound.mp3", Background});
}

NailSpa::Hint NailSpa::nearest_first(Hint hint) {
    // The hand's own position is turned into the point it shows: from (675, 133) the distances are
    // measured from (625, 83). Equal distances keep the listed order.
    const Vec2 finger = hint.from + FINGERTIP;
    const Sprites& aims = hint.spots.empty() ? hint.targets : hint.spots;
    std::vector<std::size_t> order(aims.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return (aims[i]->position - finger).length(); });
    Hint sorted = hint;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Spots move together with their targets, or `target()` would pair a target with another
        // one's spot.
        sorted.targets[i] = hint.targets[order[i]];
        if (!hint.spots.empty()) sorted.spots[i] = hint.spots[order[i]];
    }
    return sorted;
}

int NailSpa::add_tray(const Tool& tool, Markers markers, Sprites beside) {
    // A tray without a tool has to be asked about first: both its pointers are null, so
    // `own_thumb()` would answer true and leave the plate out.
    if (!tool.use || !tool.own_thumb()) beside.push_back(Tool_Plate);
    if (tool.use) beside.push_back(tool.on_tray());
    return add_tray(tool, beside, beside, std::move(markers));
}

int NailSpa::add_tray(const Tool& tool) { return add_tray(tool, {}); }

int NailSpa::add_tray(const Tool& tool, Sprites in, Sprites out, Markers markers) {
    trays_.push_back({tool, std::move(in), std::move(out), std::move(markers)});
    return std::ssize(trays_);
}

// The plate comes alone, and leaves with the jewellery on it.
int NailSpa::add_accessory_tray() {
    // The thumbs are copied here, so they have to be built before this is called.
    Sprites leaving = Accessory_Thumbs;
    leaving.insert(leaving.begin(), Tool_Plate);
    // The tool is left empty; `pick_accessory` puts the touched piece in as `use`.
    return add_tray({}, {Tool_Plate}, leaving, {});
}

void NailSpa::add_shower_step(int stage, int hint, float tip_scale, Markers markers, Rub rub) {
    const int tray = add_tray({Shower_Use, Shower, AT_FINGER, tip_scale}, std::move(markers));
    add_step({.stage = stage, .tray = tray, .hint = hint, .rub = std::move(rub), .on_pick = [this] {
                  Loop_Sound_Id = audio().loop("shower.mp3");
                  Shower_Particle->visible = true;
              }});
}

// Trays, hints and rewards

void NailSpa::ToolCome(int tray) {
    audio().play("tool_come.mp3");
    // This runs for the polish as well. `step_` is then one past the last step, so an override
    // must ask `polishing()` before it calls `step()`.
    prepare_tray();
    if (tray == polish_tray()) return free_lock_after(Panel->come());
    const Tray& coming = trays_[tray - 1];
    // A copy, so that `pick_accessory` and `take_next_thumb` can change the tool in play and leave
    // the tray as it was listed.
    tool_ = coming.tool;
    place(coming.markers);
    for (Sprite* item : coming.in) item->run(slide_by(TRAY_IN));
    after(1.1f, prompt(step().opening_hint()));
}

// They stay hidden until the tool is picked up.
void NailSpa::place(const Markers& markers) {
    const auto& [targets, marker_scale, offset] = markers;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Nail_Markers[i]->visible = false;
        Nail_Markers[i]->scale = marker_scale;
        Nail_Markers[i]->position = targets[i]->position + offset;
    }
}

void NailSpa::ToolOut(int tray) {
    audio().play("tool_back.mp3");
    if (tray == polish_tray()) return finish_polish();
    for (Sprite* item : trays_[tray - 1].out) item->run(slide_by(-TRAY_IN));
}

// `step_` moves on only after the wait; until then `step()` is still the finished one. `Step_No`
// isn't touched, so it must already equal the next step's `pick()`. A step of stage 1 that scores
// once ends at 2, which suits a next stage of 3.
Action NailSpa::next_tray(float wait) {
    return sequence(delay(wait), [this] {
        ++step_;
        ToolCome(polishing() ? polish_tray() : step().tray);
    });
}

Action NailSpa::prompt(int hint) {
    return [this, hint] {
        OneWayHand(hint);
        Touch_Lock = 0;
    };
}

void NailSpa::free_lock_after(float seconds) {
    after(seconds, [this] { Touch_Lock = 0; });
}

void NailSpa::OneWayHand(int kind) {
    const auto hint = Hints.find(kind);
    const Sprite* target = hint == Hints.end() ? nullptr : hint->second.target();
    // With no hint of that kind, or nothing left that is wanted, no hand is shown, but `prompt`
    // frees the lock all the same.
    if (!target) return;
    // Only the jewellery goes towards the tray.
    if (kind == TAKE_OFF_HINT) return OneWayHandMove(target->position - FINGERTIP, hint->second.from);
    // Both ends are places of the hand's picture, not of the finger. For a target at (384, 233)
    // and a tip of (-5, 99), the finger belongs at (389, 134) and the picture at (439, 184).
    const Vec2 from = hint->second.from, to = finger_for(target) - FINGERTIP, way = to - from;
    const float short_of = hint->second.short_of;
    // Goes back along the way by that length: with a way of (300, 400), which is 500 long, and
    // `short_of` 100, the hand stops (60, 80) before the end.
    OneWayHandMove(from, short_of > 0 ? to - way * (short_of / way.length()) : to);
}

void NailSpa::OneWayHandMove(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times) {
    glide_hint(Hand_Pointer, from, to, rotation, wait, scale, times);
}

void NailSpa::ToolEnd(Vec2 at) {
    // One draw serves both sounds, so they come in fixed pairs, and each kind needs files 1 to 10.
    const int praise = random_int(1, 10);
    Tool_Particle = add_particles("All_tool_final_wimo.plist", at, {.z = 10});
    audio().play(format("appreciation_sound_%d.mp3", praise));
    audio().play(format("magical_sound_%d.mp3", praise));
}

// The clock is started but not waited for, so the 6.6 seconds have to cover its run. The whole
// takes 7.4 seconds.
Action NailSpa::soak() {
    return sequence(
        delay(0.8f), [this] { Clock(); }, delay(6.6f));
}

void NailSpa::flash() {
    // The screen is clear again after 0.8 seconds, just before the next tray is called at 0.9.
    White_Screen->run(fade_to(0.3f, 255), delay(0.2f), fade_to(0.3f, 0));
    run(next_tray(0.9f));
}

void NailSpa::unlock_colours() {
    store().set(POLISH_KEY, 1);
    Panel->unlock();
}

void NailSpa::onUserEarnedReward() {
    unlock_colours();
    Quillomar::removeQuillomARRewardListener();
}

// Picking up

void NailSpa::touch_began(const Touch& touch) {
    Touch_Point = touch.point;
    if (Touch_Lock != 0) return;
    // Has to come first, since there is no `step()` to ask once the polish has begun.
    if (polishing()) touch_colour_panel();
    else if (Step_No == 0) pick_accessory();
    else if (Step_No == step().pick()) pick_tool();
}

void NailSpa::pick_accessory() {
    for (int number = 0; Sprite * accessory : Accessories) {
        // Hidden pieces are counted too, so that the number still finds the piece's thumb at
        // `Accessory_No - 1`.
        ++number;
        if (!accessory->visible || !accessory->contains(Touch_Point)) continue;
        Accessory_No = number;
        tool_.use = accessory;
        return pick_tool();
    }
}

void NailSpa::pick_tool() {
    const Tool& tool = tool_;
    if (!tool.on_tray()->contains(Touch_Point)) return;
    Step_No = step().stage;
    tool_touch_began_method(tool.on_tray(), tool.use);
    if (step().rub) Progress_Panel->position = PROGRESS_SHOWN;
    // Scale 0 marks a target as dealt with, so its ring stays hidden when the tool is picked up
    // again.
    for (Sprite* marker : markers()) marker->visible |= marker->scale != 0;
    if (step().on_pick) step().on_pick();
}

void NailSpa::tool_touch_began_method(Sprite* thumb, Sprite* use) {
    Tap_Sound();
    Touch_Lock = 1;
    use->position = Tool_Home = thumb->position;
    // Hide first, then show: for a tool without a thumb both are the same sprite, and the other
    // order would leave it invisible.
    thumb->visible = false;
    use->visible = true;
}

void NailSpa::touch_colour_panel() {
    for (Sprite* button : {Panel->Colour_Next, Panel->Colour_Back, Panel->Done_Button}) {
        if (!button->visible || !button->contains(Touch_Point)) continue;
        Tap_Sound();
        Touch_Lock = 1;
        if (button != Panel->Done_Button) return free_lock_after(Panel->turn_page(button));
        button->visible = false;
        // The lock stays on from here, since no more painting is to follow.
        return after(0.1f, [this] { ToolOut(polish_tray()); });
    }
    if (const int colour = Panel->colour_at(Touch_Point)) pick_colour(colour);
}

void NailSpa::pick_colour(int colour) {
    // Leaves before the lock and `Step_No` are changed, so another colour can be picked after the
    // popup.
    if (Panel->locked(colour)) return Popup->open();
    Tap_Sound();
    Step_No = polish_stage_;
    Touch_Lock = 1;
    Colour_No = colour;
    Colour_Brush->set_image(format(images_.brush, colour));
    Colour_Brush->position = Tool_Home = Panel->Colours[colour]->position;
    Colour_Brush->visible = true;
}

// Using a tool

void NailSpa::touch_moved(const Touch& touch) {
    Touch_Point = touch.point;
    // Once the tool has scored, `Step_No` is past the stage and the finger no longer drags it,
    // which leaves it free to do its work and fly home.
    if (!holding()) return;
    if (polishing()) return NailPolishMethod(touch.point, touch.previous);
    follow_finger();
    if (const auto& rubbing = step().rub) rub(*rubbing);
    else use_tool();
}

void NailSpa::follow_finger() {
    const Tool& tool = tool_;
    tool.use->position = Touch_Point;
    if (tool.tip) Tool_Tip->position = Touch_Point + *tool.tip;
    // `complete` shrinks the tip to 0, so a tool that names a scale gets it back here. One that
    // names none works with whatever scale is there.
    if (tool.tip_scale != 0) Tool_Tip->scale = tool.tip_scale;
}

void NailSpa::score() {
    ++Step_No;
    Intersects_Sound();
}

// Scores one target at most per call. The index also picks the ring to remove, so on a tray with
// markers the targets must be in the markers' order.
std::optional<int> NailSpa::hit(const Rect& probe, const Sprites& targets, Test wanted, const Sprites& spots) {
    int index = 0;
    while (index < std::ssize(targets) &&
           !(wanted(targets[index]) && probe.overlaps((spots.empty() ? targets[index] : spots[index])->box())))
        ++index;
    if (index == std::ssize(targets)) return {};
    if (!markers().empty()) Nail_Markers[index]->scale = 0;
    score();
    return index;
}

bool NailSpa::hit_tub() {
    if (!probe()->overlaps(Target_Probe)) return false;
    score();
    return true;
}

// Needs a tool with a thumb. The thumb's delay counts from now, not from the end of `work`, so it
// has to allow for the work and the way home.
void NailSpa::work_and_return(Action work, float thumb_back_after) {
    tool_.use->run(std::move(work), go_home(Tool_Home), hide());
    tool_.thumb->after(thumb_back_after, step().thumb_back);
}

// A tool that treats one part at a time has to be picked up again for the next.
void NailSpa::repeat_or_end(bool finished, float wait) {
    if (finished) return end_step(wait, next_tray());
    // Takes `Step_No` back from scored to waiting, then frees the lock. At stage 1 it goes from 2
    // to 0.
    run(
        delay(wait), [this] { Step_No = step().pick(); }, prompt(step().hint));
}

bool NailSpa::count_up(int& count, const Sprites& parts) {
    // With three parts the count goes 1, 2, then 3, which answers true and leaves it at 4.
    const bool last = ++count == std::ssize(parts);
    if (last) ++count;
    return last;
}

void NailSpa::end_step(float wait, Action then) {
    // Reads `step()` only after the wait, so `step_` must not move on before `then`.
    const auto reward = [this] {
        ToolEnd(step().reward_at);
        ToolOut(step().tray);
        Progress_Panel->position = PROGRESS_PARKED;
        Progress_Bar->set_percent(0);
    };
    run(delay(wait), reward, std::move(then));
}

// Rubbing

void NailSpa::rub(const Rub& rub) {
    // A tool with a thumb rubs with `Tool_Tip`, which follows the finger only if the tool has a
    // `tip`.
    const Node* probe = tool_.own_thumb() ? tool_.use : Tool_Tip;
    for (std::size_t i = 0; i < rub.patches.size(); ++i) {
        const Patch& patch = rub.patches[i];
        if (!probe->overlaps(patch.replaces ? patch.replaces : patch.layer) || !rub.way.rub(patch.layer)) continue;
        if (rub.spray) rub.spray->visible = true;
        if (rub.clip) play_rub(*rub.clip);
        if (rub.on_stroke) rub.on_stroke();
        Progress_Bar->advance(rub.bar_step);
        // One that an earlier step has already cleared stays clear.
        for (Sprite* layer : patch.rising) layer->opacity = std::min(layer->opacity + 1, 255);
        for (Sprite* layer : patch.fading) layer->opacity = std::max(layer->opacity - 1, 0);

        const bool done = rub.way.done(patch.layer);
        if (done) finish_patch(patch, rub.way);
        if (done && !markers().empty()) Nail_Markers[i]->scale = 0;
        // Several patches may fill the bar while some are still unfinished; `complete` then
        // finishes those.
        if (rub.patches.size() == 1 ? done : Progress_Bar->percent() > 99) return complete(rub);
    }
}

void NailSpa::complete(const Rub& rub) {
    for (const Patch& patch : rub.patches) {
        finish_patch(patch, rub.way);
        for (Sprite* layer : patch.rising) layer->opacity = 255;
        for (Sprite* layer : patch.fading) layer->opacity = 0;
    }
    if (rub.spray) rub.spray->visible = false;
    if (tool_.tip_scale != 0) Tool_Tip->scale = 0;
    if (rub.on_done) rub.on_done();
    finish_rubbing(rub.hides_markers);
    end_step(0.6f, rub.then.value_or(next_tray()));
}

void NailSpa::finish_rubbing(bool hides_markers) {
    // From here `holding()` is false and a let-go does nothing, so the tool is sent home below.
    ++Step_No;
    stop_rub();
    Progress_Bar->set_percent(100);
    for (Sprite* marker : markers()) {
        marker->scale = 0;
        if (hides_markers) marker->visible = false;
    }
    if (tool_.own_thumb()) tool_.use->run(go_home(Tool_Home));
    else work_and_return(delay(0), 0.5f);
}

// The treatments that both scenes give

void NailSpa::take_off_accessory() {
    Sprite *accessory = tool_.use, *thumb = Accessory_Thumbs[Accessory_No - 1];
    // Carries the piece a little above the finger. It doesn't add up, because `follow_finger` sets
    // the position anew before each call.
    accessory->position.y += 10;
    if (!accessory->overlaps(Tool_Plate)) return;
    score();
    accessory->run(together(skip_to(thumb->position), squash(), sequence(delay(0.5f), hide())));
    // The thumb appears on the plate just as the piece that lands there is hidden. Being hidden
    // also keeps the piece from being picked again.
    thumb->after(0.5f, show());
    repeat_or_end(count_up(Accessory_Count, Accessories), 0.6f);
}

// Doesn't score, so the caller must have done that already, or the next move would start it again.
void NailSpa::snip(Vec2 cutter_at, const Sprites& nails) {
    constexpr auto OPEN = "PV_nail_cutter_use1.png", SHUT = "PV_nail_cutter_use2.png";
    work_and_return(
        sequence(skip_to(cutter_at), delay(0.1f), animate({OPEN, SHUT, OPEN, SHUT, OPEN}, 0.16f), delay(0.1f)), 2);
    Sound_Gate->run(repeat(2, delay(0.6f), sound("Nail_cut.mp3")));
    // Comes just after the thumb is back at 2 seconds, so the cutter is there to be picked up when
    // the lock is freed.
    repeat_or_end(count_up(Cut_Count, nails), 2.1f);
}

// The tub doesn't slide out again: it goes under the flash.
void NailSpa::set_down_tub(Action change_view) {
    if (!hit_tub()) return;
    Water_Tub_Tool->run(skip_to(Target_Probe->position));
    // Nothing here moves `step_` on, so `change_view` has to lead to the next tray, as `flash`
    // does.
    run(
        delay(0.6f), [this] { ToolEnd(Target_Probe->position); }, delay(0.8f), std::move(change_view));
}

// `fill` should last `POUR_TIME`, since the loop stops when it ends and the spray stops by its own
// clock, at 0.6 + 1.8 = 2.4 seconds.
void NailSpa::pour(Particles* spray, Sprite* onto, const char* loop, Action fill) {
    spray->run(delay(0.6f), show(), delay(POUR_TIME), hide());
    onto->run(delay(0.6f), start_loop(loop), std::move(fill), stop_loop());
}

void NailSpa::pour_rose_water() {
    if (!hit_tub()) return;
    pour(Rose_Water_Particle, Water_Inside, "water_pouring_sound.mp3", fade_to(POUR_TIME, 255));
    // With the probe at (391, 591) the bottle goes to (568, 698), and its flow lands on the probe.
    // It stays until 2.5 seconds, just past the end of the pouring.
    work_and_return(sequence(skip_to(Target_Probe->position - ROSE_WATER_FLOW), delay(2)), BOTTLE_BACK);
    end_step(BOTTLE_BACK, next_tray());
}

void NailSpa::pour_petals() {
    if (!hit_tub()) return;
    std::vector<std::string> frames;
    for (int n = 1; n <= 7; ++n) frames.push_back(format("PV7_rose_petals_use%d.png", n));
    Inside_Rose_Petals->run(delay(0.5f), start_loop("pour_fruits.mp3"), delay(1.2f), scale_to(0.1f, 1), stop_loop());
    Rose_Petals->run(skip_to(Target_Probe->position - PETALS_FALL), animate(frames, 0.2f), go_home(Tool_Home));
    // The reward comes at 2.5 seconds, and the soak takes 7.4 more. It is wait enough, so the next
    // tray follows with none of its own.
    end_step(2.5f, sequence(soak(), next_tray(0)));
}

void NailSpa::drip(Sprite* drop, float wait) {
    // The drop ends 50 lower and isn't put back.
    drop->run(delay(wait), show(), together(move_by(0.5f, {0, -50}), sound("drop.mp3")), hide());
}

// The polish

void NailSpa::NailPolishMethod(Vec2 Stroke_From, Vec2 Stroke_To) {
    constexpr float BRUSH_RADIUS = 20;
    Colour_Brush->position = Touch_Point;
    Tool_Tip->position = Touch_Point + POLISH_TIP;
    Tool_Tip->scale = 0.1f;
    for (int i = 0; i < std::ssize(Nail_Paints); ++i) {
        if (!Tool_Tip->overlaps(Nail_Paints[i])) continue;
        // Tested before this touch is counted, so the button shows at the first overlap after the
        // last nail has been reached.
        if (std::ranges::min(Nail_Painted) > 0) Panel->Done_Button->visible = true;
        if (Nail_Paints[i]->tag == UNTOUCHED) start_nail_afresh(i);
        play_rub(CREAM_CLIP);
        paint_stroke(Nail_Clips[i], Stroke_From + POLISH_TIP, Stroke_To + POLISH_TIP, BRUSH_RADIUS);
    }
}

void NailSpa::start_nail_afresh(int nail) {
    Nail_Paints[nail]->tag = TOUCHED;
    Nail_Paints[nail]->set_image(paint_image(nail + 1, Colour_No));
    // Without this the strokes of the earlier turn would show at once in the new colour.
    Nail_Clips[nail]->clear_dots();
    ++Nail_Painted[nail];
}

// However patchy the painting was, the nails end up perfect: an empty stencil, inverted, shows everything.
void NailSpa::finish_polish() {
    Panel->leave();
    for (std::size_t i = 0; i < Nail_Clips.size(); ++i) {
        Nail_Clips[i]->clear_dots();
        // Only nails that were touched are filled; an empty stencil that isn't inverted leaves the
        // nail bare.
        Nail_Clips[i]->inverted = Nail_Painted[i] > 0;
    }
    after(1.1f, [this] { ViewCompleteParticle(); });
}

// Letting go too soon. Nothing that was done is undone.

void NailSpa::touch_ended(const Touch& touch) {
    Touch_Point = touch.point;
    // A tool that has already scored finds its own way home, and must not be sent a second time.
    if (!holding()) return;
    --Step_No;
    stop_rub();
    audio().play("ToolsBack.mp3");
    // Has to leave before the markers and the step are asked for, as the polish has neither.
    if (polishing()) return put_brush_back();
    for (Sprite* marker : markers()) marker->visible = false;
    if (const auto& rub = step().rub; rub && rub->spray) rub->spray->visible = false;
    tool_touch_end_method(tool_.use, tool_.thumb, step().hint);
}

void NailSpa::tool_touch_end_method(Sprite* use, Sprite* thumb, int hint) {
    // A tool without a thumb stays visible on the tray. Either way the lock holds until `prompt`,
    // so that nothing can be caught in flight.
    if (!thumb) return use->run(go_home(Tool_Home), prompt(hint));
    use->run(go_home(Tool_Home), hide(), prompt(hint));
    thumb->after(0.5f, step().thumb_back);
}

void NailSpa::put_brush_back() {
    Colour_Brush->run(go_home(Tool_Home), hide(), [this] {
        // The next turn with the brush then starts each nail afresh, even in the same colour.
        for (Sprite* paint : Nail_Paints) paint->tag = UNTOUCHED;
        Touch_Lock = 0;
    });
}

}  // namespace salon
