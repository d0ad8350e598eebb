/*
 * Plays hints and celebrations over an activity, with hint sprites that are made once and wait at
 * `PARKED`. A hint places its sprite, waits and repeats its round; hints on the same sprite share
 * its actions, which is why one has to be stopped before the next. A celebration makes a stopped
 * burst and, when its wait is over, sets off the burst, the chime and the praise, in that order.
 * Two gates keep the sounds from piling up.
 */
#include "shell/hand_indication.h"

#include "shell/state.h"

namespace salon {
namespace {

constexpr int PRAISE_CLIPS = 11, MAGIC_CLIPS = 10;
constexpr float CLIP_SECONDS = 1.6f;
constexpr int GHOSTLY = 150;

// With a count of 3, a wait of 2 and a round of 1.5 seconds, the hand is parked after 6.5. With -1
// the last two steps are never reached, and the hint goes on until its actions are stopped, as
// `HideHand` does.
void repeat_hint(Node* hand, Vec2 at, int rotation, float wait, float scale, int times, Action round) {
    hand->position = at;
    hand->rotation = static_cast<float>(rotation);
    hand->scale = scale;
    hand->run(delay(wait), repeat(times, std::move(round)), fade_to(0, 0), place(PARKED));
}

// Transparent before it jumps, so that the way back is not seen.
Action fade_back_to(Vec2 start) { return sequence(fade_to(0.5f, 0), place(start)); }

}  // namespace

Hand_Indication::Hand_Indication() {
    for (Sprite*& ring : Ring_Mark) ring = add_sprite("Round_A_NailArt.png", PARKED, {.scale = 0, .opacity = 0});
    Single_Arrow = add_sprite("Arrow_NailArt.png", PARKED, {.anchor = {0.5f, 0.9f}, .visible = false});
    for (Sprite*& arrow : Arrow_Mark)
        arrow = add_sprite("Arrow_NailArt.png", PARKED, {.anchor = {0.5f, 0}, .visible = false});
}

std::unique_ptr<Scene> Hand_Indication::createScene() {
    auto scene = std::make_unique<Scene>("Hand_Indication");
    scene->add<Hand_Indication>(0);
    return scene;
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times) {
    glide_hint(Hand_Pointer, from, to, static_cast<float>(rotation), wait, scale, times);
}

void Hand_Indication::TowWayMove(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times) {
    repeat_hint(Hand_Pointer, from, rotation, wait, scale, times,
                sequence(fade_to(0, 255), move_to(1, to), move_to(1, from)));
}

void Hand_Indication::TwoMove(Vec2 from, Vec2 via, Vec2 to, int rotation, float wait, float scale, int times) {
    repeat_hint(Hand_Pointer, from, rotation, wait, scale, times,
                sequence(fade_to(0, 255), move_to(1, via), move_to(1, to), fade_back_to(from)));
}

void Hand_Indication::OneWayMove_MoveTool(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times) {
    // Each nudge is undone by the next, so the hand is still at `to` when it fades, 0.8 seconds
    // later.
    const Action shake = repeat(2, move_by(0.2f, {10, 0}), move_by(0.2f, {-10, 0}));
    repeat_hint(Second_Hand, from, rotation, wait, scale, times,
                sequence(rotate_to(0, 0), fade_to(0, GHOSTLY), move_to(1, to), shake, fade_back_to(from)));
}

void Hand_Indication::OneWayMove_Blink(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times) {
    repeat_hint(Second_Hand, from, rotation, wait, scale, times,
                sequence(fade_to(0, GHOSTLY), move_to(1, to), fade_back_to(from)));
}

void Hand_Indication::OneWayMove_Rotate(Vec2 from, Vec2 to, int rotation, float wait, float scale, int times) {
    const Action wiggle = repeat(3, rotate_by(0.2f, 5), rotate_by(0.2f, -5));
    repeat_hint(Second_Hand, from, rotation, wait, scale, times,
                sequence(rotate_to(0, 0), fade_to(0, GHOSTLY), move_to(1, to), wiggle, fade_back_to(from)));
}

void Hand_Indication::Blink(Vec2 at, int rotation, float wait, float scale, int times) {
    // A hint still running on this hand would go on moving it, and park it at its end.
    Hand_Pointer->stop_actions();
    repeat_hint(Hand_Pointer, at, rotation, wait, scale, times, sequence(fade_to(1, 255), fade_to(1, 100)));
}

void Hand_Indication::TapEffect(Vec2 at, float wait, float scale, int times, int rotation) {
    tap_hint(Hand_Pointer, at, static_cast<float>(rotation), wait, scale, times);
}

void Hand_Indication::HideHand() {
    park(Hand_Pointer);
    park(Second_Hand);
}

void Hand_Indication::Round1Indi1(Vec2 at, float wait, float scale, int times, int ring, int) {
    Ring_Mark[ring]->position = at;
    Ring_Mark[ring]->scale = scale;
    Ring_Mark[ring]->run(delay(wait), fade_to(0.1f, 255), repeat(times, rotate_by(5, 360)), fade_to(0, 0),
                         place(PARKED));
}

void Hand_Indication::HideAllRound1(int count) {
    for (int ring = 1; ring <= count; ++ring) HideRound1(ring);
}

void Hand_Indication::Arrow1Indi(Vec2 at, float wait, float scale, int times) {
    hop_arrow(Single_Arrow, at, wait, scale, times, 0.4f);
}

void Hand_Indication::HideArrow1() { hide_arrow(Single_Arrow); }

void Hand_Indication::Arrow2Indi(Vec2 at, float wait, float scale, int times, int arrow) {
    // `HideArrow2` leaves the arrow transparent, and `hop_arrow` doesn't touch opacity: without
    // this it would hop unseen.
    Arrow_Mark[arrow]->opacity = 255;
    hop_arrow(Arrow_Mark[arrow], at, wait, scale, times, 0.7f);
}

void Hand_Indication::MultiTapEffect(Vec2 at, float wait, float, int times, int arrow) {
    Sprite* mark = Arrow_Mark[arrow];
    mark->position = at;
    mark->opacity = 255;
    // Seen during the wait already, and left standing after the last hop, until `HideArrow2` or
    // `HideAllArrow2` takes it away.
    mark->visible = true;
    mark->run(delay(wait), show(), repeat(times, jump_by(0.4f, {}, 10)));
}

void Hand_Indication::HideAllArrow2(int count) {
    for (int arrow = 1; arrow <= count; ++arrow) hide_arrow(Arrow_Mark[arrow]);
}

void Hand_Indication::celebrate(Particles*& burst, Vec2 at, float scale, float wait, std::string_view plist,
                                std::function<void()> chime) {
    burst = add_particles(plist, at, {.scale = scale});
    burst->stop();
    // The lambda refers to the pointer itself and not to the burst that it holds now, so `burst`
    // has to be a member that lives as long as the layer.
    after(wait, [this, &burst, chime = std::move(chime)] {
        burst->restart();
        chime();
        Appriciation();
    });
}

void Hand_Indication::Particle(Vec2 at, float scale, float wait, std::string_view plist) {
    celebrate(Current_Particle, at, scale, wait, plist, [this] { MagicalSound(); });
}

void Hand_Indication::Particle1(Vec2 at, float scale, float wait, std::string_view plist) {
    celebrate(Second_Particle, at, scale, wait, plist, [this] { MagicalSound(); });
}

void Hand_Indication::Full_Screen_Particle(Vec2 at, float scale, float wait, std::string_view plist) {
    celebrate(Screen_Particle, at, scale, wait, plist, [] { audio().play("NB_Full_Screen.mp3"); });
    // With a wait of 2, the burst goes off at 2 seconds and the cheer sounds at 3.
    after(wait + 1, sound("cheer.mp3"));
}

void Hand_Indication::Appriciation() {
    if (AppriciationSound_Count >= PRAISE_CLIPS) AppriciationSound_Count = 0;
    // The number moves on only if the gate was open, so a refused call skips no clip. After clip
    // 11 comes clip 1.
    if (pass_gate(Praise_Gate, CLIP_SECONDS)) play_praise(++AppriciationSound_Count);
}

// Has a gate of its own: `celebrate` asks for the chime and the praise at the same moment, and a
// shared gate would let only the first through.
void Hand_Indication::MagicalSound() {
    if (MagicalSound_Count >= MAGIC_CLIPS) MagicalSound_Count = 0;
    if (!pass_gate(Magic_Gate, CLIP_SECONDS)) return;
    // The count moves on inside this call, and the next line plays the number that it leaves, so
    // the log can't be dropped by itself.
    log_debug(format("Magical_Sound-->%d", ++MagicalSound_Count));
    audio().play(format("magical_sound_%d.mp3", MagicalSound_Count));
}

}  // namespace salon
