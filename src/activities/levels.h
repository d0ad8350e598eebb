#pragma once

#include "shell/dispatch.h"

#include <span>

namespace salon {

DispatchTable all_levels();

// A scene by the name it has while it runs, and what makes one as it first comes.
struct SceneKind {
    const char* name;
    std::unique_ptr<Scene> (*make)();
};

// Every scene that a level, a screen's button or another scene opens: the levels' first scenes in
// their order, which the dispatch table takes, then the rest. salon-first-frames builds each of them,
// and the routes that play the game are found by their names. Neither the first loading screen, which
// nothing opens, nor the old level grid is among them.
std::span<const SceneKind> every_scene();

}  // namespace salon
