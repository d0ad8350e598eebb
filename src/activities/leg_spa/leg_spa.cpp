/*
 * Drives tool steps through one cycle: a tool slides in with a hint, touch_began picks it up,
 * touch_moved works it over the parts, and touch_ended sends it home if the step isn't finished.
 * `Step_No` names the tool in hand, and `Touch_Lock` stays shut from the pick-up until a timer
 * frees it. Progress lives in the opacity of the parts, with `Parts_Done` counting those finished;
 * it must be 0 when a step begins. Many waits are matched to one another across methods, so change
 * them together.
 */
#include "activities/leg_spa/leg_spa.h"

#include "shell/state.h"

namespace salon {
namespace {

constexpr auto PROBE = "CloseNormal.png", FULL_BOWL = "BA_warm_bowl_Thumb.png";
constexpr Vec2 TRAY_IN{720, 67}, TRAY_OUT{1720, 67}, PANEL_IN{39, 484}, PANEL_OUT{-461, 484};
constexpr std::uint8_t POURING = 2;  // a drop that is no longer free, but not yet seen
constexpr Rubbing MASSAGE{-1, 50};   // and then MASSAGED

// The target is reckoned when the action is built, not when it runs: a node at x 300 now leaves
// for 300 plus `way`, even if it goes home first.
Action exit_by(const Node* node, Vec2 way) { return move_to(0.5f, node->position + way, Ease::BackIn); }

}  // namespace

// Building

LegSpa::LegSpa(std::string_view name, coin_panal*& bar) : Spa(name, bar, 10) {
    StoreiconadX = 79;
    StoreiconadY = 942;
    touches = Touches::Swallowed;
}

LegSpa::Pair LegSpa::add_pair(const char* image, Vec2 left, Vec2 right, const Look& look) {
    return {add_sprite(format(image, 1), left, look), add_sprite(format(image, 2), right, look)};
}

void LegSpa::add_warm_bowl() {
    Tool_Plate = add_sprite("BA_plate.png", TRAY_OUT);
    Warm_Bowl = add_sprite(FULL_BOWL, {1661, 131});
    Warm_Towel = add_sprite("BA_WarmBowl_towel_use.png", {661, 131}, HIDDEN);
}

void LegSpa::add_shower() {
    Shower_Thumb = add_sprite("BA_shower_panel.png", {1680, 104});
    Shower_Use = add_sprite("BA_shower_use.png", {680, 104}, {.anchor = {0.2f, 0.7f}, .visible = false});
    Shower_Particle = add_spray(Shower_Use, "PV_CR_shower.plist", {28, 756});
}

void LegSpa::add_towel() {
    Towel_Thumb = add_sprite("BA_towel_Thumb.png", {1686, 90});
    Towel_Use = add_sprite("BA_towel_use.png", SPARE, HIDDEN);
}

void LegSpa::add_drops(std::span<Sprite*> drops, std::span<const Vec2> places) {
    std::ranges::transform(places, drops.begin(),
                           [this](Vec2 at) { return add_sprite("BA_Shower_Water_Drop.png", at, CLEAR); });
}

void LegSpa::add_slider(Vec2 track, Vec2 knob, Vec2 hit, const Numbered<Vec2, 5>& markers) {
    // The track and knob ride on the layer, while the hit probe and markers are the scene's own.
    // The markers are invisible, but their opacity records how far each zone is massaged.
    Slider.Slider_Layer = add_layer(RIGHT);
    Slider.Slider_Track = Slider.Slider_Layer->add_sprite("BA_MovementPanel.png", track);
    Slider.Slider_Knob = Slider.Slider_Layer->add_sprite("BA_button_use.png", knob);
    Knob_Home = knob;
    Slider.Slider_Hit = add_sprite(PROBE, hit, {.z = 5, .scale = 1.5f, .visible = false});
    for (int n = 1; n <= markers.COUNT; ++n)
        Slider_Marker[n] = add_sprite(PROBE, markers[n], {.z = 5, .visible = false});
}

LegSpa::Pair LegSpa::add_controls() {
    const auto add_probe = [this] { return add_sprite(PROBE, {390, 432}, {.z = 100, .visible = false}); };
    add_progress("BA_progress_bar_down.png", PANEL_OUT, {}, "BA_progress_bar_up.png");
    White_Screen = add_sprite("BA_White_Screen.png", CENTRE, {.z = 100});
    Tool_Tip = add_probe();
    const Pair spare{add_probe(), add_probe()};
    add_hand("BA_hand_point.png");
    return spare;
}

// Picking up and letting go

const LegSpa::Tool* LegSpa::tool_at(int step) const {
    const auto found = std::ranges::find(Tools, step, &Tool::step);
    return found == Tools.end() ? nullptr : &*found;
}

const LegSpa::Tool* LegSpa::in_hand() const {
    const Tool* tool = tool_at(Step_No);
    return tool && tool->grip != Grip::Tap ? tool : nullptr;
}

void LegSpa::touch_began(const Touch& touch) {
    Touch_Point = touch.point;
    const Tool* tool = offered();
    if (Touch_Lock != 0 || !tool) return;
    if (tool->grip == Grip::Knob ? !Slider.grab(Touch_Point) : !tool->thumb->contains(Touch_Point)) return;

    Hand_Stop();
    Touch_Lock = 1;
    Step_No = tool->step;
    // Nothing that is only tapped, or that stays on its track, is ever sent home.
    if (tool->grip != Grip::Tap && tool->grip != Grip::Knob) Tool_Home = tool->thumb->position;
    if (tool->grip == Grip::Swap || tool->grip == Grip::Bowl) show_in_hand(*tool);
    if (tool->has(BAR)) ProgreebarComeGo(Way::Come, 0);
    picked(*tool);
}

void LegSpa::show_in_hand(const Tool& tool) {
    if (tool.grip == Grip::Bowl) tool.thumb->set_image("BA_WarmEmpty_bowl.png");
    else tool.thumb->visible = false;
    tool.held->visible = true;
    tool.held->position = Touch_Point;
}

void LegSpa::lift_shower() const {
    Shower_Use->global_z = 2;
    Shower_Particle->global_z = 1;
}

void LegSpa::touch_moved(const Touch& touch) {
    Touch_Point = touch.point;
    if (const Tool* tool = in_hand()) {
        tool->held->position = Touch_Point;
        use(*tool);
    }
}

void LegSpa::touch_ended(const Touch& touch) {
    Touch_Point = touch.point;
    const Tool* tool = in_hand();
    // If a move has just finished the step, `Step_No` has gone on and no longer finds this tool,
    // so the release doesn't disturb its leaving.
    if (!tool) return;

    if (tool->has(HUSH)) stop_rub();
    remind(*tool, tool->remind_after);
    Step_No = waiting_for(*tool);
    if (tool->grip == Grip::Knob) {
        Slider.let_go();
        unlock_after(0.2f);
    } else {
        let_go(*tool);
        back_in_place_after(0.5f);
        // Going home takes a wait of 0.2 s and a flight of 0.5 s, so the lock opens as the tool
        // arrives. A knob stays on its track and needs just 0.2 s.
        unlock_after(0.7f);
    }
}

void LegSpa::let_go(const Tool& tool) {
    if (tool.grip == Grip::Self) tool.held->after(0.2f, go_home(Tool_Home));
    else if (tool.grip == Grip::Bowl) put_back(tool);
    else offer_again(tool);
}

// `Part_Index` may be left over from a tool that had more parts to work on.
void LegSpa::remind(const Tool& tool, float wait) const {
    Hint hint = tool.grip == Grip::Knob ? knob_reminder(tool) : tool.hint;
    const auto aim = tool.aim;
    const auto left = std::ranges::find_if(aim, [&tool](const Sprite* part) { return part->opacity != tool.done; });
    // Once a part is done, the hint goes to the first one left, even for a tool that otherwise
    // never reminds: with part 1 of two finished, it points at part 2.
    if (Parts_Done != 0 && left != aim.end()) hint.to = (*left)->position;
    else if (tool.remind == Remind::Never) return;
    else if (tool.remind == Remind::Worked && Part_Index >= 1 && Part_Index <= std::ssize(aim))
        hint.to = aim[Part_Index - 1]->position;
    OneWayHandMove(hint, wait);
}

// The glide is long enough to be seen, and to be told from its jump back to where it starts. So it starts on
// the far side of the knob, unless the hand reaches the zone from there too, and ends a little short of the
// zone, where the hand already massages it.
LegSpa::Hint LegSpa::knob_reminder(const Tool& knob) const {
    constexpr float SHORTEST = 50, WITHIN_KNOB = 35, SHORT_OF = 25;
    const Vec2 at = Slider.Slider_Knob->position + (knob.hint.from - Knob_Home);
    const Sprite* aim = nullptr;
    const auto distance = [&](const Sprite* zone) { return std::abs(zone->position.y - Course.hit.lead - at.y); };
    for (const Sprite* zone : Slider_Marker) {
        if (zone->opacity == MASSAGED) continue;
        // Lower opacity means more massaged, so the zone nearest to done wins, and distance
        // settles ties: of 255, 120 and 120, the closer 120.
        if (!aim || zone->opacity < aim->opacity || (zone->opacity == aim->opacity && distance(zone) < distance(aim)))
            aim = zone;
    }
    if (!aim) return {at, at + Vec2{0, SHORTEST}, knob.hint.rotation};

    // The hit runs ahead of the finger by `lead`, so this is the finger height that puts the hit
    // on the zone. Two boxes meet when their centres are no further apart than half their summed
    // heights: 60 and 100 give 80.
    const float zone_at = aim->position.y - Course.hit.lead,
                reach = (Slider.Slider_Hit->box().size().y + aim->box().size().y) / 2;
    const auto reaches = [&](float finger) {
        return std::abs(Course.hit.stops.hold(finger + Course.hit.lead) - aim->position.y) <= reach;
    };
    const float up = zone_at >= at.y ? 1 : -1;
    // Where no stop interferes, with a reach of 80, the hand at 200 and the zone at 400, the glide
    // runs from 165 to 375. With the zone at 220, 165 would reach it already, so the glide starts
    // at 200; 195 is too close to that, so it ends at 250.
    const float from = reaches(at.y - up * WITHIN_KNOB) ? at.y : at.y - up * WITHIN_KNOB;
    const float to =
        std::abs(zone_at - up * SHORT_OF - from) < SHORTEST ? from + up * SHORTEST : zone_at - up * SHORT_OF;
    return {{at.x, from}, {at.x, to}, knob.hint.rotation};
}

// Coming and going

void LegSpa::slide_to(Node* node, Vec2 place, float wait) { node->after(wait, move_to(0.5f, place, Ease::BackOut)); }

// Places are reckoned from where the items stand now, so they must still be waiting offstage; a
// second call would carry them on past their places.
void LegSpa::bring(const Tool& tool) {
    if (tool.has(TRAY)) ToolPlateComeGo(Way::Come, 0.2f);
    for (Sprite* item : {tool.jar, tool.thumb})
        if (item) slide_to(item, item->position + LEFT);
    announce(tool);
}

void LegSpa::announce(const Tool& tool, float ready_after) {
    if (tool.held) OneWayHandMove(tool.hint, ready_after);
    else HandTapEffect(tool.hint.from, ready_after);
    schedule_once(&LegSpa::tool_Come_Sound, 0.5f);
    unlock_after(ready_after);
}

void LegSpa::bring_slider(const Tool& knob) {
    slide_to(Slider.Slider_Hand, Slider.Slider_Hand->position + RIGHT);
    Slider.come(LEFT, 0.2f);
    announce(knob, 1.2f);
}

void LegSpa::put_back(const Tool& tool, float late) {
    // The action uses `tool` when it ends, so the tool has to stay where it is in memory until
    // then. The full bowl comes back as the held sprite hides, at 0.7 s; `late` doesn't delay it.
    if (tool.grip == Grip::Bowl)
        tool.held->run(delay(0.2f), go_home(Tool_Home), hide(), [&tool] { tool.thumb->set_image(FULL_BOWL); });
    else tool.held->run(delay(late + 0.2f), go_home(tool.thumb->position), hide());
}

void LegSpa::offer_again(const Tool& tool, float late) {
    put_back(tool, late);
    // Matches put_back: 0.2 s of waiting and 0.5 s of flight, so the thumb appears as the held
    // sprite hides.
    tool.thumb->after(late + 0.7f, show());
}

void LegSpa::leave(Sprite* thumb, float wait, Action next) {
    thumb->run(delay(wait), show(), delay(0.2f), exit_by(thumb, RIGHT), delay(0.2f), std::move(next));
}

// With `late` 0, a swapped tool is home at 0.7 s, its thumb sets off at 0.9 with the tray and is
// gone at 1.4, and `next` runs at 1.6. A bowl leaves 0.2 s sooner. `late` doesn't hold back the
// jar or the progress panel, and `way` applies to Grip::Self; other thumbs leave to the right.
void LegSpa::send_away(const Tool& tool, Action next, float late, Vec2 way) {
    // A bowl that stayed on show needn't be shown again before it leaves.
    const bool from_bowl = tool.grip == Grip::Bowl;
    if (tool.has(BAR)) ProgreebarComeGo(Way::Go, 0.5f);
    if (tool.has(TRAY)) ToolPlateComeGo(Way::Go, late + 0.9f);
    if (tool.grip == Grip::Self) {
        tool.held->run(delay(0.2f), go_home(Tool_Home), delay(0.2f), exit_by(tool.held, way), delay(0.2f),
                       std::move(next));
    } else {
        put_back(tool, late);
        leave(tool.thumb, from_bowl ? 0.5f : late + 0.7f, std::move(next));
    }
    if (tool.jar) tool.jar->after(0.9f, exit_by(tool.jar, RIGHT));
    if (tool.has(CHIME)) {
        back_in_place_after(0.5f);
        schedule_once(&LegSpa::tool_Come_Sound, from_bowl ? 1 : 1.2f);
    }
}

void LegSpa::send_slider_away(float panel_after) {
    ProgreebarComeGo(Way::Go, panel_after);
    Slider.Slider_Hand->after(0.2f, move_to(0.5f, Slider.Slider_Hand->position + LEFT));
    Slider.go(RIGHT, 0.2f);
    back_in_place_after(0.5f);
}

void LegSpa::ToolPlateComeGo(Way way, float wait) {
    if (way == Way::Come) slide_to(Tool_Plate, TRAY_IN, wait);
    else Tool_Plate->after(wait, move_to(0.5f, TRAY_OUT, Ease::BackIn));
}

void LegSpa::ProgreebarComeGo(Way way, float wait) {
    const auto empty = [this] { Progress_Bar->set_percent(0); };
    if (way == Way::Come) Progress_Panel->after(wait, move_to(0.4f, PANEL_IN));
    else Progress_Panel->run(delay(wait), sound("tool_back_to_place.mp3"), empty, move_to(0.4f, PANEL_OUT));
}

// Working

bool LegSpa::work(const Node* probe, std::span<Sprite* const> parts, Rubbing way, RubClip clip, double bar_step,
                  const OnStroke& on_stroke) {
    // One move can work several parts, each by one step. Numbers start at 1, as `Part_Index` and
    // `on_stroke` expect. A finished part refuses rubbing, so it can't be counted twice.
    for (int number = 0; Sprite * part : parts) {
        ++number;
        if (!probe->overlaps(part) || !way.rub(part)) continue;
        Part_Index = number;
        play_rub(clip);
        Progress_Bar->advance(bar_step);
        const bool finished = way.done(part);
        if (finished) {
            ++Parts_Done;
            way.finish(part);
        }
        if (on_stroke) on_stroke(number, finished);
    }
    // `Parts_Done` carries over from move to move, and the move that completes the last part
    // answers true. An empty list is finished at once.
    if (Parts_Done < std::ssize(parts)) return false;
    end_rubbing();
    // The steps needn't add up to a full bar: two parts of 255 strokes at 0.195 make 99.45.
    Progress_Bar->set_percent(100);
    return true;
}

bool LegSpa::rub(const Pair& parts, const Rub& how, const OnStroke& also) {
    const auto on_stroke = [&](int part, bool finished) {
        if (also) also(part, finished);
        if (finished) toolEndParticle(parts[part]->position);
    };
    place_probe(Touch_Point + how.tip, how.probe_scale);
    // By reference, so that a move allocates nothing.
    return work(Tool_Tip, parts, how.way, how.clip, 0.195, std::cref(on_stroke));
}

bool LegSpa::dry(std::span<Sprite* const> drops, double bar_step, Vec2 reward_at) {
    if (!work(Towel_Use, drops, OFF, TOWEL_CLIP, bar_step, {})) return false;
    toolEndParticle(reward_at);
    return true;
}

void LegSpa::end_rubbing() {
    Step_No += 1;
    Parts_Done = 0;
    stop_rub();
}

void LegSpa::place_probe(Vec2 at, float scale) const {
    Tool_Tip->scale = scale;
    Tool_Tip->position = at;
}

// Answers the part's number, 1 before 2 if the tool covers both, or 0 for none. under_finger has
// the same rule but tests the finger's point instead of the tool.
int LegSpa::touched(const Tool& tool, const Pair& parts, int opacity) {
    for (const int number : {1, 2})
        if (parts[number]->opacity == opacity && tool.held->overlaps(parts[number])) return number;
    return 0;
}

int LegSpa::under_finger(const Pair& parts, int opacity) const {
    for (const int number : {1, 2})
        if (parts[number]->opacity == opacity && parts[number]->contains(Touch_Point)) return number;
    return 0;
}

Action LegSpa::land(Vec2 at, float height) {
    // The sound is timed from this call, 0.2 s before touchdown, so the action has to be run as
    // soon as it is made.
    schedule_once(&LegSpa::PopupSound, 0.3f);
    return jump_to(0.5f, at, height);
}

Action LegSpa::drip(float wait, float seconds) {
    return sequence(delay(wait), show(), start_loop("LF_Drop.mp3"), delay(seconds), hide(), stop_loop());
}

// A bottle is big, and passes over one leg on its way to the other: it pours only on the drop that the finger
// brings it to.
void LegSpa::squeeze(const Tool& tool, const Pair& drops, Particles* drips, const Squeeze& how) {
    const int number = under_finger(drops, 0);
    if (number == 0 || drops[number]->tag != -1) return;
    Sprite* drop = drops[number];
    Part_Index = number;
    Step_No = past(tool);
    drop->opacity = POURING;
    drop->tag = how.mark;
    // The tool touches down at 0.5 s, the drip shows from 0.8 to 2.3, and the drop fades in from
    // 0.6 to 2.1, when one of the endings below runs.
    tool.held->run(land(drop->position + how.from_drop), delay(0.2f),
                   repeat(3, animate({how.frames[0], how.frames[1]}, 0.25f)));
    drips->run(drip(0.8f, 1.5f));
    after(how.reward_after, reward(drop->position));

    const auto await_the_other = [this, &tool] {
        offer_again(tool);
        remind(tool, tool.remind_after);
        Step_No = waiting_for(tool);
        back_in_place_after(0.5f);
        unlock_after(0.7f);
    };
    const auto end_step = [this, &tool] {
        Parts_Done = 0;
        finish(tool);
    };
    // The ending is chosen now, not after the fade: the first drop raises the count to 1 and the
    // tool is offered again, the second makes it 2 and ends the step.
    drop->run(delay(0.6f), fade_to(1.5f, 255), ++Parts_Done == 1 ? Action(await_the_other) : Action(end_step));
}

bool LegSpa::massage(Sprite* marker, double bar_step) {
    if (!Slider.Slider_Hit->overlaps(marker) || !MASSAGE.rub(marker)) return false;
    play_rub({"cream.mp3", 1.7f});
    Progress_Bar->advance(bar_step);
    if (MASSAGE.done(marker)) {
        // A zone at 51 goes to 50, is done, and drops to 0; from then on rub refuses it, so it is
        // counted once.
        MASSAGE.finish(marker);
        ++Parts_Done;
    }
    return true;
}

// Hints and rewards

void LegSpa::OneWayHandMove(const Hint& hint, float wait) const {
    glide_hint(Hand_Pointer, hint.from, hint.to, hint.rotation, wait);
}

void LegSpa::Hand_Stop() const {
    Hand_Pointer->stop_actions();
    Hand_Pointer->opacity = 0;
    audio().play("touch_.mp3");
}

void LegSpa::toolEndParticle(Vec2 at) {
    // Both ends are included, so each range must match the numbered files: raising 11 to 12 needs
    // appreciation_sound_12.mp3.
    const int praise = random_int(1, 11), burst = random_int(1, 4), magic = random_int(1, 10);
    Tool_Particle = add_particles(format("toolsParticle_%d.plist", burst), at, {.z = 10});
    Tool_Particle->global_z = 20;
    audio().play(format("appreciation_sound_%d.mp3", praise));
    audio().play(format("magical_sound_%d.mp3", magic));
}

Action LegSpa::reward(Vec2 at) {
    return [this, at] { toolEndParticle(at); };
}

// The screen is fully white from 0.7 to 1 s after the call, which can hide a change made in
// between.
void LegSpa::flash() const { White_Screen->run(delay(0.2f), fade_to(0.5f, 255), delay(0.3f), fade_to(0.5f, 0)); }

}  // namespace salon
