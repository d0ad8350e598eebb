#pragma once

#include "activities/kit/clock_popup.h"
#include "activities/kit/colour_panel.h"
#include "activities/kit/spa.h"
#include "activities/kit/video_popup.h"

#include <span>

namespace salon {

// What the pedicure and the manicure share, which is nearly everything: a list of steps, each with a tool
// that comes on a tray, and then the polish. A scene builds its nodes, lists its steps and hints, and says
// in `use_tool` what the tools do that aren't simply rubbed.
//
// `Step_No` is a step's `stage` while its tool is held, one less while the tool waits to be picked up, and
// one more from the moment that it has scored.
class NailSpa : public Spa, public QuillomARRewardListener {
public:
    using Sprites = std::vector<Sprite*>;
    using Test = bool (*)(const Node*);

    // The hand's picture points at what is this far down and to the left of it.
    static constexpr Vec2 FINGERTIP{-50, -50};
    static constexpr Vec2 POLISH_TIP{-44, -99};

    struct Tool {
        Sprite* use = nullptr;
        Sprite* thumb = nullptr;    // stands in for it on the tray; a tool with none is never hidden
        std::optional<Vec2> tip{};  // from the finger to `Tool_Tip`
        float tip_scale = 0;        // 0 leaves it as it is

        Sprite* on_tray() const { return thumb ? thumb : use; }
        bool own_thumb() const { return on_tray() == use; }
    };
    // Turning rings on what is still to be done.
    struct Markers {
        Sprites on{};
        float scale = 0.3f;
        Vec2 offset{};
    };
    // One place to rub, and the layers that come and go with it.
    struct Patch {
        Sprite* layer;
        Sprites rising{}, fading{};
        Sprite* replaces = nullptr;  // rubbed where it lies, and hidden once the patch is done

        Patch(Sprite* rubbed, Sprites up = {}, Sprites down = {})
            : layer(rubbed), rising(std::move(up)), fading(std::move(down)) {}
    };
    // A single patch is rubbed until it is done; several, until the bar is full.
    struct Rub {
        std::vector<Patch> patches;
        Rubbing way;
        double bar_step;
        std::optional<RubClip> clip{};
        Particles* spray = nullptr;
        bool hides_markers = true;
        std::function<void()> on_stroke{}, on_done{};
        std::optional<Action> then{};  // after the reward, in place of the next tray
    };
    // What `ToolCome` slides in, and `ToolOut` out again. A tray may serve several steps in turn.
    struct Tray {
        Tool tool;
        Sprites in, out;
        Markers markers{};
    };
    struct Step {
        int stage;  // `Step_No` while the tool is held
        int tray;
        int hint, first_hint = 0;  // after each let-go, and when the tray comes, unless that one is set
        Vec2 reward_at = CENTRE;
        std::optional<Rub> rub{};
        std::function<void()> on_pick{};
        Action thumb_back = show();

        int pick() const { return stage - 1; }
        int opening_hint() const { return first_hint != 0 ? first_hint : hint; }
    };
    // The hand glides to the first of the targets that is still wanted, or to where that is touched.
    struct Hint {
        Vec2 from;
        Sprites targets;
        Test wanted = [](const Node*) { return true; };
        Sprites spots{};  // one for each target, if a tool touches a smaller part of it
        // A tool much bigger than its target meets it from afar: the hand stops this far short of the target,
        // on its way there, so that the tool already overlaps it well.
        float short_of = 0;

        const Sprite* target() const;
    };

    int Step_No = 0;
    std::map<int, Hint> Hints;

    // Both are fixed once the scene is built; the tool can change hands during a step.
    const std::vector<Step>& steps() const { return steps_; }
    const Step& step() const { return steps_[step_]; }
    const Tool& tool() const { return tool_; }
    // Where the finger must be for the tool in play to work on the target: where its hint ends.
    Vec2 finger_for(const Sprite* target) const { return target->position - tool_.tip.value_or(Vec2{}); }
    int polish_tray() const { return std::ssize(trays_) + 1; }
    int polish_stage() const { return polish_stage_; }
    bool polishing() const { return step_ == std::ssize(steps_); }
    bool holding() const { return Step_No == (polishing() ? polish_stage_ : step().stage); }

    int Accessory_No = 0, Accessory_Count = 0, Cut_Count = 0, Colour_No = 0;

    Sprite *Background{}, *White_Screen{}, *Target_Probe{}, *Tool_Plate{};
    Sprites Nail_Markers, Accessories, Accessory_Thumbs, Nail_Drops;
    Sprite *Nail_Cutter{}, *Nail_Cutter_Use{}, *Nail_Shaper{}, *Nail_Shaper_Use{};
    Sprite *Water_Tub_Tool{}, *Rose_Water{}, *Rose_Water_Use{}, *Rose_Petals{}, *Water_Inside{}, *Inside_Rose_Petals{};
    Sprite *Shampoo{}, *Shampoo_Use{}, *Cuticle_Pusher{}, *Cuticle_Pusher_Use{}, *Brush{}, *Brush_Use{};
    Sprite *Shower{}, *Shower_Use{}, *Towel{}, *Towel_Use{}, *Nail_Growth_Oil{}, *Nail_Growth_Oil_Use{}, *Rub_Hand{};
    Particles *Shaper_Particle{}, *Rose_Water_Particle{}, *Shampoo_Particle{}, *Shower_Particle{};
    ClockPopup* Clock_Layer{};

    std::optional<ColourPanel> Panel;
    std::optional<VideoBoard> Popup;
    Sprite* Colour_Brush{};
    Sprites Nail_Paints;
    std::vector<DotClip*> Nail_Clips;
    std::vector<int> Nail_Painted;  // how many turns with the brush have touched each nail

    void onUserEarnedReward() override;

protected:
    static constexpr auto POLISH_KEY = "nail_polish_key";
    static constexpr int TAKE_OFF_HINT = 1;
    static constexpr Vec2 PLATE_HINT{675, 133}, BY_THE_NAILS{384, 233}, TRAY_IN{-500, 0};
    static constexpr Vec2 CUTTER_TIP{-5, 99}, AT_FINGER{}, DROPPER_OVER_DROP{100, 70}, DROPPER_TIP = -DROPPER_OVER_DROP;
    // A bottle pours where its flow lands, and the bowl where its petals fall, this far from the finger.
    static constexpr Vec2 ROSE_WATER_FLOW{-177, -107}, PETALS_FALL{-133, -14};
    static constexpr RubClip COTTON_CLIP{"DT_cotton_rub.mp3", 0.63f}, CREAM_CLIP{"Cream_Brinx.mp3", 1.06f},
        BRUSH_CLIP{"butter_apply.mp3", 1.15f}, TOWEL_CLIP{"towel.mp3", 0.65f};

    static bool is_shown(const Node* node) { return node->visible; }
    static bool is_free(const Node* node) { return node->opacity == FREE; }
    static bool is_used(const Node* node) { return node->opacity == USED; }
    static bool is_faint(const Node* node) { return node->opacity < 248; }

    // Each has a %d for the colour's number.
    struct PolishImages {
        const char *colour, *brush;
    };
    NailSpa(std::string_view name, coin_panal*& bar, int polish_stage, PolishImages images);

    // Building. A %d in a row's image stands for the number of the place, from 1.
    Sprites add_row(const char* image, std::span<const Vec2> places, const Look& look = {});
    Sprites add_row(const char* image, std::initializer_list<Vec2> places, const Look& look = {});
    Sprite* add_in_hand(std::string_view image, Vec2 at = {2000, 2000}) { return add_sprite(image, at, HIDDEN); }
    void build_guides(int markers);
    // The file's dust comes from where it files, this far from the finger while it lies flat.
    void build_cutter_and_file(Vec2 filing_at);
    void build_soak_tools();
    void build_towel();
    void build_oil();
    void build_polish(std::span<const Vec2> Nail_Paint_Points);
    void build_popups();
    // So that the hand doesn't pass over one on its way to another.
    static Hint nearest_first(Hint hint);
    static std::vector<Patch> patches(const Sprites& layers) { return {layers.begin(), layers.end()}; }
    // Each answers the number by which `ToolCome` brings it, from 1. A tool that is its own thumb is too big
    // for the plate, and comes without it.
    int add_tray(const Tool& tool, Markers markers, Sprites beside = {});
    int add_tray(const Tool& tool);
    int add_tray(const Tool& tool, Sprites in, Sprites out, Markers markers);
    int add_accessory_tray();
    void add_step(Step step) { steps_.push_back(std::move(step)); }
    void add_shower_step(int stage, int hint, float tip_scale, Markers markers, Rub rub);

    // Trays, hints and rewards.
    void ToolCome(int tray);
    // What a tray changes in the scene before it slides in. The step that it serves is already `step()`.
    virtual void prepare_tray() {}
    virtual void OneWayHand(int kind);
    void OneWayHandMove(Vec2 from, Vec2 to, int rotation = 0, float wait = 0, float scale = 1, int times = -1);
    void ToolEnd(Vec2 at);
    virtual void ViewCompleteParticle() = 0;
    Action next_tray(float wait = 1.1f);  // for the next step
    Action prompt(int hint);              // shows it, and frees the lock
    Action soak();                        // the wait by the clock
    void flash();
    void unlock_colours();

    // What the tools are made of. The tool and its tip have already followed the finger.
    virtual void use_tool() = 0;
    // The first target that the probe touches (at its spot, if it has one) and that passes the test is
    // scored, and its index answered.
    std::optional<int> hit(const Rect& probe, const Sprites& targets, Test wanted, const Sprites& spots = {});
    // Where a cutter's jaws close and a strip is pressed down: a point, on targets big enough to find.
    Rect tip_point() const { return {Tool_Tip->position, Tool_Tip->position}; }
    bool hit_tub();
    // What touches the targets: the tool's tip, if it has one, or else the whole tool.
    const Node* probe() const { return tool_.tip ? Tool_Tip : tool_.use; }
    void score();
    void work_and_return(Action work, float thumb_back_after);
    void take_next_thumb(Sprite* thumb) { tool_.thumb = thumb; }
    void repeat_or_end(bool finished, float wait);
    // Answers whether that was the last of the parts; the count then goes one further.
    static bool count_up(int& count, const Sprites& parts);
    void end_step(float wait, Action then);
    void finish_rubbing(bool hides_markers = true);

    // The treatments that both scenes give.
    void take_off_accessory();
    void snip(Vec2 cutter_at, const Sprites& nails);
    void set_down_tub(Action change_view);
    void pour(Particles* spray, Sprite* onto, const char* loop, Action fill);
    void pour_rose_water();
    void pour_petals();
    static void drip(Sprite* drop, float wait);

    static constexpr float SNIP_TIME = 1.4f, POUR_TIME = 1.8f, BOTTLE_BACK = 3.1f;
    static Action skip_to(Vec2 at) { return jump_to(0.5f, at, 25); }
    static Action push_and_pull(Vec2 by) { return repeat(2, move_by(0.25f, by), move_by(0.25f, -by)); }

    void touch_began(const Touch& touch) override;

private:
    virtual std::string paint_image(int nail, int colour) const = 0;

    void ToolOut(int tray);
    const Tray& tray() const { return trays_[step().tray - 1]; }
    void place(const Markers& markers);
    void Clock() const { Clock_Layer->let_an_hour_pass(); }
    std::span<Sprite*> markers() { return {Nail_Markers.data(), tray().markers.on.size()}; }
    void free_lock_after(float seconds);

    void pick_accessory();
    void pick_tool();
    void tool_touch_began_method(Sprite* thumb, Sprite* use);
    void touch_colour_panel();
    void pick_colour(int colour);

    void touch_moved(const Touch& touch) override;
    void follow_finger();
    void rub(const Rub& rub);
    void complete(const Rub& rub);
    void NailPolishMethod(Vec2 Stroke_From, Vec2 Stroke_To);
    void start_nail_afresh(int nail);
    void finish_polish();

    void touch_ended(const Touch& touch) override;
    void tool_touch_end_method(Sprite* use, Sprite* thumb, int hint);
    void put_brush_back();

    std::vector<Tray> trays_;
    std::vector<Step> steps_;
    int step_ = 0;  // of `steps_`
    Tool tool_;     // that of the tray that came last, but for what is picked up
    int polish_stage_;
    PolishImages images_;
};

}  // namespace salon
