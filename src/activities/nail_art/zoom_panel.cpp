/*
 * Slides two tracks with their knobs in and out, and turns the place of a held knob into an item's
 * angle or scale. `grab` marks the knob under the finger `USED`, `drag` moves the knobs so marked,
 * and `let_go` in the header frees them.
 */
#include "activities/nail_art/zoom_panel.h"

namespace salon {
namespace {

constexpr Vec2 ZOOM_IN{56.884f, 434.757f}, ZOOM_OUT = ZOOM_IN - Vec2{500, 0};
constexpr Vec2 ROTATE_IN{365.823f, 121.171f}, ROTATE_OUT = ROTATE_IN - Vec2{0, 500};
constexpr Rect ZOOM_TRACK{{58, 214}, {58, 651}}, ROTATE_TRACK{{145, 121}, {583, 121}};

}  // namespace

ZoomPanel::ZoomPanel(Node* scene)
    : Zoom_Back(scene->add_sprite("1_panel_Backan.png", ZOOM_OUT)),
      Zoom_Knob(scene->add_sprite("item_zoom_Buttonan.png", ZOOM_OUT)),
      Rotate_Back(scene->add_sprite("panel_Backan.png", ROTATE_OUT)),
      Rotate_Knob(scene->add_sprite("item_rotate_Buttonan.png", ROTATE_OUT)) {}

void ZoomPanel::Enter_ZoomPanal() const {
    // The zoom's track speaks for all four sprites, so a second call while they are in doesn't
    // replay the entrance.
    if (Zoom_Back->opacity != FREE) return;
    Zoom_Back->opacity = USED;
    slide(ZOOM_IN, ROTATE_IN);
}

void ZoomPanel::Exit_ZoomPanal() const {
    Zoom_Back->opacity = FREE;
    slide(ZOOM_OUT, ROTATE_OUT);
}

void ZoomPanel::slide(Vec2 zoom_to, Vec2 rotate_to) const {
    const auto spring = [](Sprite* track, Sprite* knob, Vec2 to) {
        track->run(together(move_to(0.5f, to, Ease::ElasticOut), sound("panel_come.mp3")));
        knob->run(move_to(0.5f, to, Ease::ElasticOut));
    };
    spring(Zoom_Back, Zoom_Knob, zoom_to);
    spring(Rotate_Back, Rotate_Knob, rotate_to);
}

bool ZoomPanel::grab(Vec2 point) const {
    bool grabbed = false;
    for (Sprite* knob : {Zoom_Knob, Rotate_Knob}) {
        if (!knob->contains(point) || knob->opacity != FREE) continue;
        click();
        knob->opacity = USED;
        grabbed = true;
    }
    return grabbed;
}

// Beyond the end of a track the knob stops, and the item stays as it last was.
void ZoomPanel::drag(Vec2 point, Node* item) const {
    if (Rotate_Knob->opacity == USED) {
        Rotate_Knob->position = ROTATE_TRACK.nearest(point);
        // x 365 means no turn and each 1.4 along the track is one unit: x 435 gives 50, and the
        // ends about -157 and 156.
        if (point.x > ROTATE_TRACK.low.x && point.x < ROTATE_TRACK.high.x) item->rotation = (point.x - 365) / 1.4f;
    }
    if (Zoom_Knob->opacity == USED) {
        Zoom_Knob->position = ZOOM_TRACK.nearest(point);
        // y 435 gives 0.6. The ends give about 0.09 and 1.10, so the scale stays above zero.
        if (point.y > ZOOM_TRACK.low.y && point.y < ZOOM_TRACK.high.y) item->scale = point.y / 435 - 0.4f;
    }
}

}  // namespace salon
