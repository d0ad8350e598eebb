#include "routes/routes.h"

namespace salon {
namespace {

// Presses the picture once it is on the canvas and the screen has had time to settle.
Gesture press_picture(const Scene& scene, std::string_view image, double settling) {
    Gesture gesture = rest();
    scene.walk([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->image_name() == image && scene.clock() >= settling) gesture = press(sprite);
    });
    return gesture;
}

}  // namespace

Gesture main_menu_route(Scene& scene) { return press_picture(scene, "main_play_btn.png", 2); }

Gesture level_list_route(Scene& scene) { return press_picture(scene, "new_level_1.png", 1.5); }

// Both popups lead back to the activity.
Gesture exit_popup_route(Scene& scene) { return press_picture(scene, "new_no_button.png", 0); }

Gesture activity_popup_route(Scene& scene) { return press_picture(scene, "new_close_button.png", 0); }

}  // namespace salon
