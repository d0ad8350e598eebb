/*
 * Shows a hand and puts the designer's picture on the nail that the player picks. A tap on a
 * ringed nail goes to pick_nail, which opens the designer or, once there is a picture, the choice
 * between a copy and a new design. nailpassMethode polls for the result: PhotoViewManage and path1
 * bring it over from the designer, and NailSelected tells which nail it is for. When the picture
 * is on, the poll ends, Done comes in and the other nails get their rings.
 */
#include "activities/nail_art/full_hand.h"

#include "activities/nail_art/decoration.h"
#include "activities/nail_art/designer.h"
#include "activities/nail_art/start_screen.h"
#include "shell/salon_app.h"

namespace salon {
namespace {

// The designer's picture is as large as the canvas, and this scale shrinks all of it to one nail.
// Moving the nail within the designer would therefore shift it on the finger here.
struct NailRow {
    Vec2 place;
    Scale scale;
    float rotation;
    Vec2 option_spot;
};

// clang-format off
constexpr Numbered<NailRow, 5> NAILS{{{
    // place               scale            turn  options
    {{168.768f, 651.247f}, {0.1f,  0.16f},   0,   {186.663f, 587.304f}},
    {{265.598f, 803.799f}, {0.15f, 0.183f},  3,   {284.464f, 745.077f}},
    {{316.457f, 862.693f}, {0.14f, 0.2f},   -5,   {334.287f, 809.663f}},
    {{398.432f, 828.561f}, {0.15f, 0.2f},    0,   {417.326f, 774.602f}},
    {{621.108f, 561.415f}, {0.18f, 0.24f},  14,   {639.176f, 499.071f}},
}}};
// clang-format on

constexpr Vec2 DONE_BY_THE_WRIST{650, 145}, OPTIONS_AWAY{2000, 2000};
constexpr float POLL_INTERVAL = 0.1f;

}  // namespace

N_FullhandView::N_FullhandView() : Scene(NAME) {
    Quillomar::removeQuillomARRewardListener();
    coin_panal* bar = coin_N_FullhandView_View = add<coin_panal>(10);
    bar->MoreGame_Btn->position = {540, 965};
    bar->Next_Btn->position = {650, 965};
    viewScale(this);
    log_debug("Now i am ready");

    build_hand();
    // Waits at x = 650 + 500 = 1150 until nailpassMethode has put a picture on a nail.
    Done_Btn = add_sprite("NA_Done.png", DONE_BY_THE_WRIST + Vec2{500, 0});
    Option_Frame = add_sprite("NA_free_lines.png", OPTIONS_AWAY);
    Copy_Btn = add_sprite("NA_Copy_Nail.png", OPTIONS_AWAY);
    New_Btn = add_sprite("NA_New_Nail.png", OPTIONS_AWAY);
    for (Sprite* option : {Copy_Btn, New_Btn}) option->run(pulse(0.9f, 1));
    build_decorations();
    Copy_Particle = add_waiting_burst(this, "okicon.plist");
    Return_Btn = add_sprite("back.png", {70, 855});

    touches = Touches::Swallowed;
    // If there already is a picture and NailSelected is at least 1, the first tick puts it on that
    // nail.
    schedule(&N_FullhandView::nailpassMethode, POLL_INTERVAL);
}

void N_FullhandView::build_hand() {
    add_sprite("NA_Back_background.png", CENTRE);
    add_sprite("NA_Full_Hand_1an.png", CENTRE);
    for (int n = 1; n <= NAILS.COUNT; ++n)
        Nail[n] =
            add_sprite("natural_Nailan.png", NAILS[n].place, {.scale = NAILS[n].scale, .rotation = NAILS[n].rotation});
    // A loop of its own, so that the rings lie over all the nails. Without a picture only nail 3
    // has its ring; with one, none shows until the poll rings the other nails.
    for (int n = 1; n <= NAILS.COUNT; ++n) {
        Nail_Circle[n] =
            add_sprite("morvv_circle.png", NAILS[n].place, {.visible = n == FIRST_NAIL && !PhotoViewManage});
        Nail_Circle[n]->run(forever(rotate_by(3, 360)));
    }
}

void N_FullhandView::build_decorations() {
    for (int category = 1; category <= DECOR_SPOTS.COUNT; ++category) {
        // At 0 the place is still filled, but with a hidden sprite.
        const int item = NA_Dec_Select[category];
        add_sprite(item > 0 ? decor_image(category, item) : decor_image(1, 1), DECOR_SPOTS[category],
                   {.visible = item > 0});
    }
}

// Picking a nail

void N_FullhandView::touch_began(const Touch& touch) {
    if (takes_last_tap(Done_Btn, touch.point)) {
        director().foresee(Decoration::NAME);
        Done_Btn->run(squash(), &go_to<Decoration>);
    }
    if (takes_last_tap(Return_Btn, touch.point)) {
        director().foresee(NailArt_Sublevel_1::NAME);
        Return_Btn->run(squash(), &go_to<NailArt_Sublevel_1>);
    }
    // The options of one nail may lie over the ring of the next.
    if (Options_Open && choose_option(touch.point)) return;
    if (Touch_Lock == 0) pick_nail(touch.point);
    // The tap that opened the options may already lie on one of them, and then counts for that
    // too.
    if (Options_Open) choose_option(touch.point);
}

void N_FullhandView::touch_ended(const Touch& touch) {
    log_debug(format("Vec2(POSX*%.2f,POSY*%.2f);", touch.point.x, touch.point.y));
}

void N_FullhandView::pick_nail(Vec2 point) {
    for (int n = 1; n <= NAILS.COUNT; ++n) {
        if (!Nail_Circle[n]->visible || !Nail_Circle[n]->contains(point)) continue;
        NailSelected = n;
        Nail_Circle[n]->visible = false;
        return PhotoViewManage ? open_options(n) : open_designer();
    }
}

void N_FullhandView::open_options(int nail) {
    click();
    Option_Frame->position = NAILS[nail].option_spot;
    // For nail 2 this is (284.5 - 66, 745.1 - 112) = (218.5, 633.1), only some 53 points from the
    // middle of nail 1's ring.
    Copy_Btn->position = Option_Frame->position + Vec2{-66, -112};
    New_Btn->position = Option_Frame->position + Vec2{81, -120};
    Options_Open = true;
    ring_the_other_nails();
    // For 0.4 s no other nail can be picked, while the options do take taps.
    Touch_Lock = 1;
    schedule_once(&N_FullhandView::touchmanage, 0.4f);
}

bool N_FullhandView::choose_option(Vec2 point) {
    if (Copy_Btn->contains(point)) {
        close_options();
        wear_picture();
        set_off(Copy_Particle, Nail_Circle[NailSelected]->position);
    } else if (New_Btn->contains(point)) {
        close_options();
        open_designer();
    } else {
        return false;
    }
    return true;
}

void N_FullhandView::close_options() {
    click();
    Options_Open = false;
    // Moved away and not just hidden, as choose_option goes by position.
    Option_Frame->position = Copy_Btn->position = New_Btn->position = OPTIONS_AWAY;
}

// Its picture

// The poll stands still under the designer, and so first fires when that has gone.
void N_FullhandView::open_designer() {
    // nailpassMethode ends its own schedule when it succeeds, so each new design has to start it
    // again.
    schedule(&N_FullhandView::nailpassMethode, POLL_INTERVAL);
    // For a picture that couldn't be saved. After an earlier design PhotoViewManage is still true,
    // and a poll left running would put that older picture on this nail. The ring comes back so
    // that the nail can be picked again.
    director().push_scene(FreeStyle_Nailview::createScene([this] {
        unschedule(&N_FullhandView::nailpassMethode);
        Nail_Circle[NailSelected]->visible = true;
    }));
}

void N_FullhandView::nailpassMethode() {
    // The order counts: wear_picture uses NailSelected as an index, so 0 has to be turned away
    // first. If a test fails, the next tick tries again.
    if (!PhotoViewManage || NailSelected < 1 || !wear_picture()) return;
    log_debug("Set Pic");
    foresee_designer();
    Done_Btn->position = DONE_BY_THE_WRIST;
    ring_the_other_nails();
    unschedule(&N_FullhandView::nailpassMethode);
}

bool N_FullhandView::wear_picture() {
    if (!file_exists(path1)) return false;
    Nail[NailSelected]->set_image(path1);
    return true;
}

void N_FullhandView::ring_the_other_nails() {
    for (int n = 1; n <= NAILS.COUNT; ++n) Nail_Circle[n]->visible = n != NailSelected;
}

}  // namespace salon
