#include "shell/coin_panal.h"

#include "shell/screens/activity_popup.h"
#include "shell/screens/between_levels.h"
#include "shell/screens/exit_popup.h"

#include <cstdlib>

namespace salon {
namespace {

constexpr float PRESS_SECONDS = 0.4f;

Action pulse_once() {
    return sequence(scale_to(PRESS_SECONDS / 2, 1.1f, Ease::BackOut), scale_to(PRESS_SECONDS / 2, 1, Ease::BackOut));
}

}  // namespace

coin_panal::coin_panal() {
    Next_Btn->run(pulse(1.1f, 1));
    Ad_Icon->run(pulse(1.1f, 1));
    touches = Touches::Shared;
}

std::unique_ptr<Scene> coin_panal::createScene() {
    auto scene = std::make_unique<Scene>("coin_panal");
    scene->add<coin_panal>(0);
    return scene;
}

void coin_panal::touch_began(const Touch& touch) {
    if (Press_Guard->busy()) return;
    // Each button's scene comes when its press has played; its pictures are decoded meanwhile.
    if (accepts_tap(Level_Btn, touch.point)) {
        director().foresee(Exit_PopUp_Ad_View::NAME);
        press(Level_Btn, [] { Replace_Level(); });
    } else if (NewGame_Btn->contains(touch.point) && !NewGame_Btn->busy()) {
        Tap_Sound();
        director().foresee(PlayArea_NewScreen::NAME);
        press(NewGame_Btn, [] { director().push_scene(PlayArea_NewScreen::createScene()); });
    } else if (accepts_tap(Back_Btn, touch.point)) {
        press(Back_Btn, [] { Replace_Back(); });
    } else if (accepts_tap(Next_Btn, touch.point)) {
        director().foresee(LoadingScreen_Complete::NAME);
        press(Next_Btn, [this] { Replace_Next(); });
    } else if (accepts_tap(MoreGame_Btn, touch.point)) {
        Quillomar::showMoreApps();
    }
}

// The screen changes as the pulse ends. Until then no other button takes a tap: it would act on its own
// once the screen that this one opens had closed.
void coin_panal::press(Sprite* button, Action then) {
    button->run(pulse_once());
    Press_Guard->after(PRESS_SECONDS, std::move(then));
}

bool coin_panal::accepts_tap(const Sprite* button, Vec2 point) {
    if (!button->contains(point) || !pass_gate(Tap_Guard, 1)) return false;
    Tap_Sound();
    return true;
}

void coin_panal::key_released(Key key) {
    if (key == Key::Back && pass_gate(Tap_Guard, 2)) Replace_Level();
}

void coin_panal::Replace_Level() {
    if (open_check != 0) return;
    audio().pause_all();
    director().push_scene(Exit_PopUp_Ad_View::scene());
}

void coin_panal::Replace_Next() {
    Next_Btn->opacity = USED;
    LEVEL_NO = LEVEL_NO == LEVEL_COUNT ? 1 : LEVEL_NO + 1;
    // A tool may still be humming, and what would have stopped it goes with the scene.
    audio().stop_loops_except(soundbg);
    director().replace_scene(LoadingScreen_Complete::createScene());
}

void coin_panal::Exit_Next_Btn() {
    Next_Btn->stop_actions();
    Next_Btn->scale = 0;
    Next_Btn->position = PARKED;
}

void coin_panal::OpacityManage(float range, float stride, float targets, Node* node, bool up) {
    node->opacity += up ? 1 : -1;
    Progress_Bar->advance(100 / (range / stride) / targets);
}

int myrandom1(int n) { return n == 0 ? std::rand() : n == -1 ? 0 : std::rand() % n; }

}  // namespace salon
