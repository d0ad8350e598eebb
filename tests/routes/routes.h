#pragma once

#include "routes/route.h"
#include "shell/coin_panal.h"

namespace salon {

// The route of the scene of that name, or null for a scene that plays itself.
using Route = Gesture (*)(Scene&);
Route route_of(std::string_view scene);

// Each is given its own scene.
Gesture main_menu_route(Scene& scene);
Gesture level_list_route(Scene& scene);
Gesture exit_popup_route(Scene& scene);
Gesture activity_popup_route(Scene& scene);
Gesture face_spa_route(Scene& scene);
Gesture back_spa_route(Scene& scene);
Gesture pedicure_route(Scene& scene);
Gesture manicure_route(Scene& scene);
Gesture hair_spa_route(Scene& scene);
Gesture leg_spa_route(Scene& scene);
Gesture feet_spa_route(Scene& scene);
Gesture makeup_route(Scene& scene);
Gesture dressup_route(Scene& scene);
Gesture nail_start_route(Scene& scene);
Gesture full_hand_route(Scene& scene);
Gesture nail_designer_route(Scene& scene);
Gesture style_chooser_route(Scene& scene);
Gesture match_style_route(Scene& scene);
Gesture decoration_route(Scene& scene);

// The way through the nail-art studio: the style to match, from 1 to 15, or 0 to design the full hand.
inline int nail_style_wanted = 0;

// Presses Next if the bar offers it.
inline Gesture press_next(const coin_panal* bar) {
    return Rect{{}, CANVAS}.contains(bar->Next_Btn->position) ? press(bar->Next_Btn) : rest();
}

// The first of those nodes that passes the test, or else the last.
template <class Nodes, class Test>
const Node* first_of(const Nodes& nodes, Test test) {
    const auto found = std::ranges::find_if(nodes, test);
    return found == nodes.end() ? nodes.back() : *found;
}

}  // namespace salon
