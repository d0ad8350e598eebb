/*
 * Reads particle recipes from XML property lists and draws emitters that follow them. Beyond its
 * recipe and duration, an emitter keeps only its start time, stop time and seed. In each frame
 * draw works out which particle numbers can still be alive, and draw_one rebuilds each from its
 * number and age. Nothing shows until restart has been called, as the stop time starts at 0.
 */
#include "engine/particles.h"

#include "engine/engine.h"

#include <pugixml.hpp>

#include <limits>

namespace engine {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

// The same numbers for the same seed, and none of them taken from the game's own draws.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}

    std::uint32_t next() {
        std::uint32_t bits = state_ += 0x9e3779b9;
        bits = (bits ^ bits >> 16) * 0x85ebca6b;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35;
        return bits ^ bits >> 16;
    }
    // The draw runs from -1 to 1 in thousandths: for {2, 0.5} a remainder of 500 gives 2 + 0.5 *
    // -0.5 = 1.75.
    float within(ParticleRecipe::Range range) {
        return range.middle + range.spread * (static_cast<float>(next() % 2001) / 1000 - 1);
    }

private:
    std::uint32_t state_;
};

// "#ff8000" gives 255, 128 and 0, as each cast keeps only the lowest 8 bits.
Colour parse_colour(const char* text) {
    const auto rgb = std::strtoul(text + (*text == '#' ? 1 : 0), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

bool ParticleRecipe::read(const std::string& path, Assets& assets) {
    pugi::xml_document file;
    if (!file.load_file(path.c_str())) return false;
    std::map<std::string, pugi::xml_node> values;
    // In a property list a value is the element after its key. An absent key yields a null node
    // below, which pugixml treats as having no children and no text.
    for (const auto& key : file.child("plist").child("dict").children("key"))
        values[key.child_value()] = key.next_sibling();

    for (const auto& name : values["images"]) images.push_back(assets.image(name.child_value()));
    for (const auto& text : values["colors"]) colours.push_back(parse_colour(text.child_value()));
    // draw_one takes a remainder by the number of colours, so there must be at least one.
    if (colours.empty()) colours.emplace_back();
    aligned = std::string_view(values["aligned"].name()) == "true";

    const std::pair<const char*, float*> numbers[] = {
        {"duration", &duration}, {"burst", &burst},     {"rate", &rate},
        {"growth", &growth},     {"gravity", &gravity}, {"drag", &drag},
        {"opacity", &opacity},   {"fadeIn", &fade_in},  {"fadeOut", &fade_out}};
    for (const auto& [key, number] : numbers) *number = values[key].text().as_float(*number);
    const std::pair<std::string, Range*> ranges[] = {
        {"life", &life},         {"angle", &angle}, {"speed", &speed}, {"size", &size},
        {"rotation", &rotation}, {"spin", &spin},   {"x", &x},         {"y", &y}};
    // A missing middle keeps its default, but a missing spread becomes 0.
    for (const auto& [key, range] : ranges)
        *range = {values[key].text().as_float(range->middle), values[key + "Spread"].text().as_float()};
    return !images.empty();
}

Particles::Particles(std::string_view file) : recipe_(assets().particles(file)) {
    duration = recipe_->duration;
    Engine::current().platform.observer->particles_made(file);
}

void Particles::restart() {
    started_ = clock();
    stopped_after_ = NEVER;
    seed_ = Dice(static_cast<std::uint32_t>(std::lround(started_ * 1000 + position.x))).next();
}

// The minimum keeps a second stop from lengthening the emission.
void Particles::stop() { stopped_after_ = std::min(stopped_after_, clock() - started_); }

void Particles::draw(Renderer& renderer, const Transform& to_canvas) {
    const ParticleRecipe& recipe = *recipe_;
    const double now = clock() - started_, longest_life = recipe.life.middle + recipe.life.spread;
    const double emitted_until = std::min({now, stopped_after_, duration < 0 ? NEVER : duration});
    if (recipe.images.empty() || emitted_until <= 0 || now - emitted_until > longest_life) return;

    // Things fall down the screen however the tool that carries the emitter is turned.
    const Vec2 below = to_canvas.inverse(to_canvas.origin + Vec2{0, -100});
    const Vec2 down = below / below.length();
    const auto burst = static_cast<std::uint32_t>(recipe.burst);
    for (std::uint32_t n = 0; now < longest_life && n < burst; ++n)
        draw_one(renderer, to_canvas, down, n, static_cast<float>(now));
    // Particle n of the stream is born at n / rate. With rate 10, a longest life of 1.5 and now at
    // 4, numbers 25 to 39 are tried. Adding burst keeps their numbers apart from those of the
    // burst.
    const auto oldest = static_cast<std::uint32_t>(std::max(0.0, now - longest_life) * recipe.rate);
    for (std::uint32_t n = oldest; n < emitted_until * recipe.rate; ++n)
        draw_one(renderer, to_canvas, down, burst + n, static_cast<float>(now - n / double{recipe.rate}));
}

void Particles::draw_one(Renderer& renderer, const Transform& to_canvas, Vec2 down, std::uint32_t number,
                         float age) const {
    const ParticleRecipe& recipe = *recipe_;
    // A particle gets the same dice in every frame, so its draws must come in the same order each
    // time.
    Dice dice(Dice(seed_ + number).next());
    const float life = dice.within(recipe.life);
    Image& image = *recipe.images[dice.next() % recipe.images.size()];
    if (age >= life || image.size.x == 0) return;

    // The flight under gravity and drag, solved rather than stepped.
    const float angle = radians(dice.within(recipe.angle));
    const Vec2 launch = Vec2{std::cos(angle), std::sin(angle)} * dice.within(recipe.speed);
    const Vec2 pull = down * recipe.gravity;
    // Velocity changes by pull - drag * velocity. kept is the share of the launch speed that is
    // left, coasted is the integral of kept over the age, and fallen that of coasted. Without drag
    // they are 1, age and age * age / 2, chosen separately to avoid dividing by 0.
    const float kept = std::exp(-recipe.drag * age);
    const float coasted = recipe.drag > 0 ? (1 - kept) / recipe.drag : age;
    const float fallen = recipe.drag > 0 ? (age - coasted) / recipe.drag : age * age / 2;
    const Vec2 at = Vec2{dice.within(recipe.x), dice.within(recipe.y)} + launch * coasted + pull * fallen;
    const Vec2 velocity = launch * kept + pull * coasted;

    const float t = age / life;
    const float width = dice.within(recipe.size) * std::lerp(1.f, recipe.growth, t);
    float degrees = dice.within(recipe.rotation);
    // With x given first, the angle counts from straight up towards the right: up is 0, right is
    // 90.
    degrees += recipe.aligned ? std::atan2(velocity.x, velocity.y) / radians(1) : dice.within(recipe.spin) * age;
    // Fades are shares of the life: with fade_out 0.3, t 0.85 gives 0.15 / 0.3 = 0.5. A share of 0
    // turns that fade off.
    const float fade = std::min(
        {1.f, recipe.fade_in > 0 ? t / recipe.fade_in : 1, recipe.fade_out > 0 ? (1 - t) / recipe.fade_out : 1});
    Colour tint = recipe.colours[dice.next() % recipe.colours.size()];
    tint.a = static_cast<std::uint8_t>(255 * std::clamp(recipe.opacity * fade, 0.f, 1.f));
    renderer.draw(image, to_canvas * Transform::placing(image.size / 2, at, width / image.size.x, degrees), tint,
                  {{}, image.size});
}

}  // namespace engine
