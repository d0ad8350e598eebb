/*
 * Runs a make-up scene with a bar of categories, a side panel of looks and a girl who wears them.
 * touch_began leads to open_category, which fills the panel, or to choose_item, which picks the
 * category's way of putting a look on: paint moves a tool along a path, and fly_in sends the
 * picture across. Both end in put_on, which reads Category_No and Item_No only then, so Background
 * has to stay busy until it has run. Once every category has been used, check_done calls in the
 * next button.
 */
#include "activities/makeup_dressup/makeup_view.h"

#include "shell/salon_app.h"

namespace salon {
namespace {

struct CategoryRow {
    Vec2 slot;  // of its thumb on the bar
    Vec2 use_pos;
    int use_z;
    int first_look;  // 0 is her own
    bool shown_at_first;
    bool framed;  // its items lie on a button
};

// The hair lies over the eye shadow only because it is added later.
// clang-format off
constexpr Numbered<CategoryRow, Makeup_View::CATEGORY_COUNT> CATEGORIES{{{
    // slot                  on her                z  look shown  framed
    {{130.325f, 105},      {398.827f, 629.489f}, 3, 0,   true,  false},  // eyebrow
    {{278.957f, 118.55f},  {401.112f, 551.763f}, 5, 0,   false, false},  // eyelash
    {{452.581f, 93.162f},  {398.299f, 581.857f}, 4, 1,   false, true},   // eye shadow
    {{615.388f, 127.653f}, {370.482f, 378.797f}, 4, 0,   true,  false},  // hair
    {{165, 100},           {397.026f, 148.776f}, 3, 1,   false, false},  // necklace
    {{363, 87.445f},       {399.954f, 490.65f},  3, 1,   false, true},   // blush
    {{528.279f, 133.975f}, {400.391f, 391.899f}, 3, 0,   true,  true},   // lipstick
    {{644.878f, 123.04f},  {398.728f, 378.438f}, 5, 1,   false, true},   // earring
}}};
// clang-format on

constexpr Vec2 ITEM_SLOTS[Makeup_View::PER_PAGE] = {{87, 543}, {87, 398}, {87, 250}, {87, 109}};
constexpr Vec2 BAR_AT{384, 73}, BAR_NEXT_AT{726, 77}, BAR_PREV_AT{45, 77};
constexpr float BADGE_DROP = 50;
constexpr auto FRAME = "MB_button.png", CLICK = "tapbutton_Brinx.mp3";

constexpr Vec2 lowered(Vec2 place) { return {place.x, -500}; }

std::string look_image(int category, int item) { return format("MV_Use_%d_%d.png", category, item); }

bool takes_tap(const Sprite* control, Vec2 point) {
    // Visibility has to be tested, because the thumbs and items of hidden pages lie in the same
    // area as those in view.
    return control->contains(point) && control->visible && !control->busy();
}

}  // namespace

Makeup_View::Makeup_View() : ItemPicker(NAME, "Makeup_Item_Unlock_%d") {
    Hand_Makeup_View = add<Hand_Indication>(100);
    coin_Makeup_View = add<coin_panal>(200);
    viewScale(this);
    Quillomar::removeQuillomARRewardListener();
    touches = Touches::Shared;

    Background = add_sprite("MV_Bg.png", CENTRE);
    build_category_bar();
    build_item_panel();
    build_girl();
    Tool_Sprite = add_sprite("", PARKED, {.z = 100});
    Video_Popup.emplace(this, 105, this, VideoPanel::Entrance::HoppingWhole);
    // Comes last, since it slides up the sprites that build_category_bar has put below the screen.
    Dowl_Panal_Enter();
}

void Makeup_View::build_category_bar() {
    Category_Bar = add_sprite("MV_table.png", lowered(BAR_AT), {.z = 11});
    for (int category = 1; category <= CATEGORY_COUNT; ++category) {
        const bool shown = category <= PER_PAGE;
        Category_Thumb[category] = add_sprite(format("MV_Thumb_%d.png", category), lowered(CATEGORIES[category].slot),
                                              {.z = 11, .scale = shown ? 1.f : 0.f, .visible = shown});
    }
    Bar_Next = add_sprite("MV_next_btn.png", lowered(BAR_NEXT_AT), {.z = 12});
    Bar_Prev = add_sprite("MV_Prev_Btn.png", lowered(BAR_PREV_AT), {.z = 12, .opacity = DISABLED});
}

void Makeup_View::build_item_panel() {
    Item_Panel = add_sprite("MV_Side_Panal.png", {-200, 559}, {.z = 11});
    Panel_Down = Item_Panel->add_sprite("MV_Side_down_arrow.png", {88, -10});
    Panel_Up = Item_Panel->add_sprite("MV_Side_up_arrow.png", {88, 644}, {.opacity = DISABLED});
    Done_Btn = Item_Panel->add_sprite("NA_Done.png", {187, 612}, {.visible = false});
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        // The fifteen buttons share four places: item 6 takes (6 - 1) % 4 = 1, at {87, 398}, as do
        // 2, 10 and 14. Paging decides which of them is seen.
        Sprite* button = Item_Btn[item] = Item_Panel->add_sprite(FRAME, ITEM_SLOTS[(item - 1) % PER_PAGE]);
        Item_Thumb[item] = button->add_sprite("MV_Thumb_8_10.png", button->size / 2);
        Lock_Badge[item] = button->add_sprite("A_Vid_For_Nail.png", button->size / 2 - Vec2{0, BADGE_DROP},
                                              {.visible = item >= FIRST_LOCKED && LockManage});
    }
}

void Makeup_View::build_girl() {
    // At z 10 she lies under the bar and the panel, which are at 11. Within the layer the back
    // hair is behind her at 1, she is at 2, and the looks lie over her from 3 to 5.
    Layer* Char_Layer = add_layer({}, {.z = 10});
    Back_Hair = Char_Layer->add_sprite("MV_Ch_Back_Hair.png", CATEGORIES[HAIR].use_pos, {.z = 1});
    Char_Layer->add_sprite("MV_Ch_girl.png", {394.059f, 408.033f}, {.z = 2});
    for (int category = 1; category <= CATEGORY_COUNT; ++category) {
        const CategoryRow& row = CATEGORIES[category];
        Use_Sprite[category] = Char_Layer->add_sprite(look_image(category, row.first_look), row.use_pos,
                                                      {.z = row.use_z, .visible = row.shown_at_first});
    }
}

// The panels

void Makeup_View::slide_category_bar(bool in) {
    const auto slide = [in](Sprite* part, Vec2 place) { part->run(move_to(0.5f, in ? place : lowered(place))); };
    slide(Category_Bar, BAR_AT);
    slide(Bar_Next, BAR_NEXT_AT);
    slide(Bar_Prev, BAR_PREV_AT);
    // Must come before the thumbs are sent off, because it stops their actions and would stop the
    // slide too.
    calm_thumbs();
    for (int category = 1; category <= CATEGORY_COUNT; ++category)
        slide(Category_Thumb[category], CATEGORIES[category].slot);
}

void Makeup_View::calm_thumbs() {
    for (Sprite* thumb : Category_Thumb) {
        // A pulse that is stopped halfway leaves the thumb at an odd size, hence the reset to 1.
        thumb->stop_actions();
        thumb->scale = 1;
    }
}

void Makeup_View::Call_Next_Prev_Action() {
    calm_thumbs();
    show_page(Category_Thumb, PER_PAGE, Bar_Page, Bar_Prev, Bar_Next);
}

void Makeup_View::Apply_Panal_Texture() {
    // Only the necklace sends the bar away, so only it needs this button, with which tap_done
    // brings the bar back.
    Done_Btn->visible = Category_No == NECKLACE;
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        // The empty picture is as large as the frame, because it is what takes the tap.
        Item_Btn[item]->set_image(CATEGORIES[Category_No].framed ? FRAME : "Empty_Image.png");
        Item_Thumb[item]->set_image(format("MV_Thumb_%d_%d.png", Category_No, item));
    }
    hang_badges(Item_Btn, BADGE_DROP, LockManage);
    ready_looks_in_view();
}

void Makeup_View::Side_Call_Next_Prev_Action() {
    show_panel_page(Item_Btn, PER_PAGE);
    ready_looks_in_view();
}

void Makeup_View::ready_looks_in_view() {
    // The old images are held until the new ones are in, so one that is on both lists isn't
    // dropped and loaded again. The clear gives the moved-from vector a known state.
    std::vector<std::shared_ptr<Image>> before = std::move(Looks_In_View);
    Looks_In_View.clear();
    // On the last page, number 3, this runs from 13 to min(15, 16) = 15.
    for (int item = Panel_Page * PER_PAGE + 1; item <= std::min(ITEM_COUNT, (Panel_Page + 1) * PER_PAGE); ++item)
        Looks_In_View.push_back(assets().image(look_image(Category_No, item)));
    assets().let_go(before);
}

// Touches

void Makeup_View::touch_began(const Touch& touch) {
    Touch_Point = touch.point;
    if (Background->busy()) return;
    const Vec2 panel_point = to_panel(touch.point);
    // The first control to take the touch ends the search, and the wait of a second holds off more
    // taps while things move. The done button and the panel's arrows are children of the panel, so
    // they are tested in its space.
    if (tap_done(panel_point) || turn_bar(touch.point) || turn_panel(panel_point)) return Background->run(delay(1));
    for (int category = 1; category <= CATEGORY_COUNT; ++category)
        if (takes_tap(Category_Thumb[category], touch.point)) return open_category(category);
    for (int item = 1; item <= ITEM_COUNT; ++item)
        if (takes_tap(Item_Btn[item], panel_point)) return choose_item(item);
}

bool Makeup_View::tap_done(Vec2 panel_point) {
    if (!takes_tap(Done_Btn, panel_point)) return false;
    audio().play(CLICK);
    Done_Btn->run(squash());
    Panal_Exit(0);
    Dowl_Panal_Enter();
    return true;
}

bool Makeup_View::turn_bar(Vec2 point) {
    if (tap_arrow(Bar_Next, point)) ++Bar_Page;
    else if (tap_arrow(Bar_Prev, point)) --Bar_Page;
    else return false;
    Call_Next_Prev_Action();
    return true;
}

bool Makeup_View::turn_panel(Vec2 panel_point) {
    if (!turn_page(panel_point)) return false;
    Side_Call_Next_Prev_Action();
    return true;
}

void Makeup_View::open_category(int category) {
    Category_No = category;
    calm_thumbs();
    Category_Thumb[category]->run(pulse(1.1f, 1, 0.3f));
    Background->run(delay(1));
    audio().play("magical_sound_5.mp3");
    Panal_Enter(0);
    // The bar would hide the necklace.
    if (category == NECKLACE) Dowl_Panal_Exit();
    // The page is settled before Apply_Panal_Texture, which ends by loading the looks of
    // Panel_Page.
    open_first_page(Item_Btn, PER_PAGE);
    Apply_Panal_Texture();
}

void Makeup_View::choose_item(int item) {
    using View = Makeup_View;
    // Indexed by Category_No, so the order must be that of Category: the fifth entry serves
    // NECKLACE.
    constexpr Numbered<void (View::*)(), CATEGORY_COUNT> APPLICATIONS{
        {&View::Apply_Eyebrow, &View::Apply_Eyelash, &View::Apply_EyeShadow, &View::Apply_Hair, &View::Apply_Neckalash,
         &View::Apply_Blush, &View::Apply_Lipstick, &View::Apply_Earring}};

    audio().play(CLICK);
    Item_No = item;
    Item_Btn[item]->run(squash());
    if (locked(item)) return Video_Popup->open();
    // Marked at the tap but read by check_done only when the look is on. A locked item has already
    // returned and doesn't count.
    Applied[Category_No] = true;
    (this->*APPLICATIONS[Category_No])();
}

// Putting an item on

void Makeup_View::Apply_Eyebrow() {
    // Eyebrows and eyelashes use tool 1 whichever item was tapped.
    paint(2, "marker.mp3", 1, {{323.515f, 679.254f}, {437.906f, 676.134f}, {528.379f, 676.134f}, {644.85f, 681.334f}});
}

void Makeup_View::Apply_Eyelash() {
    paint(3, "marker.mp3", 1,
          {{375.194f, 498.593f},
           {336.717f, 536.03f},
           {437.589f, 520.431f},
           {577.978f, 497.553f},
           {633.094f, 533.95f},
           {531.182f, 536.03f}});
}

void Makeup_View::Apply_EyeShadow() {
    paint(2.5f, "blusher_use.mp3", Item_No,
          {{438.759f, 500.188f}, {306.689f, 541.785f}, {500.115f, 507.467f}, {607.227f, 535.545f}});
}

void Makeup_View::Apply_Blush() {
    // The tool follows the item here: blush 4 is painted with MV_Tool_Use_6_4.png.
    paint(1.6f, "blusher_use.mp3", Item_No,
          {{359.821f, 389.844f}, {316.836f, 485.639f}, {569.833f, 398.441f}, {617.73f, 499.149f}});
}

void Makeup_View::Apply_Lipstick() {
    paint(2, "BB_Cream.mp3", Item_No,
          {{390.4f, 333.43f}, {450.277f, 340.574f}, {500.468f, 330.888f}, {449.396f, 309.755f}, {396.563f, 333.53f}});
}

// Every style brings its own back.
void Makeup_View::Apply_Hair() {
    // Her own back hair goes as the flight starts, not when the new style lands.
    Back_Hair->visible = false;
    // The middle of the hair picture lands at a height of 378.8, so the particles get a place of
    // their own, higher up.
    fly_in({384, 794.48f});
}

void Makeup_View::Apply_Neckalash() { fly_in(CATEGORIES[NECKLACE].use_pos); }

void Makeup_View::Apply_Earring() { fly_in(CATEGORIES[EARRING].use_pos); }

// The path is that of the tool's middle, not of its tip.
void Makeup_View::paint(float guard, const char* loop, int tool, std::initializer_list<Vec2> path) {
    // The guard has to cover the strokes, half a second for each point after the first, because
    // arrive uses Category_No and Item_No as they are at the end. The six points of the eyelash
    // make five strokes, 2.5 s under a guard of 3.
    Background->run(delay(guard));
    Loop_Sound_Id = audio().loop(loop);
    Tool_Sprite->set_image(format("MV_Tool_Use_%d_%d.png", Category_No, tool));
    // The path must have at least one point: the first is where the tool starts, and the rest
    // become strokes.
    Tool_Sprite->position = *path.begin();

    std::vector<Action> strokes;
    for (const Vec2 waypoint : std::span(path).subspan(1)) strokes.push_back(move_to(0.5f, waypoint));
    // The sound loops until it is stopped by its id, so this step has to follow the last stroke.
    const auto arrive = [this] {
        audio().stop(Loop_Sound_Id);
        put_on(CATEGORIES[Category_No].use_pos);
    };
    Tool_Sprite->run(show(), Action(Action::Group::Sequence, std::move(strokes)), arrive, hide());
}

void Makeup_View::fly_in(Vec2 reward_at) {
    Background->run(delay(1));
    fly_item(Tool_Sprite, look_image(Category_No, Item_No), Item_Btn[Item_No], CATEGORIES[Category_No].use_pos,
             [this, reward_at] { put_on(reward_at); });
}

void Makeup_View::put_on(Vec2 reward_at) {
    Use_Sprite[Category_No]->set_image(look_image(Category_No, Item_No));
    // Needed for the categories that start hidden, such as the eyelash and the necklace.
    Use_Sprite[Category_No]->visible = true;
    Hand_Makeup_View->Particle(reward_at, 1, 0, "toolsParticle_4.plist");
    check_done();
}

void Makeup_View::check_done() {
    // Applied is not cleared after a full set, so each later look would pass the test again;
    // Finish_Done lets the button in only once.
    if (Finish_Done || !std::ranges::all_of(Applied, std::identity{})) return;
    Finish_Done = true;
    coin_Makeup_View->Enter_Next_Btn();
}

}  // namespace salon
