/*
 * Lets the player rebuild the style N_matchselected on a nail with six tools, one after the other.
 * ToolCome brings a tool's button in, pick puts the tool in the hand, and touch_moved calls the
 * step's action once the tool is where it works. A finished step goes through spend_tool and
 * ToolOut, which starts the next tool or brings in Done. Tool_No and Tool_Held say what is in the
 * hand, and the tag of each button whether it is used up. Colour and pattern share paint and its
 * checkpoints.
 */
#include "activities/nail_art/match_style.h"

#include "activities/kit/random_burst.h"
#include "activities/nail_art/decoration.h"
#include "shell/salon_app.h"

namespace salon {
namespace {

// One row per tool, indexed by Tool_No. A tool without a zone gets its action on every move, and
// the action itself has to test where the tip is.
struct ToolRow {
    const char* icon;
    const char* in_hand;
    Vec2 grip;  // from the finger to the tool
    Vec2 tip;   // from the tool to its probe
    std::optional<Rect> zone{};
};

constexpr Rect NAIL_TIP{{267, 646}, {367, 846}}, NAIL_EDGE{{277, 700}, {427, 730}}, NAIL_BED{{253, 445}, {403, 695}};

// The shape and the sticker get the style's own pictures when they come.
// clang-format off
constexpr Numbered<ToolRow, 6> TOOLS{{{
    // icon                       in hand                    grip       tip           zone
    {"nailmatchstylethumb_1.png", "nailmatchstyleuse_1.png", {0, 50},   {0, -120},    NAIL_TIP},
    {"nailmatchstylethumb_2.png", "nailmatchstyleuse_2.png", {-80, 90}, {-150, 100},  NAIL_EDGE},
    {"nailmatchstylethumb_1.png", "",                        {0, 90},   {},           NAIL_BED},
    {"nailmatchstylethumb_4.png", "nailmatchstyleuse_4.png", {0, -45},  {-20, -75}},
    {"nailmatchstylethumb_5.png", "nailmatchstyleuse_5.png", {0, -45},  {-20, -75}},
    {"nailmatchstylethumb_1.png", "",                        {0, 45},   {},           NAIL_BED},
}}};

// Down the right edge, across the bottom, up the left edge, then down the middle.
constexpr Numbered<Vec2, 22> CHECKPOINTS{{{
    {458.75f, 899.65f}, {466.94f, 830.56f}, {471.04f, 758.4f},  {472.06f, 679.34f}, {473.09f, 602.58f},
    {470.02f, 524.28f}, {459.78f, 446.75f}, {414.72f, 395.32f}, {331.78f, 392.25f}, {287.74f, 444.45f},
    {272.38f, 517.37f}, {271.36f, 596.44f}, {274.43f, 682.41f}, {314.37f, 750.73f}, {364.54f, 804.46f},
    {393.22f, 861.27f}, {415.74f, 778.36f}, {386.05f, 713.88f}, {375.81f, 638.66f}, {375.81f, 576.48f},
    {376.83f, 516.61f}, {373.76f, 441.38f},
}}};
// clang-format on

constexpr int CHECKPOINTS_NEEDED = CHECKPOINTS.COUNT - 1;
// After the pattern, ToolOut brings Done for this style and leaves the last tool out.
constexpr int STYLE_WITHOUT_STICKER = 7;
constexpr int PANEL_IN = 10;  // the progress bar's tag
constexpr Vec2 PANEL_WAITS{-200, 384};
constexpr auto SETTLED_BURST = "progressDoneParticles_final_edit.plist";

std::string of_style(const char* pattern) { return format(pattern, N_matchselected); }

// Three styles share each shape.
int shape_of_style() { return std::min((N_matchselected + 2) / 3, 5); }

void reward(float wait, const char* plist) { Hand_NailMatchStyleView->Particle(CENTRE, 1, wait, plist); }

}  // namespace

// Building

NailMatchStyleView::NailMatchStyleView() : Scene(NAME) {
    // Made first, because ToolCome at the end of this constructor already shows a hint through the
    // global.
    Hand_NailMatchStyleView = add<Hand_Indication>(10);
    coin_panal* bar = coin_NailMatchStyleView = add<coin_panal>(10);
    bar->MoreGame_Btn->position = {540, 965};
    bar->Next_Btn->position = {660, 965};
    viewScale(this);
    Quillomar::removeQuillomARRewardListener();

    Background = add_sprite("NA_free_style_shape_bg.png", CENTRE);
    Sprite* book = add_sprite("NA_Hint_Book.png", {81, 749});
    book->add_sprite("NA_Hint_Book_Finger.png", book->size / 2);
    book->add_sprite(of_style("NA_hand_match_Style_%d.png"), book->size / 2);
    build_nail();
    build_tools();
    Done_Btn = add_sprite("done.png", DONE_WAITS);
    Done_Btn->run(pulse(0.9f, 1));
    Progress_Panel = add_sprite("PB_back.png", PANEL_WAITS, {.z = 2});
    Progress_Bar =
        Progress_Panel->add<ProgressBar>(0, "PB_front.png", ProgressBar::Fills::Upward, Progress_Panel->size / 2);

    touches = Touches::Swallowed;
    ToolCome(CUTTER);
}

void NailMatchStyleView::build_nail() {
    add_sprite("Finger_For_Match_And_Specialan.png", CENTRE);
    Natural_Nail = add_sprite("natural_Nailan.png", CENTRE);
    Shape_Nail = add_sprite("Nail_For_shapean.png", CENTRE);
    Cut_Nail = add_sprite("Nail_For_Cutan.png", CENTRE);

    // The nail in its new style, hidden until Tool3_Action. The colour and the pattern lie in
    // clips, so they come out only where paint puts dots.
    Result_Layer = add_layer({}, {.visible = false});
    Shape_Result = Result_Layer->add_sprite(of_style("Shape_MAtch%dan.png"), CENTRE);
    // Both clips are cut to the box of Shape_Result, which therefore has to be made before them.
    Colour_Clip = Result_Layer->add<DotClip>(0, Shape_Result->box());
    Colour_Result = Colour_Clip->add_sprite(of_style("Colour_MAtch%dan.png"), CENTRE);
    Pattern_Clip = Result_Layer->add<DotClip>(0, Shape_Result->box());
    Pattern_Clip->add_sprite(of_style("Pattern_MAtch%dan.png"), CENTRE);
    Result_Layer->add_sprite(of_style("Darkness_MAtch%dan.png"), CENTRE);
    Sticker_Result = Result_Layer->add_sprite(of_style("Nail_sticker_%dan.png"), CENTRE);

    // Never seen. paint uses the opacity of each as a mark: FREE until the tip has passed, USED
    // after that.
    for (int n = 1; n <= Checkpoint.COUNT; ++n)
        Checkpoint[n] = add_sprite("CloseNormal.png", CHECKPOINTS[n], {.z = -1, .visible = false});
}

void NailMatchStyleView::build_tools() {
    for (int tool = CUTTER; tool <= STICKER; ++tool) {
        Tray_Btn[tool] = add_sprite("Thumb_Buttonan.png", {1500, 95});
        Tray_Icon[tool] = Tray_Btn[tool]->add_sprite(TOOLS[tool].icon, Tray_Btn[tool]->size / 2);
        // For the shape and the sticker the name is empty here; prepare gives both the picture of
        // their icon.
        Held_Tool[tool] = add_sprite(TOOLS[tool].in_hand, PARKED, {.z = 1000});
    }
    Held_Tool[NAIL_FILE]->rotation = 30;
    File_Dust = add_spray(Held_Tool[NAIL_FILE], "BufferParticle.plist", {15, 60});
    File_Dust->scale = 2;
    Tool_Tip = add_sprite("CloseNormal.png", {523, 563}, {.z = 1000, .scale = 1.5f, .visible = false});
}

// The tool cycle

void NailMatchStyleView::ToolCome(int tool) {
    if (tool < CUTTER || tool > STICKER) return;
    // Before the button sets off, so that it comes in with the right icon.
    prepare(tool);
    Tray_Btn[tool]->run(together(move_to(0.5f, {679, 95}, Ease::ElasticOut), sound("panel_come.mp3")));
    Hand_Indication* hand = Hand_NailMatchStyleView;
    hand->OneWayMove(hand->aim(HINT_FROM, HINT_TURN), hand->aim(HINT_TO[tool], HINT_TURN), HINT_TURN, 1, 1, -1);
}

void NailMatchStyleView::prepare(int tool) {
    if (tool == NAIL_FILE) Enter_Progress_Bar();
    // Colour and pattern use the same checkpoints and the same count, so the pattern has to find
    // them free again.
    if (tool == COLOUR || tool == PATTERN) {
        Checkpoint_Count = 0;
        for (Sprite* checkpoint : Checkpoint) checkpoint->opacity = FREE;
    }
    if (tool == SHAPE || tool == STICKER) {
        // Style 4 gives shape (4 + 2) / 3 = 2. From style 16 on the result would be 6 or more, and
        // is held at 5.
        Tray_Icon[tool]->set_image(tool == SHAPE ? format("nailmatchstylethumb_3_%d.png", shape_of_style())
                                                 : of_style("Thumb_Nail_sticker_%d.png"));
        Held_Tool[tool]->set_image(Tray_Icon[tool]->image());
    }
    if (tool == STICKER) Sticker_Result->set_image(of_style("Nail_sticker_%d.png"));
}

void NailMatchStyleView::ToolOut(int tool) {
    if (tool < CUTTER || tool > STICKER) return;
    audio().play("return_tool.mp3");
    if (tool == NAIL_FILE) Exit_Progress_Bar();
    // The shape and the sticker stay on the nail, so their buttons leave empty.
    Held_Tool[tool]->run(move_to(0.5f, Tool_Home), hide(),
                         [this, tool] { Tray_Icon[tool]->visible = tool != SHAPE && tool != STICKER; });

    // The tool is home after 0.5 s, so the button leaves at 0.7 s and is gone at 1.2 s. With the
    // extra second, the next tool comes at 2.2 s.
    const Action leave = sequence(delay(0.6f), show(), delay(0.1f), move_by(0.5f, {OFFSTAGE, 0}), hide());
    // The last tool: nothing follows its button, and Tool6_Action brings Done in by itself.
    if (tool == STICKER) return Tray_Btn[tool]->run(leave);
    Tray_Btn[tool]->run(leave, delay(1), [this, tool] {
        if (tool == PATTERN && N_matchselected == STYLE_WITHOUT_STICKER) Done_Btn->position = DONE_PLACE;
        else ToolCome(tool + 1);
    });
}

void NailMatchStyleView::Enter_Progress_Bar() {
    // The tag marks the panel as already in, so a second call doesn't start the slide again.
    if (Progress_Bar->tag != UNTAGGED) return;
    Progress_Bar->tag = PANEL_IN;
    Progress_Panel->run(with_swish(move_to(1, {70, 384}, Ease::BackOut)));
}

void NailMatchStyleView::Exit_Progress_Bar() {
    Progress_Bar->tag = UNTAGGED;
    // Emptied only when the panel has left, so the player doesn't see the bar drop.
    Progress_Panel->run(with_swish(move_to(1, PANEL_WAITS, Ease::BackOut)), [this] { Progress_Bar->set_percent(0); });
}

void NailMatchStyleView::randompart(Vec2 at) { Hand_NailMatchStyleView->Particle(at, 1.5f, 0, random_burst()); }

// Touches

void NailMatchStyleView::touch_began(const Touch& touch) {
    if (takes_last_tap(Done_Btn, touch.point)) {
        director().foresee(Decoration::NAME);
        Done_Btn->after(1, &go_to<Decoration>);
    }
    // Tool_Held is tested at each turn, so one touch takes one tool at most, and a further touch
    // takes none while a tool is held.
    for (int tool = CUTTER; tool <= STICKER && !Tool_Held; ++tool)
        if (Tray_Btn[tool]->contains(touch.point) && Tray_Btn[tool]->tag == UNTAGGED) pick(tool);
}

void NailMatchStyleView::pick(int tool) {
    click();
    Tool_No = tool;
    Tool_Held = true;
    Hand_NailMatchStyleView->HideHand();
    // It may still be on its way home, where it would hide.
    Held_Tool[tool]->stop_actions();
    // ToolOut and touch_ended both send the tool back to this point.
    Held_Tool[tool]->position = Tool_Home = Tray_Btn[tool]->position;
    Held_Tool[tool]->visible = true;
    Tray_Icon[tool]->visible = false;
}

void NailMatchStyleView::touch_moved(const Touch& touch) {
    if (!Tool_Held) return;
    const ToolRow& tool = TOOLS[Tool_No];
    Held_Tool[Tool_No]->position = touch.point + tool.grip;
    // With the finger at (317, 816), the cutter is at (317, 866) and its tip at (317, 746), which
    // is inside NAIL_TIP.
    Tool_Tip->position = Held_Tool[Tool_No]->position + tool.tip;
    if (tool.zone && !Tool_Tip->box().overlaps(*tool.zone)) return;
    switch (Tool_No) {
        case CUTTER: return Tool1_Action();
        case NAIL_FILE: return Tool2_Action();
        case SHAPE: return Tool3_Action();
        case COLOUR: return Tool4_Action(touch);
        case PATTERN: return Tool5_Action(touch);
        default: return Tool6_Action();
    }
}

// Letting go too soon. Nothing that was done is undone.
void NailMatchStyleView::touch_ended(const Touch& touch) {
    log_debug(format("(Vec2(POSX*%.2f,POSY*%.2f));", touch.point.x, touch.point.y));
    // A finished step has already let go of its tool through spend_tool. Lifting the finger then
    // neither cuts off the cutter's sound nor sends the tool home early.
    if (!Tool_Held) return;
    Tool_Held = false;
    Hand_NailMatchStyleView->HideHand();
    audio().stop(Loop_Sound_Id);
    Tool_Tip->position = PARKED;
    // The icon that pick had hidden comes back only when the tool has landed.
    Held_Tool[Tool_No]->run(together(move_to(0.5f, Tool_Home), sound("Panel Entry.mp3")), hide(),
                            [icon = Tray_Icon[Tool_No]] { icon->visible = true; });
}

// The six steps

void NailMatchStyleView::spend_tool() {
    // touch_began passes over a spent button, and touch_moved does nothing without Tool_Held, so a
    // step can't be finished twice.
    Tray_Btn[Tool_No]->tag = SPENT;
    Tool_Held = false;
}

void NailMatchStyleView::play_rub(RubClip clip) {
    if (pass_gate(Background, clip.gate)) Loop_Sound_Id = audio().play(clip.file);
}

// The cutter snips by itself; the player only has to get it near.
void NailMatchStyleView::Tool1_Action() {
    // Has to come first, or the next move of the finger would take the cutter along and start the
    // cutting again.
    spend_tool();
    Cut_Nail->opacity = USED;
    Loop_Sound_Id = audio().loop("Nail_cut.mp3");
    Sprite* cutter = Held_Tool[CUTTER];
    cutter->position = {262, 855};
    // The moves and the snipping run side by side. The moves take 1.5 + 1.5 = 3 s, and the reward,
    // the end of the sound and the fall of Cut_Nail wait the same 3 s, so change these times
    // together.
    cutter->run(move_to(1.5f, {379, 904}), move_to(1.5f, {511, 832}));
    cutter->run(repeat(3, animate({"nailmatchstyleuse_1.png", "nailmatchstyleuse_1_1.png"}, 0.5f)),
                [this] { ToolOut(CUTTER); });
    reward(3, "Cavity.plist");
    const auto stop_snipping = [this] { audio().stop(Loop_Sound_Id); };
    Cut_Nail->run(delay(3), stop_snipping, jump_to(1, {CENTRE.x, -300}, 10), hide());
}

void NailMatchStyleView::Tool2_Action() {
    constexpr Rubbing FILE_OFF{-1, 20};
    play_rub({"cotton.mp3", 0.81f});
    FILE_OFF.rub(Shape_Nail);
    // The bar only goes along. The state of Shape_Nail decides when the step is over, and the bar
    // is then set to 100 from wherever it stands.
    Progress_Bar->advance(0.42);
    log_debug(format("temp_cnt %d", 255 - Shape_Nail->opacity));
    // Stands before the return, so that the move that finishes the job also turns the dust off.
    File_Dust->visible = !FILE_OFF.done(Shape_Nail);
    if (!FILE_OFF.done(Shape_Nail)) return;
    FILE_OFF.finish(Shape_Nail);
    Progress_Bar->set_percent(100);
    spend_tool();
    audio().stop(Loop_Sound_Id);
    reward(0.5f, "activitySelection.plist");
    ToolOut(NAIL_FILE);
}

// Starts the jump and returns at once. The callers wait for the same time themselves, 1 s in
// Tool3_Action and 0.5 s in Tool6_Action, so that the result appears as the tool lands.
void NailMatchStyleView::drop_on_nail(float seconds) {
    spend_tool();
    Held_Tool[Tool_No]->run(together(jump_to(seconds, CENTRE, 50), sound("bubble_pop.mp3")), hide());
}

void NailMatchStyleView::Tool3_Action() {
    drop_on_nail(1);
    after(1, [this] {
        Result_Layer->visible = true;
        // The sticker belongs to Result_Layer and would show up with it, so it is hidden until
        // Tool6_Action.
        Sticker_Result->visible = Natural_Nail->visible = false;
        ToolOut(SHAPE);
    });
    reward(1, SETTLED_BURST);
}

// The layer shows where the brush has been and, once that is nearly everywhere, all over.
void NailMatchStyleView::paint(DotClip* clip, const Touch& touch) {
    // From the finger to the dots. Tool_Tip, which tests the checkpoints, lies close by at {0,
    // -45} + {-20, -75} = {-20, -120}, so a change to these rows of TOOLS calls for a change here.
    constexpr Vec2 BRISTLES{-30, -115};
    constexpr float DOT_RADIUS = 27;
    play_rub({"AR_color_paint.mp3", 0.86f});
    // Colour_Result marks the area for the pattern as well, so dots are added only while the tip
    // is over the nail.
    if (Tool_Tip->overlaps(Colour_Result))
        paint_stroke(clip, touch.point + BRISTLES, touch.previous + BRISTLES, DOT_RADIUS);
    for (Sprite* checkpoint : Checkpoint) {
        // A checkpoint counts once, however often the brush comes back to it.
        if (checkpoint->opacity != FREE || !Tool_Tip->overlaps(checkpoint)) continue;
        checkpoint->opacity = USED;
        // 21 of the 22 are enough, so one missed spot doesn't hold the player up.
        if (++Checkpoint_Count < CHECKPOINTS_NEEDED) continue;
        spend_tool();
        // The loop still goes on to the end. From 0, the one checkpoint that may be left can't
        // bring the count to 21 a second time.
        Checkpoint_Count = 0;
        clip->clear_dots();
        // With no dots left, the inverted clip hides nothing and the whole picture shows.
        clip->inverted = true;
        randompart(CENTRE);
        ToolOut(Tool_No);
    }
}

void NailMatchStyleView::Tool6_Action() {
    drop_on_nail(0.5f);
    const auto stick = [this] {
        Sticker_Result->visible = true;
        ToolOut(STICKER);
        Done_Btn->position = DONE_PLACE;
    };
    // The sticker appears at 0.5 s, as the tool lands. The last burst comes at 0.5 + 2 + 1 = 3.5
    // s, since reward adds a wait of its own.
    run(delay(0.5f), stick, delay(2), [] { reward(1, "fullParticles.plist"); });
    reward(1, SETTLED_BURST);
}

}  // namespace salon
