/*
 * Finds which parts of a picture need drawing by sorting it into square tiles that are empty,
 * opaque or in between. Side by side tiles of one kind form a run, and runs of equal width in
 * successive rows merge into taller rectangles. Empty tiles are left out, and a small result is
 * replaced by one blended rectangle.
 */
#include "backends/coverage.h"

namespace engine {
namespace {

constexpr int TILE = 16;
// Below this many pixels, one blended quad that batches with its neighbours is cheaper than pieces.
constexpr int SMALL = 160 * 160;

enum class Fill : std::uint8_t { Empty, Solid, Blended };

// Filtering reaches one pixel beyond a tile, so that border counts too.
Fill fill_of(const Pixels& pixels, int left, int bottom) {
    std::uint8_t any = 0, all = 255;
    for (int y = std::max(0, bottom - 1); y < std::min(pixels.height, bottom + TILE + 1); ++y) {
        // Heights count from the bottom, but rows are stored from the top.
        const Colour* row = &pixels.at(0, pixels.height - 1 - y);
        for (int x = std::max(0, left - 1); x < std::min(pixels.width, left + TILE + 1); ++x) {
            any |= row[x].a;
            all &= row[x].a;
        }
    }
    if (any == 0) return Fill::Empty;
    return all == 255 ? Fill::Solid : Fill::Blended;
}

void add_run(std::vector<Rect>& pieces, const Rect& run) {
    const auto below = std::ranges::find_if(pieces, [&](const Rect& piece) {
        return piece.high.y == run.low.y && piece.low.x == run.low.x && piece.high.x == run.high.x;
    });
    if (below == pieces.end()) pieces.push_back(run);
    else below->high.y = run.high.y;
}

}  // namespace

Coverage Coverage::of(const Pixels& pixels) {
    const auto corner = [&](int x, int y) {
        return Vec2{static_cast<float>(std::min(x, pixels.width)), static_cast<float>(std::min(y, pixels.height))};
    };
    Coverage result;
    for (int y = 0; y < pixels.height; y += TILE) {
        Fill fill = Fill::Empty;
        // Goes one step past the right edge, where an Empty tile closes the last run. At a width
        // of 40, x takes 0, 16, 32 and 48, and corner cuts that 48 back to 40.
        for (int x = 0, start = 0; x < pixels.width + TILE; x += TILE) {
            const Fill next = x < pixels.width ? fill_of(pixels, x, y) : Fill::Empty;
            if (next == fill) continue;
            if (fill != Fill::Empty) {
                const Rect run{corner(start, y), corner(x, y + TILE)};
                add_run(fill == Fill::Solid ? result.solid : result.blended, run);
                result.bounds = result.bounds.empty() ? run : result.bounds.joined(run);
            }
            fill = next;
            start = x;
        }
    }
    if (result.bounds.size().x * result.bounds.size().y < SMALL) return {result.bounds, {}, {result.bounds}};
    return result;
}

}  // namespace engine
