#pragma once

#include "activities/nail_art/studio.h"

namespace salon {

// The designer's two sliders: one resizes the selected sticker or diamond, the other turns it. The knobs
// only ever write to an item, and don't move to match it.
class ZoomPanel {
public:
    // The zoom's track is `USED` while the sliders are in; a knob is, while it is held.
    Sprite *const Zoom_Back, *const Zoom_Knob, *const Rotate_Back, *const Rotate_Knob;

    explicit ZoomPanel(Node* scene);

    void Enter_ZoomPanal() const;
    void Exit_ZoomPanal() const;

    // Answers whether that took hold of a knob.
    bool grab(Vec2 point) const;
    void drag(Vec2 point, Node* item) const;
    void let_go() const { Zoom_Knob->opacity = Rotate_Knob->opacity = FREE; }

private:
    void slide(Vec2 zoom_to, Vec2 rotate_to) const;
};

}  // namespace salon
