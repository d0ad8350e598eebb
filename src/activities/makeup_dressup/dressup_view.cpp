/*
 * Runs a dress-up scene: a tap on a category icon lays out that category's pictures, and a tap on
 * a picture flies it to the doll and puts it on. RACKS says how a category is offered and GARMENTS
 * how it is worn, both indexed by category number. The constructor builds the sprites once, and
 * after that pages change by placing, showing and hiding them. Control runs from touch_began
 * through open_category and lay_out, then through tap_item, fly_to_doll and wear. Touch_Lock, the
 * page targets and openings_ keep late steps of one opening from disturbing the next.
 */
#include "activities/makeup_dressup/dressup_view.h"

#include "shell/salon_app.h"

namespace salon {
namespace {

using enum Dressup_View::Category;
template <class T>
using ByCategory = Dressup_View::ByCategory<T>;
using Slots = Numbered<Vec2, ITEM_COUNT>;

// clang-format off
constexpr Slots HAIR_SLOTS{{{
    {674, 647}, {672, 391}, {664, 185},   {672, 619}, {672, 415}, {668, 226},   {675, 624}, {678, 396}, {670, 185},
    {673, 618}, {678, 402}, {672, 200},   {678, 649}, {673, 406}, {682, 204},
}}};
// The wider gaps part the pages, four places to a page here and three on the last: item 6 is
// second on the second page, at {670, 528}. The grouping must agree with per_page in RACKS, since
// lay_out looks a place up by item number alone.
constexpr Slots TOP_SLOTS{{{
    {670, 698}, {668, 519}, {674, 346}, {672, 186},   {676, 703}, {670, 528}, {676, 345}, {673, 182},
    {670, 694}, {669, 517}, {673, 347}, {676, 173},   {675, 708}, {676, 526}, {673, 352},
}}};
constexpr Slots BOTTOM_SLOTS{{{
    {678, 645}, {678, 380}, {680, 138},   {675, 639}, {684, 355}, {673, 219},   {680, 617}, {680, 384}, {672, 219},
    {681, 637}, {679, 389}, {669, 220},   {681, 649}, {685, 410}, {672, 211},
}}};
constexpr Slots DRESS_SLOTS{{{
    {669, 581}, {672, 308},   {669, 580}, {673, 256},   {670, 620}, {669, 267},   {669, 596}, {672, 274},
    {672, 632}, {675, 217},   {674, 636}, {673, 271},   {674, 588}, {674, 256},   {670, 611},
}}};
// Each page reuses these, so item 7 at five a page takes (7 - 1) % 5 = 1, the place {678, 580}. A
// framed category can't have more than five a page.
constexpr Vec2 FRAME_SLOTS[] = {{678, 714}, {678, 580}, {678, 448}, {676, 311}, {678, 180}};

// How a category is offered. Its pictures are numbered behind a fixed 0: 09, 010.
struct Rack {
    const char* icon;  // 1 is plain and 2 is chosen
    Vec2 icon_at;
    const char* thumb;
    int per_page;
    const Slots* slots;            // null for those that come in frames
    std::optional<float> badge_y;  // up from the thumb's foot, if not in its middle
    float thumb_scale = 1, badge_scale = 0.7f;
};
// Rows must keep the order of Category, whose number is the index.
constexpr ByCategory<Rack> RACKS{{{
    {"Hair_0%d_Pelko.png",       {86.341f, 845}, "Hair_0%d_thumb_Pelko.png",       3, &HAIR_SLOTS,   100},
    {"Top_0%d_Pelko.png",        {86.341f, 738}, "Top_0%d_thumb_Pelko.png",        4, &TOP_SLOTS,    30},
    {"Bottom_0%d_Pelko.png",     {86.462f, 630}, "Bottom_0%d_Use_Pelko.png",       3, &BOTTOM_SLOTS, {}, 0.5f, 1.5f},
    {"Full_dress_0%d_Pelko.png", {86.341f, 520}, "Full_dress_0%d_thumb_Pelko.png", 2, &DRESS_SLOTS,  {}},
    {"Bag_0%d_Pelko.png",        {86.341f, 411}, "Bag_0%d_thumb_Pelko.png",        5, nullptr,       20},
    {"Shoes_0%d_Pelko.png",      {86.341f, 301}, "Shoes_0%d_thumb_Pelko.png",      5, nullptr,       20},
    {"bracelet_0%d_Pelko.png",   {86.341f, 192}, "brecelet_0%d_thumb_Pelko.png",   5, nullptr,       20},
}}};

// How it is worn.
struct Garment {
    const char* image;
    Vec2 target;
    int z;
    const char* at_first = nullptr;  // null if she starts without one
};
constexpr ByCategory<Garment> GARMENTS{{{
    {"Hair_0%d_Use_Pelko.png",       {393, 797}, 2, "Hair_Df_Use_Pelko.png"},
    {"Top_0%d_Use_Pelko.png",        {386, 665}, 0, "Top_Df_Use_Pelko.png"},
    {"Bottom_0%d_Use_Pelko.png",     {375, 371}, 0, "Bottom_Df_Use_Pelko.png"},
    {"Full_dress_0%d_Use_Pelko.png", {373, 470}, 0},
    {"Bag_0%d_Use_Pelko.png",        {480, 570}, 2},
    {"Shoes_0%d_Use_Pelko.png",      {406, 139}, 0, "Shoes_Df_Use_Pelko.png"},
    {"Brecelet_0%d_Use_Pelko.png",   {484, 698}, 2},
}}};
// clang-format on

constexpr auto CLICK = "touch_.mp3";

// One key stands for a whole category, as "Dressup_View1" for hair.
std::string unlock_key(int category) { return format("Dressup_View%d", category); }

// Pages count from 0: with four tops a page, item 4 gives 3 / 4 = 0, item 5 gives 1, and item 15
// gives 14 / 4 = 3, the last page.
int page_of(int category, int item) { return (item - 1) / RACKS[category].per_page; }

}  // namespace

Dressup_View::Dressup_View() : Scene(NAME) {
    coin_Dressup_View = add<coin_panal>(10);
    viewScale(this);
    Quillomar::removeQuillomARRewardListener();
    touches = Touches::Swallowed;

    // Comes before the popup, which is handed this pointer, and before ToolCome, which hangs its
    // wait on it.
    Background = add_sprite("bg_Dressup.png", CENTRE);
    build_doll();
    build_panel();
    Video_Popup.emplace(this, 1000, this,
                        VideoBoard::Setting{"black_screen.png", {386, 267}, {619, 748}, CLICK, Background});
    Fly_Item = add_sprite("Top_01_thumb_Pelko.png", PARKED);
    ToolCome(1);
}

void Dressup_View::build_doll() {
    constexpr Look MAKEUP{.scale = 0.25f};
    add_sprite("shadow_Pelko.png", {387, 106});
    add_sprite("body_Pelko.png", {380, 448});
    add_sprite("face_Pelko.png", {397, 842});
    add_sprite("eyeshadow_use_1_Pelko.png", {397, 847}, MAKEUP);
    add_sprite("eyelash_use_1_Pelko.png", {397, 840}, MAKEUP);
    add_sprite("eyebrow_use_1_Pelko.png", {394, 859}, MAKEUP);
    add_sprite("lip_use_1_Pelko.png", {397, 798}, MAKEUP);

    // This is not the order of Category: at equal z the later sprite lies on top, so the bottom
    // goes in before the top, and the dress after both.
    for (const Category category : {HAIR, BOTTOM, TOP, SHOES, FULL_DRESS, BAG, BRACELET}) {
        const Garment& garment = GARMENTS[category];
        Worn[category] = add_sprite(garment.at_first ? garment.at_first : format(garment.image, 1), garment.target,
                                    {.z = garment.z, .visible = garment.at_first != nullptr});
    }
    // A dress sits a little to the right of where it lands.
    Worn[FULL_DRESS]->position.x = 375;
}

void Dressup_View::build_panel() {
    for (int category = 1; category <= CATEGORY_COUNT; ++category) {
        const Rack& rack = RACKS[category];
        Cat_Icon[category] = add_sprite(format(rack.icon, 1), rack.icon_at - Vec2{OFFSTAGE, 0}, {.z = 10});
    }
    Item_Panel = add_sprite("panel-_Pelko.png", {666, 443}, HIDDEN);
    Arrow_Up = add_sprite("arrow_panel.png", {669, 833}, HIDDEN);
    Arrow_Up->flip_y = true;
    Arrow_Down = add_sprite("arrow_panel.png", {672, 52}, HIDDEN);
    for (int item = 1; item <= ITEM_COUNT; ++item)
        for (const Category category : {BAG, SHOES, BRACELET, HAIR, TOP, BOTTOM, FULL_DRESS})
            build_item(category, item);
}

// The locks are decided here once: a video that loads later locks nothing until the next visit.
void Dressup_View::build_item(int category, int item) {
    const Rack& rack = RACKS[category];
    const std::string image = format(rack.thumb, item);
    // Where a rack has its own slots, the thumb itself is placed and tapped; otherwise a frame is,
    // with the thumb in its middle. The badge hangs on the thumb in both cases.
    Sprite* const node = add_sprite(rack.slots ? image : "button_thumb_Pelko.png", PARKED,
                                    {.scale = rack.thumb_scale, .visible = item <= 5});
    Sprite* const thumb = rack.slots ? node : node->add_sprite(image, node->size / 2);
    // The badge's visibility is the lock itself: tap_item reads that and not the store.
    const bool locked = item >= FIRST_LOCKED && LockManage && !store().get_bool(unlock_key(category));
    Page_Node[category][item] = node;
    Lock_Badge[category][item] =
        thumb->add_sprite("vedio_ad_button.png", {thumb->size.x / 2, rack.badge_y.value_or(thumb->size.y / 2)},
                          {.scale = rack.badge_scale, .visible = locked});
}

// The icons come in once, at the start.
void Dressup_View::ToolCome(float n) {
    if (n != 1) return;
    for (int category = 1; category <= CATEGORY_COUNT; ++category)
        Cat_Icon[category]->run(delay(0.3f * category), together(sound("MacroTool_Come.mp3"), slide_by({OFFSTAGE, 0})),
                                squash());
    // The last icon sets off after 0.3 * 7 = 2.1 s, which leaves it 1.1 s to arrive before the
    // icons take taps.
    Background->after(3.2f, [this] { Touch_Lock = false; });
}

// Rewards

void Dressup_View::ToolEnd(Vec2 at) {
    const int clip = random_int(1, 10);
    Tool_Particle = add_particles("All_tool_final_wimo.plist", at, {.z = 10});
    audio().play(format("appreciation_sound_%d.mp3", clip));
    audio().play(format("magical_sound_%d.mp3", clip));
}

void Dressup_View::ViewCompleteParticle(float) {
    View_Particle = add_particles("paperparticle.plist", {472, 997}, {.z = 10});
    View_Particle->duration = 2;
    audio().play("Claping.mp3");
    audio().play("cheer.mp3");
    coin_Dressup_View->Enter_Next_Btn();
}

void Dressup_View::onUserEarnedReward() {
    // NONE is 100, far past the seven categories, so it must not become an index. The key covers
    // the category, so all of its badges go along with it.
    if (Category_No != NONE) unlock_for_good(unlock_key(Category_No), Lock_Badge[Category_No]);
    Quillomar::removeQuillomARRewardListener();
}

// Categories and pages

void Dressup_View::touch_began(const Touch& touch) {
    Touch_Point = touch.point;
    // The icons come first: if one opens a category, OutAll has hidden the page nodes, so
    // page_shown is false and the same touch goes no further.
    if (!Touch_Lock) tap_icon(Touch_Point);
    // Past this line Category_No is a real category, which the calls below need for indexing.
    // Waiting for Fly_Item also keeps Item_No steady during a flight.
    if (!page_shown() || Fly_Item->busy()) return;
    tap_page_arrow(Arrow_Down, Page_Down, Touch_Point);
    // Page_Up is read only now: if the other arrow has just turned the page it is NONE, so one
    // touch can't turn twice.
    tap_page_arrow(Arrow_Up, Page_Up, Touch_Point);
    tap_item(Touch_Point);
}

void Dressup_View::tap_icon(Vec2 point) {
    for (int category = 1; category <= CATEGORY_COUNT; ++category)
        if (Cat_Icon[category]->contains(point)) return open_category(category);
}

void Dressup_View::open_category(int category) {
    Touch_Lock = true;
    Category_No = category;
    ++openings_;
    OutAll();
    Page_Down = 1;
    Page_Up = NONE;
    Arrow_Up->visible = false;
    Arrow_Down->visible = Item_Panel->visible = true;

    for (int each = 1; each <= CATEGORY_COUNT; ++each)
        Cat_Icon[each]->set_image(format(RACKS[each].icon, each == category ? 2 : 1));
    Cat_Icon[category]->run(squash());
    Cat_Icon[category]->run(together(turn_to(0.5f, 720), sound("starTouch.mp3")));
    // The pictures are laid out at 0.2 s, lay_out shows the first page 0.2 s after that, and the
    // icons take taps again at 0.7 s.
    Background->run(delay(0.2f), unless_reopened([this, category] { lay_out(category); }), delay(0.5f),
                    [this] { Touch_Lock = false; });
}

// Does nothing if a category has been opened between now and when its turn comes.
Action Dressup_View::unless_reopened(std::function<void()> step) const {
    // The count is copied now and compared when the step runs: a step made at opening 3 is dropped
    // if openings_ is 4 by then.
    return [this, opening = openings_, step = std::move(step)] {
        if (opening == openings_) step();
    };
}

void Dressup_View::OutAll() {
    for (const Items& nodes : Page_Node)
        for (Sprite* node : nodes) {
            // Stops a show that lay_out left waiting, which could bring back a picture of the
            // category just left.
            node->stop_actions();
            node->visible = false;
            node->position = PARKED;
        }
}

// All pages lie on the panel together, and turning them only shows and hides.
void Dressup_View::lay_out(int category) {
    const Rack& rack = RACKS[category];
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        Sprite* node = Page_Node[category][item];
        node->position = rack.slots ? (*rack.slots)[item] : FRAME_SLOTS[(item - 1) % rack.per_page];
        if (item <= rack.per_page) node->after(0.2f, show());
    }
}

bool Dressup_View::page_shown() const {
    return Category_No != NONE && std::ranges::any_of(Page_Node[Category_No], &Node::visible);
}

void Dressup_View::tap_page_arrow(Sprite* arrow, int page, Vec2 point) {
    if (page == NONE || !arrow->visible || !arrow->contains(point) || arrow->busy()) return;
    audio().play(CLICK);
    arrow->run(squash());
    turn_to_page(page);
}

void Dressup_View::turn_to_page(int page) {
    // With both targets at NONE, tap_page_arrow refuses either arrow until wake_arrows runs half a
    // second later.
    Page_Down = Page_Up = NONE;
    Arrow_Up->visible = page > 0;
    // Hair has three a page, so item 15 is on page 14 / 3 = 4, and there this arrow is hidden.
    Arrow_Down->visible = page < page_of(Category_No, ITEM_COUNT);
    for (int item = 1; item <= ITEM_COUNT; ++item)
        Page_Node[Category_No][item]->visible = page_of(Category_No, item) == page;
    // From page 2 the targets become 3 and 1, while a hidden arrow keeps NONE. The guard matters
    // because open_category sets targets of its own, which a late step would overwrite.
    const Action wake_arrows = unless_reopened([this, page] {
        if (Arrow_Down->visible) Page_Down = page + 1;
        if (Arrow_Up->visible) Page_Up = page - 1;
    });
    Background->after(0.5f, wake_arrows);
}

// Dressing her

// Where two pictures of a page overlap, the earlier item takes the tap.
void Dressup_View::tap_item(Vec2 point) {
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        const Sprite* node = Page_Node[Category_No][item];
        if (!node->visible || !node->contains(point)) continue;
        Item_No = item;
        // Leaves before Cat_Done is set, so a tap on a locked item doesn't count towards the
        // round.
        if (Lock_Badge[Category_No][item]->visible) return Video_Popup->open();
        Cat_Done[Category_No] = true;
        fly_to_doll(Category_No);
        return finale_after_full_round();
    }
}

void Dressup_View::fly_to_doll(int category) {
    audio().play("button_touch123.mp3");
    Fly_Item->set_image(format(GARMENTS[category].image, Item_No));
    // Another category may be opened during the flight, so the steps carry the one that was
    // tapped. They release the icons only if it is still open, since a newer opening times its own
    // release.
    const Action unlock_icons = [this, category] {
        if (category == Category_No) Touch_Lock = false;
    };
    // The start is read now, before OutAll can park the picture. The closing delay keeps Fly_Item
    // busy, so items and arrows rest for half a second after the landing.
    Fly_Item->run(
        flight(Page_Node[category][Item_No]->position, GARMENTS[category].target), [this, category] { wear(category); },
        place(PARKED), scale_to(0, 0.3f), delay(0.5f), unlock_icons);
}

// A new bottom leaves a dress on: it is there for when a top takes the dress off.
void Dressup_View::wear(int category) {
    const auto soon = [this](int garment, Action change) { Worn[garment]->after(0.1f, std::move(change)); };
    Worn[category]->set_image(Fly_Item->image());
    soon(category, show());
    if (category == FULL_DRESS) {
        soon(TOP, hide());
        soon(BOTTOM, hide());
    } else if (category == TOP) {
        // A dress only hides the bottom, so this brings back the one that was chosen last.
        soon(BOTTOM, show());
        soon(FULL_DRESS, hide());
    }
    ToolEnd(Worn[category]->position);
}

// Every full round of the categories earns a finale, and a new round begins.
void Dressup_View::finale_after_full_round() {
    if (!std::ranges::all_of(Cat_Done, std::identity{})) return;
    // Cleared now and not with the finale a second later, so a tap in between counts for the new
    // round.
    Cat_Done = {};
    Background->after(1, [this] { ViewCompleteParticle(0); });
}

}  // namespace salon
