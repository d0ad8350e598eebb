#pragma once

#include "activities/nail_art/studio.h"
#include "shell/coin_panal.h"
#include "shell/hand_indication.h"

namespace salon {

inline coin_panal* coin_NailMatchStyleView = nullptr;
inline Hand_Indication* Hand_NailMatchStyleView = nullptr;

// The style `N_matchselected` is shown in a book, and rebuilt on an overgrown nail with six tools in turn.
// There is no step counter: the one tray button on screen that isn't `SPENT` is the step.
class NailMatchStyleView : public Scene {
public:
    static constexpr const char* NAME = "NailMatchStyleView";
    enum Tool { CUTTER = 1, NAIL_FILE, SHAPE, COLOUR, PATTERN, STICKER };

    // The hint's fingertip glides from the tray to where a finger holding the tool gets it to work: the
    // cutter, the shape and the sticker reach the nail there, the file files and the brushes paint.
    static constexpr int HINT_TURN = 100;
    static constexpr Vec2 HINT_FROM{610, 150};
    static constexpr Numbered<Vec2, 6> HINT_TO{
        {{{380, 705}, {582, 525}, {415, 345}, {440, 590}, {440, 590}, {415, 390}}}};

    static std::unique_ptr<Scene> createScene() { return std::make_unique<NailMatchStyleView>(); }
    NailMatchStyleView();

    bool Tool_Held = false;
    int Tool_No = 0;  // picked last
    int Checkpoint_Count = 0;
    int Loop_Sound_Id = 0;
    Vec2 Tool_Home{};

    Sprite* Background{};  // no file or paint clip starts while it is busy

    // The nail as it was, and as it is rebuilt.
    Sprite *Natural_Nail{}, *Shape_Nail{}, *Cut_Nail{};
    Layer* Result_Layer{};
    Sprite *Shape_Result{}, *Colour_Result{}, *Sticker_Result{};
    DotClip *Colour_Clip{}, *Pattern_Clip{};
    Numbered<Sprite*, 22> Checkpoint{};  // `USED` once the brush has passed

    Numbered<Sprite*, 6> Tray_Btn{}, Tray_Icon{}, Held_Tool{};
    Sprite* Tool_Tip{};  // the hidden probe at the working end of the held tool
    Particles* File_Dust{};
    Sprite *Done_Btn{}, *Progress_Panel{};
    ProgressBar* Progress_Bar{};

private:
    void build_nail();
    void build_tools();

    void ToolCome(int tool);
    void prepare(int tool);
    void ToolOut(int tool);
    void Enter_Progress_Bar();
    void Exit_Progress_Bar();
    static void randompart(Vec2 at);

    void touch_began(const Touch& touch) override;
    void pick(int tool);
    void touch_moved(const Touch& touch) override;
    void touch_ended(const Touch& touch) override;

    void spend_tool();
    void play_rub(RubClip clip);
    void Tool1_Action();
    void Tool2_Action();
    void Tool3_Action();
    void Tool4_Action(const Touch& touch) { paint(Colour_Clip, touch); }
    void Tool5_Action(const Touch& touch) { paint(Pattern_Clip, touch); }
    void Tool6_Action();
    void paint(DotClip* clip, const Touch& touch);
    void drop_on_nail(float seconds);
};

}  // namespace salon
