#pragma once

#include "engine/platform.h"

namespace engine {

// Where a picture has anything to draw, in its own points. Many overlays are canvas-sized and mostly
// empty, and a software renderer pays for every pixel that it is shown.
struct Coverage {
    Rect bounds{};
    std::vector<Rect> solid{};    // opaque, so they need no blending
    std::vector<Rect> blended{};  // the rest, but for what is empty

    static Coverage of(const Pixels& pixels);
};

}  // namespace engine
