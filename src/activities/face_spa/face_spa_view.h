/*
 * Declares a facial scene that the player works through one stage at a time. Step_No holds the
 * stage, and the three touch overrides are where input enters: one for picking things up, one for
 * carrying and applying them, one for letting go, each followed by its group of private helpers.
 * The sprite, particle and popup members start out null and are shared by these helpers, so the
 * build methods have to fill them before a touch is handled.
 */
#pragma once

#include "activities/kit/clock_popup.h"
#include "activities/kit/spa.h"

namespace salon {

// Being inline, this is one pointer shared by every source that includes the header. It is null
// until something assigns it, so code that uses it has to allow for that.
inline coin_panal* coinpanel_FaceSpa_view = nullptr;

// Level 1: a facial with twenty tools, a bowl of rose paste to mix, and two waits by the clock.
class FaceSpa_View : public Spa {
public:
    static constexpr const char* NAME = "FaceSpa_View";
    // What the scene is waiting for.
    enum class Stage {
        // The values are fixed by hand and have a hole: 32 names no stage, so adding one to
        // TakeCucumbers (31) doesn't give WipeMask (33). Resting lies far outside the run, where
        // no single step from another stage can land.
        PickHairband = 0,
        Hairband = 1,
        PickTool = 2,
        DipTowel = 3,
        PickWetTowel = 4,
        WipeDust = 5,
        PourFaceWash = 6,
        Lather = 7,
        Rinse = 8,
        Dry = 9,
        Pluck = 10,
        Pimples = 11,
        LayStrip = 12,
        TapStrip = 13,
        PeelStrip = 14,
        PourCleanser = 15,
        Cleanser = 16,
        MassageCleanser = 17,
        WipeCleanser = 18,
        PickScrubHand = 19,
        Scrub = 20,
        Steam = 21,
        WipeScrub = 22,
        TapForehead = 23,
        PickRoseItem = 24,
        RosePowder = 25,
        Rose = 26,
        RoseWater = 27,
        Stir = 28,
        Mask = 29,
        LayCucumber = 30,
        TakeCucumbers = 31,
        WipeMask = 33,
        Cream = 34,
        MassageCream = 35,
        WipeCream = 36,
        Resting = 1000,
    };
    // What the next `ToolCome` brings.
    enum class Come { Hairband = 1, NextTool, FaceWash, Cleanser, RoseItem };
    enum class Hint {
        Hairband = 1,
        TowelToBowl,
        BowlToFace,
        TrayToFace,
        TapBottle,
        SpongeToFace,
        TapStrip,
        TapForehead,
        IntoBowl,
        OnTray,
        TapScrub,
        IntoBowlFromAfar,
        TrayToBrow,
        TrayToPimple,
    };
    using Step = void (FaceSpa_View::*)();
    // Only declared here, so the layout of the rows can change without touching this header. They
    // are public so that tables and helpers outside the class can name them.
    struct Rub;
    struct StageRow;

    static std::unique_ptr<Scene> createScene() { return std::make_unique<FaceSpa_View>(); }
    FaceSpa_View();

    // The stage and Come_Phase both start at the hairband and have to agree. ToolCome takes no
    // argument and learns from Come_Phase what to bring, so a mismatch would have the scene wait
    // for one thing while another arrives.
    Stage Step_No = Stage::PickHairband;
    Come Come_Phase = Come::Hairband;
    int Tool_No = 0;        // the tool that came last
    int Selected_Tool = 0;  // the tool that was picked last
    int Rose_Item_No = 0;
    int Pick_Count = 0;  // hairs or pimples
    int Cucumber_Count = 0;
    int Clock_Uses = 0;
    int Praise_No = 0;

    Sprite *Girl{}, *Front_Table{};
    // On her face.
    Sprite *Blackheads{}, *Nose_Strip{}, *Wash_Dust{}, *Face_Dust{}, *Front_Hair{}, *Hairband{};
    Sprite *Cleanser_Mask{}, *Cleanser_Effect{}, *Scrub_Mask{}, *Scrub_Effect{}, *Steam_Smoke{};
    Sprite *Face_Mask{}, *Cream_Face{}, *Cream_Effect{};
    Numbered<Sprite*, 9> Pimple{};
    Numbered<Sprite*, 14> Brow_Hair{}, Water_Drop{};
    Numbered<Sprite*, 35> Bubble{};
    Numbered<Sprite*, 2> Eye_Cucumber{}, Arrow{};

    // On the tray, and in the hand.
    Numbered<Sprite*, 20> Tool_Thumb{}, Tool_Use{};
    Sprite *Hairband_Thumb{}, *Water_Bowl{}, *Face_Wash_Bottle{}, *Cleanser_Bottle{}, *Mask_Bowl{}, *Cream_Bowl{};
    Sprite *Plucked_Hair{}, *Plucker_Front{};
    Numbered<Sprite*, 3> Pour_Drop{};
    Particles *Bubble_Particle{}, *Shower_Particle{};

    // The two popups.
    Layer* Rose_Popup{};
    Sprite *Bowl_Powder{}, *Bowl_Rose{}, *Bowl_Rose_Water{}, *Bowl_Stir{};
    Numbered<Sprite*, 4> Rose_Thumb{}, Rose_Use{};
    Particles* Pink_Particle{};
    ClockPopup* Clock_Layer{};

    static void ToolOut() { audio().play("woosh.mp3"); }

private:
    // The size isn't known here, so sizeof and range-for work on this array only after its
    // definition.
    static const StageRow STAGES[];
    const StageRow* stage_row() const;

    void build_face();
    void build_treatments();
    void build_tools();
    void build_rose_bowl();
    void build_clock();

    void bring_next(Come what, float wait);
    void ToolCome();
    void bring_tool(int tool);
    void bring_bottle(Sprite* bottle, int sponge);
    void OneWayHand(Hint kind);
    Action hint(Hint kind);
    Vec2 hint_end(Hint kind, Vec2 to) const;
    void Clock();
    void ToolCompleteParticle(Vec2 at, float wait, const char* plist = "ToolEndParticle_1.plist");
    void Progress_Go();
    void ViewCompleteParticle();

    // The touch handlers are private overrides: they are reached by virtual calls through the base
    // class, not on this type.
    void touch_began(const Touch& touch) override;
    bool take(const Node* item, Stage next);
    void take_hairband();
    void pick_from_tray();
    void pick_tool(int tool);
    void pick_wet_towel();
    void pour_face_wash();
    void pour_cleanser();
    void pour_on_sponge(Sprite* bottle, int sponge, Action wind_up, float drop_interval);
    void tap_strip();
    void peel_strip();
    void pick_scrub_hand();
    void open_rose_bowl();
    void pick_rose_item();
    void take_cucumber();

    void touch_moved(const Touch& touch) override;
    // No tip is an empty optional, which differs from a tip at (0, 0).
    Sprite* carry(std::optional<Vec2> tip = {});
    void put_on_hairband();
    void dip_towel();
    void rub_layer(const Rub& rub);
    void lather();
    void rinse();
    void dry();
    void dry_drop(Sprite* drop);
    void finish_rubbing(Vec2 reward_at, const char* plist);
    void next_tool();
    void dust_wiped();
    void cleanser_on();
    void hand_slides_away();
    void scrubbed();
    void scrub_wiped();
    void mask_on();
    void cream_on();
    void last_wipe();
    void put_away(Sprite* tool, Sprite* thumb) const;
    void pluck();
    void squeeze_pimple();
    void count_pick(const Sprite* target, int of);
    void lay_strip();
    void steam();
    bool reaches_bowl(Sprite* item);
    void empty_into_bowl(Sprite* item, Vec2 at, Action pour, float tilt, float next_after);
    void add_powder();
    void add_rose();
    void add_rose_water();
    void stir();
    void lay_cucumber();

    void touch_ended(const Touch& touch) override;
    void drop_hairband();
    void drop_wet_towel();
    void drop_scrub_hand();
    void drop_slice();
    void drop_powder();
    void drop_stick();
    void return_tool();
    // The default is a wait of no length, so a caller with nothing to do on arrival can leave it
    // out.
    void send_back(Sprite* item, Stage waiting, Action on_arrival = delay(0));
};

}  // namespace salon
