/*
 * Turns the state of the running game into a single JSON object for whoever drives it. The reply
 * combines the director's time, scene and depth with the player's loops and events, and adds the
 * sprites on request. Events and sprites go through the same list builder, which picks the
 * matching overload for each item. Keys come out in insertion order, so the order of the
 * statements here is the order in the output.
 */
#include "replies.h"

#include <nlohmann/json.hpp>

namespace salon {
namespace {

using Json = nlohmann::ordered_json;

// Without the noise of float arithmetic, and without a negative zero.
double points(double value) { return std::round(value * 1e3) / 1e3 + 0.0; }
// Keeps six decimals: 0.1 + 0.2 comes out as 0.3, not 0.30000000000000004.
double seconds(double value) { return std::round(value * 1e6) / 1e6; }

template <class... Kinds>
Json either(const std::variant<Kinds...>& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

Json describe(const Event& event) {
    Json json{{"time", seconds(event.time)}};
    switch (event.kind) {
        case Event::Kind::Sound: json.update({{"sound", event.name}, {"loop", either(event.value)}}); break;
        // The empty array is set up front so that a call without arguments still shows "args" as
        // [].
        case Event::Kind::HostCall: json.update({{"host", event.name}, {"args", Json::array()}}); break;
        case Event::Kind::Stored: json.update({{"store", event.name}, {"value", either(event.value)}}); break;
        case Event::Kind::Particles: json["particle"] = event.name; break;
        case Event::Kind::Missing: json["missing"] = event.name; break;
    }
    for (const Host::Argument& argument : event.arguments) json["args"].push_back(either(argument));
    return json;
}

Json describe(const Sprite* sprite) {
    const Vec2 at = on_canvas(sprite);
    // The box is written as low corner, then width and height, not as two corners.
    const Rect box = sprite->to_canvas().hull({{}, sprite->size});
    Json json{{"image", sprite->image_name()},
              {"x", points(at.x)},
              {"y", points(at.y)},
              {"box", {points(box.low.x), points(box.low.y), points(box.size().x), points(box.size().y)}},
              {"visible", sprite->shown_with_ancestors()},
              {"opacity", sprite->opacity},
              {"rotation", points(sprite->rotation)},
              {"actions", sprite->action_count()}};
    if (const auto* label = dynamic_cast<const Label*>(sprite)) json["text"] = label->text();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(sprite)) json["percent"] = bar->percent();
    return json;
}

template <class Item>
Json describe_all(const std::vector<Item>& items) {
    // A default Json would print as null when there are no items; this prints [].
    Json list = Json::array();
    for (const Item& item : items) list.push_back(describe(item));
    return list;
}

}  // namespace

std::string reply(const Player& player, bool with_nodes, const std::string& error) {
    const Scene* scene = director().scene();
    Json json{{"time", seconds(director().time())},
              {"scene", scene ? Json(scene->name()) : Json()},
              {"depth", director().depth()},
              {"loops", player.loops()},
              {"events", describe_all(player.events)}};
    if (with_nodes) json["nodes"] = describe_all(player.sprites());
    if (!error.empty()) json["error"] = error;
    // Indent -1 keeps everything on one line, and the replace handler swaps invalid UTF-8 for
    // U+FFFD where the default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace salon
