#pragma once

#include "hosts/scripted/player.h"

namespace salon {

// One line of JSON: how the game stands, and the events that the player holds. `error` may be empty.
std::string reply(const Player& player, bool with_nodes, const std::string& error);

}  // namespace salon
