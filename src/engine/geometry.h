#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

// A point, a distance or a size, in canvas points with y up.
struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    float length() const { return std::sqrt(x * x + y * y); }
};

// Everything is laid out on this canvas, which is stretched to fit the frame exactly.
constexpr Vec2 CANVAS{768, 1024};
constexpr Vec2 CENTRE = CANVAS / 2;

// One factor for both axes, or one for each.
struct Scale {
    float x, y;

    constexpr Scale(float both = 1) : x(both), y(both) {}
    constexpr Scale(float across, float up) : x(across), y(up) {}
    friend constexpr bool operator==(Scale, Scale) = default;
};

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Rect {
    Vec2 low, high;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 size() const { return high - low; }
    constexpr Vec2 centre() const { return (low + high) / 2; }
    constexpr bool empty() const { return high.x <= low.x || high.y <= low.y; }

    // A box of no area holds nothing, not even its own centre...
    constexpr bool contains(Vec2 p) const { return !empty() && overlaps({p, p}); }
    // ...but against another box it counts as a point, and touching edges count.
    constexpr bool overlaps(const Rect& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
    }
    constexpr Rect cut_to(const Rect& other) const {
        return {{std::max(low.x, other.low.x), std::max(low.y, other.low.y)},
                {std::min(high.x, other.high.x), std::min(high.y, other.high.y)}};
    }
    constexpr Rect joined(const Rect& other) const {
        return {{std::min(low.x, other.low.x), std::min(low.y, other.low.y)},
                {std::max(high.x, other.high.x), std::max(high.y, other.high.y)}};
    }
    constexpr Vec2 nearest(Vec2 p) const { return {std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y)}; }
};

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Takes points from an inner space to an outer one: where the inner axes and origin lie outside.
struct Transform {
    Vec2 across{1, 0}, up{0, 1}, origin{};

    // Scales and turns (clockwise) about the inner point `pivot`, and puts that point at `at`.
    static Transform placing(Vec2 pivot, Vec2 at, Scale scale, float degrees) {
        const float cos = degrees == 0 ? 1 : std::cos(radians(degrees));
        const float sin = degrees == 0 ? 0 : std::sin(radians(degrees));
        Transform result{Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y};
        result.origin = at - result.direction(pivot);
        return result;
    }

    constexpr Vec2 direction(Vec2 v) const { return across * v.x + up * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return direction(p) + origin; }
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.across), direction(inner.up), (*this)(inner.origin)};
    }
    constexpr float area() const { return across.x * up.y - across.y * up.x; }

    // The inner point for an outer one. Under scale 0 there is none, and the answer is far from anything.
    constexpr Vec2 inverse(Vec2 p) const {
        if (area() == 0) return {1e9f, 1e9f};
        const Vec2 v = p - origin;
        return Vec2{v.x * up.y - v.y * up.x, v.y * across.x - v.x * across.y} / area();
    }

    constexpr Rect hull(const Rect& rect) const {
        Rect result{(*this)(rect.low), (*this)(rect.low)};
        for (const Vec2 corner : {rect.high, Vec2{rect.low.x, rect.high.y}, Vec2{rect.high.x, rect.low.y}})
            result = result.joined({(*this)(corner), (*this)(corner)});
        return result;
    }
};

}  // namespace engine
