/*
 * Runs one nail design as five steps, each with its own items on a side panel. open_category fills
 * the panel, a tap goes through tap_thumbs and choose to the work of that category, and
 * enable_done then lets the player go on. tap_done sends the panel out and, after a wait, opens
 * the next category or, after the last, calls click_photo, which saves the nail and pops the
 * scene. Category_No tells which step is open, Chosen_Item what is in use, and Between_Steps shuts
 * the panel in the gap. Drags work through Touch_Held, Selected and the hidden Drop_Probe.
 */
#include "activities/nail_art/designer.h"

#include "activities/nail_art/start_screen.h"
#include "shell/salon_app.h"

#include <utility>

namespace salon {
namespace {

// clang-format off
constexpr Vec2 SHAPE_SLOTS[] = {
    {78.8f, 491.34f}, {78.8f, 309.25f}, {82.4f, 113.65f},
    {78.8f, 490.44f}, {78.8f, 297.54f},
};
constexpr Vec2 THREE_SLOTS[] = {{78, 475}, {78, 295}, {78, 115}};
constexpr Vec2 STICKER_SLOTS[] = {
    {80.18f, 520.64f}, {82.22f, 429.29f}, {82.22f, 314.15f}, {75.06f, 188.26f}, {81.2f,  76.96f},
    {80.18f, 522.94f}, {79.15f, 422.38f}, {81.2f,  322.59f}, {83.25f, 221.27f}, {81.2f,  104.59f},
    {76.08f, 509.12f}, {82.22f, 394.75f}, {78.13f, 294.19f}, {79.15f, 193.63f}, {77.1f,  85.4f},
};
constexpr Vec2 DIAMOND_SLOTS[] = {
    {80.18f, 514.5f},  {80.18f, 411.64f}, {80.18f, 311.85f}, {80.18f, 202.08f}, {80.18f, 91.54f},
    {80.18f, 513.73f}, {80.18f, 410.87f}, {80.18f, 302.63f}, {80.18f, 200.54f}, {80.18f, 90.77f},
    {80.18f, 512.19f}, {80.18f, 410.1f},  {80.18f, 301.87f}, {80.18f, 199.77f}, {80.18f, 83.86f},
};

// The rows stand in the order of the Category enum, since CATEGORIES is indexed by Category_No.
// Both names take the item's number, and the slots are points inside the panel, not on the canvas.
struct CategoryRow {
    const char* thumb;
    const char* in_use;
    int items, per_page;
    std::span<const Vec2> slots;  // gone through again if there are more items
};
// open_category sets up only the first `items` thumbs of a row. The counts never fall from one row
// to the next (5, 12, 15, 15, 15); if one did, thumbs of the category before could stay on the
// panel.
constexpr Numbered<CategoryRow, 5> CATEGORIES{{{
    {"NA_Shape_Thumb_%d.png",        "NA_free_style_shapebg_%d.png", 5,  3, SHAPE_SLOTS},
    {"FS_nail_colour_%d.png",        "FS_nail_colour_use_%d.png",    12, 3, THREE_SLOTS},
    {"FS_Nail_pattern_%d.png",       "FS_Nail_Use_pattern_%d.png",   15, 3, THREE_SLOTS},
    {"FS_Sticker_Thumb_%d.png",      "FS_Sticker_Use_%d.png",        15, 5, STICKER_SLOTS},
    {"FS_Nail_Thumb_diamond_%d.png", "FS_Nail_Use_diamond_%d.png",   15, 5, DIAMOND_SLOTS},
}}};

// Indexed by the chosen polish, so it needs one entry for each of the 12 items in the POLISH row,
// in the same order.
constexpr Numbered<Colour, 12> Colour_Table{{{
    {238, 4, 63},  {234, 7, 187},  {117, 2, 235}, {18, 70, 240}, {14, 209, 233}, {6, 229, 162},
    {229, 64, 2},  {255, 203, 59}, {171, 240, 1}, {7, 238, 175}, {234, 243, 55}, {224, 89, 134},
}}};
// clang-format on

constexpr Vec2 PANEL_IN{682, 535}, PANEL_OUT{1500, 535};
constexpr Vec2 BOTTLE_HOME{70, 300};
constexpr float BADGE_DROP = 30;

std::string in_use(int category, int item) { return format(CATEGORIES[category].in_use, item); }
// Shape 2, layer 3 gives NA_Thumb_Nail_Shape_use_2_3.png. Layer 1 lies under the paint, layer 2
// between paint and pattern, and layer 3 over the pattern.
std::string shape_layer(int shape, int layer) { return format("NA_Thumb_Nail_Shape_use_%d_%d.png", shape, layer); }

void show_as(Sprite* sprite, std::string_view image) {
    sprite->set_image(image);
    sprite->visible = true;
}

// A squash that is stopped halfway would leave the sprite out of shape, so the scale is put back
// too. This also brings a thumb at scale 0 up to full size.
void calm(Sprite* sprite) {
    sprite->stop_actions();
    sprite->scale = 1;
}

}  // namespace

// Building

FreeStyle_Nailview::FreeStyle_Nailview(std::function<void()> on_lost)
    : ItemPicker(NAME, "Item_Unlock_%d"), on_lost_(std::move(on_lost)) {
    coin_FreeStyle_Nailview_View = add<coin_panal>(10);
    Hand_FreeStyle_Nailview_View = add<Hand_Indication>(20);
    viewScale(this);
    Quillomar::removeQuillomARRewardListener();

    Background = add_sprite("NA_free_style_shape_bg.png", CENTRE);
    build_nail();
    build_panel();
    // Starts hidden and far off to the side. grab_bottle goes by position, so the bottle can't be
    // taken before Apply_NailPolish brings it in.
    Polish_Brush = add_sprite(in_use(POLISH, 1), {-500, 2000}, {.z = 20, .visible = false});
    Sliders.emplace(this);
    // A drop is judged by this probe and not by the dragged sprite. The drags take it along, and
    // touch_ended parks it again.
    Drop_Probe = add_sprite("dummy_dot.png", {523, 563}, {.z = 1000, .scale = 1.5f, .visible = false});
    Drop_Area = add_sprite("HelloWorld.png", {384, 617}, {.scale = {1, 1.8f}, .visible = false});
    Final_Text = add_sprite("", {384, 540}, {.z = 10, .scale = 0});
    Popup.emplace(this, 10, this, VideoPanel::Entrance::AtOnce);
    Exit_Btn = add_sprite("back.png", {521, 974});

    touches = Touches::Swallowed;
    Panal_Enter(0);
    // Done stays disabled until a shape is chosen, so the later steps can count on a visible nail
    // and a matching stencil.
    Show_Nail_Shape_Select();
}

void FreeStyle_Nailview::build_nail() {
    Finger = add_sprite("NA_FS_finger.png", CENTRE);
    add_sprite("NA_FS_main_nail.png", CENTRE);
    Shape_Layer_1 = add_sprite(shape_layer(1, 1), CENTRE, HIDDEN);
    // The mask for everything in the clip below: the paint, layers 2 and 3 and the pattern. It
    // isn't meant to be seen itself, hence the opacity of 0.
    Shape_Stencil = add_sprite(shape_layer(1, 1), CENTRE, {.z = -1, .opacity = 0});

    Clip* clip = add<Clip>(0, Shape_Stencil);
    // Takes its size from the stencil, which therefore has to be made first.
    Paint_Layer = clip->add<RenderTarget>(0, Shape_Stencil->size);
    Paint_Layer->position = CENTRE;
    Shape_Layer_2 = clip->add_sprite(shape_layer(1, 2), CENTRE, HIDDEN);
    Pattern_Layer = clip->add_sprite(in_use(PATTERN, 1), CENTRE, HIDDEN);
    Shape_Layer_3 = clip->add_sprite(shape_layer(1, 3), CENTRE, HIDDEN);
    Shape_Back = add_sprite(in_use(SHAPE, 1), CENTRE, HIDDEN);

    Sticker_Drag = add_sprite("", PARKED, {.z = 1});
    add_sprite(in_use(STICKER, 3), PARKED, {.z = 1});
    Diamond_Drag = add_sprite("", PARKED, {.z = 1});
    add_sprite(in_use(DIAMOND, 1), PARKED, {.z = 1});
}

void FreeStyle_Nailview::build_panel() {
    Item_Panel = add_sprite("NA_FS_panal.png", PANEL_OUT);
    Panel_Down = Item_Panel->add_sprite("NA_arrow_panel_down.png", {80, -29});
    Panel_Up = Item_Panel->add_sprite("NA_arrow_panel_up.png", {80, 630});
    Done_Btn = Item_Panel->add_sprite("NA_Done.png", {-34.51f, 589.72f});
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        Item_Thumb[item] = Item_Panel->add_sprite("", PARKED);
        Lock_Badge[item] =
            Item_Thumb[item]->add_sprite("A_Vid_For_Nail.png", {}, {.visible = item >= FIRST_LOCKED && LockManage});
    }
}

// The panel, and the way from one step to the next

void FreeStyle_Nailview::Panal_Enter(float wait) const {
    // tap_done calls this while Category_No still names the step just finished. After STICKER (4)
    // the panel comes back for the diamonds; after DIAMOND (5) it stays out, and so out of the
    // picture.
    if (Category_No != DIAMOND) slide_panel(wait, PANEL_IN);
}

void FreeStyle_Nailview::Panal_Exit(float wait) const { slide_panel(wait, PANEL_OUT); }

std::span<Sprite* const> FreeStyle_Nailview::thumbs_of(int category) const {
    return std::span(Item_Thumb).first(CATEGORIES[category].items);
}

void FreeStyle_Nailview::open_category(int category) {
    const CategoryRow& row = CATEGORIES[category];
    Category_No = category;
    Between_Steps = false;
    // tap_done leaves Done enabled during its wait, so this is where it is switched off, until the
    // first result in the new category calls enable_done.
    Done_Btn->opacity = DISABLED;
    rewind_panel();
    for (int item = 1; item <= row.items; ++item) {
        Sprite* thumb = Item_Thumb[item];
        thumb->set_image(format(row.thumb, item));
        // With three slots, item 4 gets slot (4 - 1) % 3 = 0, the same place as item 1 but on the
        // next page. The shapes have five slots, so there item 4 gets slot 3, its own.
        thumb->position = row.slots[(item - 1) % row.slots.size()];
        thumb->scale = item <= row.per_page ? 1.f : 0.f;
        // Shapes beyond the first page stay visible and are only shrunk to 0; in the other
        // categories such items are hidden as well.
        thumb->visible = item <= row.per_page || category == SHAPE;
        // Depends on the size of the picture just set, so it has to follow set_image.
        if (item < FIRST_LOCKED) Lock_Badge[item]->position = thumb->size / 2 - Vec2{0, BADGE_DROP};
    }
    hang_badges(thumbs_of(category), BADGE_DROP);
    if (category >= STICKER) {
        // From the first item, where it will be when the panel is in, to the nail.
        Hand_Indication* hand = Hand_FreeStyle_Nailview_View;
        const Vec2 first = PANEL_IN - Item_Panel->size / 2 + Item_Thumb[1]->position;
        hand->OneWayMove(hand->aim(first, 0), hand->aim(CENTRE, 0), 0, 1, 1, -1);
    }
}

void FreeStyle_Nailview::Next_Prev_Action(int category) {
    // Whatever still runs on a thumb, such as the squash of the chosen one, ends before
    // show_panel_page takes the thumbs over.
    for (Sprite* thumb : thumbs_of(category)) thumb->stop_actions();
    show_panel_page(thumbs_of(category), CATEGORIES[category].per_page);
}

void FreeStyle_Nailview::enable_done() const {
    // paint calls this on every move. Only the first call of a step gets past this line, or each
    // move would start one more endless squash.
    if (Done_Btn->opacity != DISABLED) return;
    Done_Btn->opacity = ENABLED;
    if (Category_No < STICKER) Done_Btn->run(forever(squash()));
}

// A second tap starts the wait again, so the next category still opens only once.
void FreeStyle_Nailview::tap_done() {
    click();
    // Set at once, so that the rest of the same touch_began no longer reaches the thumbs or the
    // bottle.
    Between_Steps = true;
    // Must come before the new wait is started below: it stops all that runs on Done_Btn, and with
    // it the wait of an earlier tap.
    calm(Done_Btn);
    std::ranges::for_each(Item_Thumb, calm);
    Panal_Exit(0);
    if (Category_No == POLISH) Polish_Brush->run(with_swish(move_by(0.5f, {-500, 0})));
    if (Category_No >= STICKER) Sliders->Exit_ZoomPanal();
    if (Category_No == DIAMOND) {
        // From here on touch_began picks up no placed item.
        Design_Done = true;
        schedule_once(&FreeStyle_Nailview::TextFinal, 0.1f);
    }
    Done_Btn->after(1.5f, [this] {
        Panal_Enter(0);
        if (Category_No < DIAMOND) return open_category(Category_No + 1);
        Particle1(CENTRE, 1, 0, "fullParticles.plist");
        click_photo();
    });
}

// Touches

void FreeStyle_Nailview::touch_began(const Touch& touch) {
    Touch_Point = touch.point;
    const Vec2 panel_point = to_panel(touch.point);
    if (takes_last_tap(Exit_Btn, Touch_Point)) {
        director().foresee(NailArt_Sublevel_1::NAME);
        Exit_Btn->run(squash(), &Quillomar::removeQuillomARRewardListener, &go_to<NailArt_Sublevel_1>);
    }
    if (!Between_Steps && turn_page(panel_point)) Next_Prev_Action(Category_No);
    // While something is held, a further touch can't press Done, choose a thumb or pick up a
    // placed item.
    if (!Touch_Held) {
        if (Done_Btn->contains(panel_point) && Done_Btn->opacity == ENABLED) tap_done();
        if (!Between_Steps) {
            tap_thumbs(panel_point);
            grab_bottle();
        }
        if (!Design_Done) pick_up_placed();
    }
    if (Selected && Sliders->grab(Touch_Point)) {
        // A copy on its way back still has its number in Chosen_Item. With Touch_Held set,
        // touch_moved would drag it along together with the knob.
        finish_return();
        Touch_Held = true;
    }
}

void FreeStyle_Nailview::touch_moved(const Touch& touch) {
    Touch_Point = touch.point;
    if (!Touch_Held) return;
    // The copy rides 50 above the finger, and the probe with it, so the drop is judged where the
    // copy is seen.
    if (dragging_thumb()) Drop_Probe->position = drag_sprite()->position = Touch_Point + Vec2{0, 50};
    if (Brush_Held) paint(touch);
    if (Moving_Placed) Drop_Probe->position = Selected->position = Touch_Point;
    if (Selected) Sliders->drag(Touch_Point, Selected);
}

void FreeStyle_Nailview::touch_ended(const Touch& touch) {
    Touch_Point = touch.point;
    if (Touch_Held) {
        // Noted before drop_dragged, which makes a new item Selected. If one touch took both a
        // copy and a placed item, the comparison further down keeps the new item from being put
        // down in place of the old one.
        const Sprite* moved = Moving_Placed ? Selected : nullptr;
        if (dragging_thumb()) drop_dragged();
        if (Brush_Held) {
            Polish_Brush->position = BOTTLE_HOME;
            audio().stop(Paint_Sound_Id);
        }
        Sliders->let_go();
        if (moved && moved == Selected) put_down_placed();
    }
    Touch_Held = Brush_Held = Moving_Placed = false;
    Drop_Probe->position = PARKED;
    log_debug(format("Nail_Thumb_Point[%d]=Vec2(POSX*%.2f,POSY*%.2f);", Point_Log_No++, Touch_Point.x, Touch_Point.y));
}

void FreeStyle_Nailview::tap_thumbs(Vec2 panel_point) {
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        const Sprite* thumb = Item_Thumb[item];
        // A chosen polish or pattern squashes for ever and so counts as busy: tapping it again
        // while it does so changes nothing.
        if (thumb->contains(panel_point) && thumb->visible && !thumb->busy()) return choose(item);
    }
}

void FreeStyle_Nailview::choose(int item) {
    click();
    Hand_FreeStyle_Nailview_View->HideHand();
    log_debug(format("No %d", item));
    // The shapes are left out because calm would bring those of the other page, visible at scale
    // 0, up to full size.
    if (Category_No != SHAPE) std::ranges::for_each(Item_Thumb, calm);
    // A locked item turns back before Chosen_Item is written, so the earlier choice stands.
    if (locked(item)) return Popup->open();
    // end_drag finds the thumb of a returning copy through Chosen_Item, so this has to run before
    // the new number goes in.
    finish_return();
    Chosen_Item[Category_No] = item;
    switch (Category_No) {
        case SHAPE: return Apply_Nail_Shape();
        case POLISH: return Apply_NailPolish();
        case PATTERN: return Apply_NailPattern_Shape();
        default: return start_drag();
    }
}

// Shape, polish and pattern

void FreeStyle_Nailview::Apply_Nail_Shape() {
    const int shape = Chosen_Item[SHAPE];
    Item_Thumb[shape]->run(squash());
    show_as(Shape_Layer_1, shape_layer(shape, 1));
    show_as(Shape_Layer_2, shape_layer(shape, 2));
    show_as(Shape_Layer_3, shape_layer(shape, 3));
    show_as(Shape_Back, in_use(SHAPE, shape));
    // The mask follows the chosen shape, so that paint and pattern are cut to the same outline.
    Shape_Stencil->set_image(Shape_Layer_1->image());
    Particle1(CENTRE, 1, 0.3f, "CC_ToolComplete.plist");
    enable_done();
}

// Choosing a colour doesn't enable Done. The first stroke does, in paint.
void FreeStyle_Nailview::Apply_NailPolish() {
    Item_Thumb[Chosen_Item[POLISH]]->run(forever(squash()));
    show_as(Polish_Brush, in_use(POLISH, Chosen_Item[POLISH]));
    Polish_Brush->run(with_swish(jump_to(0.5f, BOTTLE_HOME, 50)));
    Hand_Indication* hand = Hand_FreeStyle_Nailview_View;
    hand->OneWayMove(hand->aim(BOTTLE_HOME, 0), hand->aim(CENTRE, 0), 0, 0.5f, 1, -1);
}

void FreeStyle_Nailview::Apply_NailPattern_Shape() {
    Item_Thumb[Chosen_Item[PATTERN]]->run(forever(squash()));
    show_as(Pattern_Layer, in_use(PATTERN, Chosen_Item[PATTERN]));
    Particle1(CENTRE, 1, 0.3f, "activitySelection.plist");
    enable_done();
}

void FreeStyle_Nailview::grab_bottle() {
    if (!Polish_Brush->contains(Touch_Point)) return;
    Hand_FreeStyle_Nailview_View->HideHand();
    click();
    Touch_Held = Brush_Held = true;
}

// Stamps one point apart, from the finger back towards where the last move left off.
void FreeStyle_Nailview::paint(const Touch& touch) {
    Drop_Probe->position = Polish_Brush->position = touch.point + Vec2{0, -35};
    if (pass_gate(Background, 0.86f)) Paint_Sound_Id = audio().play("AR_color_paint.mp3");
    enable_done();

    // `tip` is in the paint layer's own coordinates. For a move from (100, 100) to (103, 104),
    // `back` is (-3, -4) and its length 5, so five stamps go at 0, 0.2, 0.4, 0.6 and 0.8 of the
    // way. The last is one point short of the old position.
    const Vec2 tip = touch.point - Paint_Layer->box().low, back = touch.previous - touch.point;
    const float length = back.length();
    // Also keeps a move of no length away from the division below.
    if (length <= 1) return;
    for (int stamp = 0; stamp < static_cast<int>(length); ++stamp)
        Paint_Layer->stamp(brush_stamp_, tip + back * (static_cast<float>(stamp) / length),
                           Colour_Table[Chosen_Item[POLISH]]);
}

// Stickers and diamonds

void FreeStyle_Nailview::start_drag() {
    Sprite *thumb = Item_Thumb[Chosen_Item[Category_No]], *copy = drag_sprite();
    // The thumb is placed inside the panel but the copy in the scene, so its way home is worked
    // out in scene coordinates.
    Drag_Home = Item_Panel->to_parent()(thumb->position);
    thumb->visible = false;
    copy->set_image(thumb->image());
    copy->visible = true;
    copy->position = Touch_Point;
    copy->set_z(100);
    // Together with the number in Chosen_Item, this makes the copy follow the finger. The probe is
    // still parked, so a tap without a move counts as a miss and the copy flies home.
    Touch_Held = true;
}

void FreeStyle_Nailview::drop_dragged() {
    // Chosen_Item keeps its number during the flight, until end_drag clears it. The flight takes
    // 0.2 s and the wait in tap_done 1.5 s, so the category is still the same when the copy lands.
    if (!Drop_Probe->overlaps(Drop_Area)) return drag_sprite()->run(move_to(0.2f, Drag_Home), [this] { end_drag(); });
    Sliders->Enter_ZoomPanal();
    // Reads Chosen_Item, so it has to come before end_drag sets that to 0.
    Selected = add_sprite(in_use(Category_No, Chosen_Item[Category_No]), Touch_Point, {.scale = 0.5f});
    Placed.push_back(Selected);
    Particle1(Touch_Point, 1, 0.3f, "activitySelection.plist");
    end_drag();
    enable_done();
}

void FreeStyle_Nailview::end_drag() {
    drag_sprite()->visible = false;
    drag_sprite()->position = PARKED;
    // The 0 ends the drag for dragging_thumb, and the old number tells which thumb to show again.
    // Call this only during a drag, as there is no thumb 0.
    Item_Thumb[std::exchange(Chosen_Item[Category_No], 0)]->visible = true;
}

// A copy that is flying back to the panel still counts as dragged, so it must land before anything is grabbed.
void FreeStyle_Nailview::finish_return() {
    // Before STICKER, drag_sprite gives Diamond_Drag, which has nothing to run yet, so choose can
    // call this in every category.
    if (!drag_sprite()->busy()) return;
    drag_sprite()->stop_actions();
    end_drag();
}

void FreeStyle_Nailview::pick_up_placed() {
    // Later items are added on top of earlier ones, so the search starts from the back.
    const auto topmost =
        std::find_if(Placed.rbegin(), Placed.rend(), [&](Sprite* item) { return item->contains(Touch_Point); });
    if (topmost == Placed.rend()) return;
    finish_return();
    Sliders->Enter_ZoomPanal();
    Selected = *topmost;
    // Without this the probe would still be parked after a tap with no move, and put_down_placed
    // would drop the item off the nail.
    Drop_Probe->position = Touch_Point;
    click();
    Touch_Held = Moving_Placed = true;
}

// An item let go outside Drop_Area falls 2000 points in one second, from (400, 300) to (400,
// -1700) for instance. Selected is emptied at once, so the sliders no longer act on it.
void FreeStyle_Nailview::put_down_placed() {
    if (Drop_Probe->overlaps(Drop_Area)) Selected->position = Touch_Point;
    else std::exchange(Selected, nullptr)->run(move_to(1, Touch_Point - Vec2{0, 2000}));
}

// Rewards and the finale

void FreeStyle_Nailview::Particle1(Vec2 at, float scale, float wait, std::string_view plist) {
    // Stopped as soon as it is made, and set off after the wait together with its sounds.
    Tool_Particle = add_particles(plist, at, {.scale = scale});
    Tool_Particle->stop();
    after(wait, [this] {
        Tool_Particle->restart();
        MagicalSound();
        Appriciation();
    });
}

void FreeStyle_Nailview::MagicalSound() const {
    // The clips are numbered 1 to 10. A count of 10 goes back to 0 here, and the increment below
    // then plays number 1.
    if (MagicalSound_Count >= 10) MagicalSound_Count = 0;
    if (!pass_gate(Background, 1.6f)) return;
    audio().play(format("magical_sound_%d.mp3", ++MagicalSound_Count));
    log_debug(format("Magical_Sound-->%d", MagicalSound_Count));
}

void FreeStyle_Nailview::Appriciation() {
    if (AppriciationSound_Count >= 9) AppriciationSound_Count = 0;
    audio().play(format("Appriciation_Sound_%d.mp3", ++AppriciationSound_Count));
    log_debug(format("AppriciationSound_Count-->%d", AppriciationSound_Count));
}

// Takes 0.5 + 2 + 0.5 = 3 s, starting 0.1 s after the last Done. The picture is taken at 1.5 s,
// while the text is up, so capture_nail has to hide it.
void FreeStyle_Nailview::TextFinal() {
    Final_Text->set_image(format("Complete_Level_%d_Text.png", random_int(1, 5)));
    Final_Text->run(scale_to(0.5f, 1, Ease::BackIn), delay(2), scale_to(0.5f, 0, Ease::BackOut));
}

void FreeStyle_Nailview::click_photo() {
    RenderTarget picture(CANVAS);
    capture_nail(picture);
    path1 = writable_path() + "Zaffo1.png";
    // Writing the file safely takes longer than a frame; it has the second before the pop.
    const std::shared_ptr<Image> design = Image::of(picture.pixels());
    // A shared future, because `get` on a plain one can't be called from the const lambda below.
    const std::shared_future<bool> saved = save_png_soon(design, path1);
    log_debug("Path1===  " + path1);
    // If the second wasn't enough, `get` holds everything up until the file is written.
    after(1, [this, saved, design] {
        // Every design has the same file name: the full hand finds this one in its place without reading it.
        if (saved.get()) {
            director().foresee_file(path1, design);
            // Set only once the file is complete, as the full hand goes to path1 when it sees
            // this.
            PhotoViewManage = true;
        } else if (on_lost_) {
            on_lost_();
        }
        Quillomar::removeQuillomARRewardListener();
        director().pop_scene();
    });
}

// The nail alone, unsqueezed. The panel and the bottle have left the canvas by now.
void FreeStyle_Nailview::capture_nail(RenderTarget& picture) {
    const coin_panal* bar = coin_FreeStyle_Nailview_View;
    // Each of these is made visible afterwards, whatever it was before, so add only sprites that
    // are showing at this point. Next_Btn isn't among them and stays hidden.
    const auto surroundings = {Background,
                               Finger,
                               Shape_Back,
                               Final_Text,
                               Exit_Btn,
                               Sliders->Zoom_Back,
                               Sliders->Zoom_Knob,
                               Sliders->Rotate_Back,
                               Sliders->Rotate_Knob,
                               bar->Level_Btn,
                               bar->NewGame_Btn,
                               bar->MoreGame_Btn,
                               bar->Ad_Icon};
    // The scene's own y scale would end up in the picture, so it is 1 for the shot and put back
    // after it.
    const float squeeze = std::exchange(scale.y, 1);
    bar->Next_Btn->visible = false;
    for (Sprite* sprite : surroundings) sprite->visible = false;
    picture.capture(*this);
    for (Sprite* sprite : surroundings) sprite->visible = true;
    scale.y = squeeze;
}

}  // namespace salon
