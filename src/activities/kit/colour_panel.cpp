/*
 * Deals colours onto a sliding panel one page at a time and tracks which are still locked. come
 * and turn_page both go through deal_page, which pops the colours in one by one and then shows the
 * arrow to the other page. A badge's opacity holds the lock, while its visibility only follows the
 * page on show.
 */
#include "activities/kit/colour_panel.h"

namespace salon {
namespace {

constexpr int PAGE = 5, FREE_COLOURS = 2;
constexpr Vec2 RISE{0, 500};

}  // namespace

ColourPanel::ColourPanel(Node* scene, const char* colour_image)
    : Colour_Panel(scene->add_sprite("PV_color_penal.png", Vec2{384, 100} - RISE)),
      Colour_Next(scene->add_sprite("PV_color_next.png", {728, 100}, {.visible = false})),
      Colour_Back(scene->add_sprite("PV_color_back.png", {40, 100}, {.visible = false})),
      Done_Button(scene->add_sprite("done.png", {705, 250}, {.visible = false})) {
    Done_Button->run(pulse(1.05f, 0.95f));
    // Both pages share the same five places: colours 1 and 6 sit at x = 138, colours 5 and 10 at
    // 630.
    for (int n = 1; n <= Colours.COUNT; ++n)
        Colours[n] = scene->add_sprite(format(colour_image, n), {138.f + 123.f * ((n - 1) % PAGE), 95},
                                       {.scale = 0, .visible = false});
    for (int n = 1; n <= Colours.COUNT; ++n) {
        Lock_Badges[n] =
            scene->add_sprite("vedio_ad_button.png", Colours[n]->position + Vec2{10, -50}, {.visible = false});
        // Zero opacity marks a colour as free, so deal_page never shows its badge.
        if (n <= FREE_COLOURS) Lock_Badges[n]->opacity = 0;
    }
}

float ColourPanel::come() {
    Colour_Panel->run(slide_by(RISE));
    return deal_page(false, 1.1f);
}

float ColourPanel::turn_page(Sprite* arrow) {
    arrow->visible = false;
    for (int n = 1; n <= Colours.COUNT; ++n) {
        Colours[n]->scale = 0;
        Colours[n]->visible = Lock_Badges[n]->visible = false;
    }
    return deal_page(arrow == Colour_Next, 0.1f);
}

float ColourPanel::deal_page(bool second, float wait) {
    constexpr float EACH = 0.3f;
    const int first = second ? PAGE + 1 : 1;
    // With a wait of 1.1 the colours start at 1.1, 1.4, 1.7, 2.0 and 2.3 s, the arrow shows at 2.6
    // and the answer is 2.7. Each badge waits until its colour has grown.
    for (int n = first; n < first + PAGE; ++n) {
        Colours[n]->run(delay(wait), show(), together(scale_to(EACH, 1, Ease::BackOut), sound("Entry_SFX.mp3")));
        wait += EACH;
        if (Lock_Badges[n]->opacity != 0) Lock_Badges[n]->after(wait, show());
    }
    (second ? Colour_Back : Colour_Next)->after(wait, show());
    return wait + 0.1f;
}

void ColourPanel::leave() {
    Colour_Next->visible = Colour_Back->visible = false;
    Colour_Panel->run(slide_by(-RISE));
    for (int n = 1; n <= Colours.COUNT; ++n)
        for (Sprite* part : {Colours[n], Lock_Badges[n]}) part->run(slide_by(-RISE));
}

int ColourPanel::colour_at(Vec2 point) const {
    for (int n = 1; n <= Colours.COUNT; ++n)
        if (Colours[n]->contains(point)) return n;
    return 0;
}

void ColourPanel::unlock() {
    for (Sprite* badge : Lock_Badges) {
        // Hiding alone would not last, as deal_page would show the badge again on the next turn.
        badge->opacity = 0;
        badge->visible = false;
    }
}

}  // namespace salon
