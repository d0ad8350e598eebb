#pragma once

#include "activities/kit/massage_slider.h"
#include "activities/kit/spa.h"

#include <span>

namespace salon {

// The machine behind both halves of level 3. Tools come one at a time; each scene lists its own in `Tools`,
// in the order that they come, and says what they do.
//
// Each half numbers its own stages, from 1. A tool waits to be picked at one stage and is in hand at the next.
class LegSpa : public Spa {
public:
    using Pair = Numbered<Sprite*, 2>;  // left and right

    // What a part is once it is done: rubbed off, or rubbed on or poured on.
    static constexpr std::uint8_t GONE = 0, FULL = 255;

    struct Hint {
        Vec2 from, to;
        float rotation = 0;
    };
    // What the hint shows again when the tool is let go, or goes home by itself with work left, while none of
    // its parts is done. Once one is, a tool with parts is shown the way to the first part still to do.
    enum class Remind : std::uint8_t {
        Always,  // as it came
        Worked,  // at the part worked on last, if it is one of the tool's, or else as it came
        Never,
    };
    enum Trait : std::uint8_t {
        TRAY = 1,   // comes and goes on the tray
        BAR = 2,    // its work shows on the progress bar
        HUSH = 4,   // letting go stops its sound
        CHIME = 8,  // is heard leaving
    };
    // How the player holds what she picks.
    enum class Grip : std::uint8_t {
        Swap,  // the thumb goes, and its tool follows the finger
        Bowl,  // the tool is taken out of the thumb, which stays and looks empty until the tool is back
        Self,  // the thumb itself follows the finger
        Tap,   // it is only tapped
        Knob,  // it slides along its track
    };
    struct Tool {
        int step;       // while it is in hand
        Sprite* thumb;  // what the player picks
        Grip grip;
        Sprite* held;  // what then follows the finger: the thumb itself, another sprite, or nothing for a tap
        int traits;
        Hint hint;
        Remind remind = Remind::Always;
        std::span<Sprite* const> aim{};  // the parts that a reminder points at
        std::uint8_t done = GONE;        // the opacity of a part that is done
        Sprite* jar = nullptr;           // comes and goes with the thumb
        float remind_after = 0.7f;

        bool has(Trait trait) const { return (traits & trait) != 0; }
    };

    int Step_No = 1;     // the warm towel waits
    int Parts_Done = 0;  // of this step
    int Part_Index = 0;  // the part worked on last, by whichever tool

    std::vector<Tool> Tools;
    Sprite *White_Screen{}, *Tool_Plate{};
    Sprite *Warm_Bowl{}, *Warm_Towel{}, *Shower_Thumb{}, *Shower_Use{}, *Towel_Thumb{}, *Towel_Use{};
    Particles* Shower_Particle{};
    Pair Dirt{};
    Vec2 Knob_Home{};
    MassageSlider Slider;
    MassageSlider::Course Course{};
    Numbered<Sprite*, 5> Slider_Marker{};

    // Each is null if there is none.
    virtual const Tool* offered() const { return tool_at(Step_No + 1); }
    const Tool* in_hand() const;
    // The one that comes after it in `Tools`; there is none after the last.
    static const Tool& next_of(const Tool& tool) { return *(&tool + 1); }

protected:
    enum class Way : std::uint8_t { Come = 1, Go };

    // Rubbing a layer on or off with a probe at the tool's tip.
    struct Rub {
        Rubbing way;
        RubClip clip;
        Vec2 tip;
        float probe_scale = 2;
    };
    // Told of every move that counted.
    using OnStroke = std::function<void(int part, bool finished)>;

    // A bottle that is squeezed over each leg in turn.
    struct Squeeze {
        Vec2 from_drop;
        std::array<const char*, 2> frames;
        float reward_after;
        int mark = -1;  // the tag that a drop is given when it is poured on; only an unmarked one takes a pour
    };

    static constexpr Vec2 RIGHT{OFFSTAGE, 0}, LEFT{-OFFSTAGE, 0};
    static constexpr Vec2 SPARE{686, 191};       // where most hidden tools lie until they are picked
    static constexpr std::uint8_t MASSAGED = 0;  // a zone of the slider that is done
    static constexpr Rubbing ON{+1, 250}, OFF{-1, 10};
    static constexpr RubClip CLOTH_CLIP{"towel_face_clean.mp3", 0.71f}, TOWEL_CLIP{"HS_towel_rub.mp3", 0.79f},
        SPONGE_CLIP{"sponge_work.mp3", 1.8f}, SHOWER_CLIP{"CR_Shower.mp3", 2.64f};
    static constexpr Rub WARM_RUB{OFF, CLOTH_CLIP, {15, 45}, 2}, TOWEL_RUB{OFF, TOWEL_CLIP, {15, 45}, 2};

    LegSpa(std::string_view name, coin_panal*& bar);

    // A "%d" in the name stands for 1 and 2.
    Pair add_pair(const char* image, Vec2 left, Vec2 right, const Look& look = {});
    void add_warm_bowl();
    void add_shower();
    // The shower in hand is drawn over everything, its water just under it.
    void lift_shower() const;
    void add_towel();
    void add_drops(std::span<Sprite*> drops, std::span<const Vec2> places);
    void add_slider(Vec2 track, Vec2 knob, Vec2 hit, const Numbered<Vec2, 5>& markers);
    // All that lies over the scene. Answers the two spare probes.
    Pair add_controls();

    const Tool* tool_at(int step) const;
    // The stage that waits for the tool, and the one that it leaves behind once it is done or does the rest
    // by itself.
    static int waiting_for(const Tool& tool) { return tool.step - 1; }
    static int past(const Tool& tool) { return tool.step + 1; }
    virtual void picked(const Tool& tool) = 0;
    virtual void use(const Tool& tool) = 0;
    // Its work is done: it leaves, and whatever follows comes.
    virtual void finish(const Tool& tool) = 0;
    // Sends it back to where it is picked from.
    virtual void let_go(const Tool& tool);

    static void slide_to(Node* node, Vec2 place, float wait = 0.2f);
    void bring(const Tool& tool);
    void announce(const Tool& tool, float ready_after = 0.7f);
    void bring_slider(const Tool& knob);
    void put_back(const Tool& tool, float late = 0);
    // Puts it back, to be picked again.
    void offer_again(const Tool& tool, float late = 0);
    static void leave(Sprite* thumb, float wait, Action next);
    void send_away(const Tool& tool, Action next, float late = 0, Vec2 way = RIGHT);
    void send_slider_away(float panel_after);
    void ToolPlateComeGo(Way way, float wait);
    void ProgreebarComeGo(Way way, float wait);

    // These two answer whether that move has finished the step.
    bool rub(const Pair& parts, const Rub& how, const OnStroke& also = {});
    bool dry(std::span<Sprite* const> drops, double bar_step, Vec2 reward_at);
    void finish_if(bool done, const Tool& tool) {
        if (done) finish(tool);
    }
    // Moves the stage past the tool in hand and stops its sound.
    void end_rubbing();
    void place_probe(Vec2 at, float scale) const;
    // The number of the first part that the tool touches and that has that opacity, or 0.
    static int touched(const Tool& tool, const Pair& parts, int opacity);
    // The same of the parts under the finger.
    int under_finger(const Pair& parts, int opacity) const;
    // A tool's jump to where it does its work, with the pop that goes with it.
    Action land(Vec2 at, float height = 110);
    Action drip(float wait, float seconds);
    void squeeze(const Tool& tool, const Pair& drops, Particles* drips, const Squeeze& how);
    // Answers whether the stroke counted.
    bool massage(Sprite* marker, double bar_step);
    // The hint again, after that long: the tool was let go, or it is back from a part and has more to do.
    void remind(const Tool& tool, float wait) const;

    void OneWayHandMove(const Hint& hint, float wait) const;
    void HandTapEffect(Vec2 at, float wait) const { tap_hint(Hand_Pointer, at, 0, wait); }
    void toolEndParticle(Vec2 at);
    Action reward(Vec2 at);
    // Fully white from 0.7 s to 1 s.
    void flash() const;

    // For timers.
    void tool_Come_Sound() { audio().play("tool_comes in-1.mp3"); }
    void tool_back_place_sound() { audio().play("general_tools_back_to_place.mp3"); }
    void PopupSound() { audio().play("open_the_popup.mp3"); }
    void back_in_place_after(float seconds) { schedule_once(&LegSpa::tool_back_place_sound, seconds); }

private:
    void touch_began(const Touch& touch) final;
    void touch_moved(const Touch& touch) final;
    void touch_ended(const Touch& touch) final;
    void Hand_Stop() const;
    void show_in_hand(const Tool& tool);
    // From where the knob was let go to the zone nearest to done, which a child who follows it then finishes.
    Hint knob_reminder(const Tool& knob) const;
    bool work(const Node* probe, std::span<Sprite* const> parts, Rubbing way, RubClip clip, double bar_step,
              const OnStroke& on_stroke);
};

}  // namespace salon
