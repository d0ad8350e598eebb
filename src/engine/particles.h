#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

// A particle file. assets/README.md explains the keys.
struct ParticleRecipe {
    struct Range {
        float middle = 0, spread = 0;
    };

    std::vector<std::shared_ptr<Image>> images;
    std::vector<Colour> colours;
    float duration = -1, burst = 0, rate = 0;
    Range life{1}, angle, speed, size{32}, rotation, spin, x, y;
    float growth = 1, gravity = 0, drag = 0, opacity = 1, fade_in = 0, fade_out = 0.3f;
    bool aligned = false;

    // After a failure the recipe emits nothing.
    bool read(const std::string& path, Assets& assets);
};

// Each particle is worked out from its number and the time when it is drawn. So an emitter holds no
// state, and costs nothing while it is hidden or after it has ended.
class Particles : public Node {
public:
    static constexpr float FOR_EVER = -1;
    float duration;  // seconds of emission

    explicit Particles(std::string_view file);

    void restart();
    // Those already emitted live their lives out.
    void stop();

private:
    void draw(Renderer& renderer, const Transform& to_canvas) override;
    void draw_one(Renderer& renderer, const Transform& to_canvas, Vec2 down, std::uint32_t number, float age) const;

    std::shared_ptr<const ParticleRecipe> recipe_;
    double started_ = 0, stopped_after_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace engine
