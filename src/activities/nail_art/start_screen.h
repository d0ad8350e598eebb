#pragma once

#include "activities/nail_art/studio.h"

namespace salon {

// Level 7 opens here: design a whole hand, or match a style.
class NailArt_Sublevel_1 : public Scene {
public:
    static constexpr const char* NAME = "NailArt_Sublevel_1";
    static std::unique_ptr<Scene> createScene() { return std::make_unique<NailArt_Sublevel_1>(); }
    NailArt_Sublevel_1();

    Sprite* Background{};                // nothing can be picked while it is busy
    Numbered<Sprite*, 2> Type_Choice{};  // by `NailBranch`
    Particles* Pick_Particle{};

private:
    void touch_began(const Touch& touch) override;
    static void Change_Scene();
};

}  // namespace salon
