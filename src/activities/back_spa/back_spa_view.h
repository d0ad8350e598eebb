#pragma once

#include "activities/kit/massage_slider.h"
#include "activities/kit/panel_spa.h"

#include <span>

namespace salon {

inline coin_panal* Coin_Backspaview = nullptr;

// Level 2: a back treatment with thirteen tray tools, a steam machine, a clay mask to mix and four massages.
class Backspaview : public PanelSpa {
public:
    static constexpr const char* NAME = "Backspaview";
    // What the scene is waiting for. Picking up a tray tool doesn't change it.
    enum class Stage {
        Cleanser = 1,
        MassageCleanser = 3,
        SteamComing = 4,
        PickSteam = 5,
        Steam = 6,
        Steamed = 7,
        WipeCleanser = 8,
        Wax = 9,
        LayStrip = 10,
        StripSettling = 11,
        PullStrip = 12,
        Pimples = 13,  // also while a strip flies off
        Scrub = 14,    // also while a pimple pops
        WipeScrub = 15,
        OpenBowl = 16,
        BowlOpening = 17,
        PickClay = 18,
        Clay = 19,
        PouringClay = 20,
        PickRoseWater = 21,
        RoseWater = 22,
        PouringRoseWater = 23,
        PickStick = 24,
        Stick = 25,
        PickStickInBowl = 26,
        Stir = 27,
        Mask = 28,
        WipeMask = 29,
        Cream = 30,
        CreamThenStones = 31,  // the cream is massaged in, then the stones are laid
        StoneSettling = 32,
        LiftStone = 33,
        StoneFlying = 34,
        Oil = 35,
        MassageOil = 36,
        Lotion = 37,
        MassageLotion = 38,
        Finale = 39,
    };
    enum class Pass { None, Running, Complete };
    // The tags of the targets.
    enum Mark { UNTOUCHED = -1, TREATED = 10, PULLED_OFF = 11, WAXED = 255 };

    static std::unique_ptr<Scene> createScene() { return std::make_unique<Backspaview>(); }
    Backspaview();

    Stage Step_No = Stage::Cleanser;
    Pass Slider_State = Pass::None;
    int Tool_No = 0;  // the thumb that was picked last
    bool Tool_Held = false;
    int Rub_Count = 0;  // never reset: only its even values count
    int Stir_Count = 0;
    int Stone_No = 1;      // the next to lay
    int Stone_Out_No = 0;  // the next to lift
    Vec2 Hint_From{}, Hint_To{};

    // On her back.
    Sprite *Body_Drop{}, *Oil_Drop{}, *Lotion_Body_Drop{};
    Sprite *Cleanser_Layer{}, *Scrub_Layer{}, *Clay_Layer{}, *Cream_Layer{}, *Oil_Layer{}, *Lotion_Layer{};
    Numbered<Sprite*, 4> Body_Hair{}, Wax_Patch{}, Wax_Strip{}, Slider_Marker{};
    Numbered<Sprite*, 7> Pimple{};
    Numbered<Sprite*, 5> Stone_Hint{}, Stone_Use{};

    // On the tray, and in the hand.
    Numbered<Sprite*, 13> Panel_Thumb{}, Use_Tool{};
    Sprite *Tool_Plate{}, *Wax_Thumb{}, *Scrub_Thumb{}, *Lotion_Drop{}, *Steam_Machine{};
    Numbered<Sprite*, 3> Cleanser_Drop{};
    Particles *Steam_Particle{}, *Done_Particle{};
    MassageSlider Slider;

    // The mixing bowl.
    Layer* Bowl_Popup{};
    Sprite *Bowl_Clay{}, *Bowl_Rose{}, *Bowl_Mix{};
    Sprite *Clay_Thumb{}, *Clay_Use{}, *Rose_Thumb{}, *Rose_Use{}, *Stick_Thumb{}, *Stick_Use{};

    Numbered<Sprite*, 15> Arrow_Marker{};
    Numbered<Sprite*, 20> Round_Circle{};

    static void Return_Sound() { audio().play("general_tools_back_to_place.mp3"); }

    // Nothing calls these: the rest of the scene's named endings and sounds.
    void ViewComplete();
    static void menuCloseCallback() { director().end_game(); }
    static void PopupOpen_Sound() { audio().play("open_the_popup.mp3"); }
    static void Touchwood_Sound() { audio().play("button_touch_Wood.mp3"); }
    static void ToolCome_Sound() { audio().play("tool_aayu.mp3"); }
    static void ToolBack_Sound() { audio().play("Pachhu_gayu.mp3"); }

private:
    enum class Come { Massage = 1, SteamMachine, StripArrows, Clay, RoseWater, Stick, Praise = 100 };
    enum class Out { SteamMachine = 1, Clay, RoseWater, Stick };
    // How a tray tool is taken up, which decides what stays on the tray while it is in hand, what is
    // carried, and what is left where it was picked up when it comes back.
    enum class Carry : std::uint8_t {
        Becomes,  // the thumb turns into the tool, and back
        Beside,   // the tool lies beside its thumb, and is put down again where it was taken
        Taken,    // a stone is taken off the thumb's pile, and goes back onto it
        Itself,   // the thumb is carried to where its pouring self waits unseen
    };
    struct ToolRow {
        Vec2 Thumb_Slot;
        void (Backspaview::*action)();
        Vec2 tip;  // from the held sprite
        Carry carry = Carry::Becomes;
        bool shows_progress = false;
        Vec2 Use_Slot{};
        const char* in_hand = nullptr;  // if that isn't the picture it comes with
    };
    static const Numbered<ToolRow, 13> TOOLS;
    // Something from off the tray, in hand at its stage: where it goes with the finger, and where its
    // probe is, from the finger or from the item.
    struct ItemRow {
        Stage stage;
        Sprite* Backspaview::*item;
        Vec2 (*follow)(Vec2 finger);
        Vec2 tip;
        bool tip_from_finger;
        void (Backspaview::*action)();
    };
    static const ItemRow ITEMS[];

    void build_back();
    void build_slider();
    void build_tools();
    void build_bowl();
    void build_hints();

    void button_IN(int tool);
    void button_Out(int tool);
    void change_tools(int tool, float wait = 1);
    void massage_after(int tool, float seconds);
    void ToolCome(Come what);
    void bring_bowl_item(Sprite* item, Vec2 to, Stage waiting);
    void ToolOut(Out what);
    void close_bowl();
    void wait_for(Stage stage, float seconds);
    void offer_again(int tool, Stage stage, float seconds);

    void sliderbar_Come();
    void sliderMethode();
    void massage_zone(Sprite* zone);
    void finish_massage();
    void sliderbar_go(float wait);

    void OneWayHandMove(Vec2 from, Vec2 to, float rotation, float wait, float scale = 1) const;
    void HandTapEffect(Vec2 at) const;
    void hint_tray(int tool, Vec2 from, float wait) const;
    const Node* next_target(int tool, Vec2 from) const;
    Vec2 reach(Vec2 from, Vec2 tip, const Node* target) const;
    void hint_item(float wait) const;
    void hint_stone(int stone) const;
    void ArrowIndication(Vec2 at, int arrow) const;
    void Round1Indi1(Vec2 at, int circle) const;
    void circle_untouched(std::span<Sprite* const> targets) const;
    void HideArrow(int arrow) const { park(Arrow_Marker[arrow]); }
    void HideAllArrow(int count) const;
    void HideRound1(int circle) const { park(Round_Circle[circle]); }
    void HideAllRound1(int count) const;
    void ProgressPanel_Come(float wait);
    void ProgressPanel_Come1();
    void ProgressPanel_Go1();
    void randompart(Vec2 at);
    void reward_after(float seconds, const Node* at);
    void Full_Screen_Particle(Vec2 at, float wait, std::string_view plist);

    void touch_began(const Touch& touch) override;
    bool take(const Node* item);
    void pick_tool(int tool);
    void open_bowl();
    void grab_knob();
    void pull_strip(int strip);
    void lift_stone();

    void touch_moved(const Touch& touch) override;
    Sprite* held_tool() const;
    const ItemRow* held_item() const;
    void carry_tool();
    void carry_item(const ItemRow& row);
    void end_use();
    void put_away(Sprite* tool, Sprite* thumb) const;

    bool count_rub(RubClip clip);
    bool rub_layer(Sprite* layer, int step, RubClip clip);
    void finish_rubbing(Vec2 reward_at);
    void rub_with_tool(int tool, Sprite* layer, int step);
    void Tool2_Action();  // steam
    void Tool3_Action();
    void Tool7_Action();
    void Tool8_Action();
    void Tool13_Action();
    void Tool14_Action();
    void Tool15_Action();
    void Tool4_Action();  // wax

    int treat_one_of(std::span<Sprite* const> targets, Stage meanwhile);
    void Tool5_Action();   // strips
    void Tool6_Action();   // pimples
    void Tool16_Action();  // stones

    void Tool1_Action();  // cleanser
    bool lands_on(Sprite* dragged, Sprite* working);
    void finish_pouring(Sprite* dragged, Sprite* working, const Node* poured);
    void start_pouring(Sprite* working, const char* clip, const char* first, const char* second);
    void Tool17_Action();  // oil
    void Tool18_Action();  // lotion

    void fill_bowl(Sprite* dragged, Sprite* working, Sprite* content, Out then);
    void Tool9_Action();   // clay powder
    void Tool10_Action();  // rose water
    void Tool11_Action();  // stick
    void Tool12_Action();  // stirring

    void touch_ended(const Touch& touch) override;
    void return_item(const ItemRow& row);
    void return_tool();
    void release_knob();
};

}  // namespace salon
