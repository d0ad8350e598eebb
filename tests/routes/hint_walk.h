#pragma once

// Plays a level the way a child who can't read would: whenever a hint hand is shown, she watches it once,
// puts her finger where its drawn fingertip starts, follows it, and rubs where it ends. Where no hint is
// shown, the level's route plays. The walker knows nothing of the level but what a hint shows; whether the
// step went on is asked of `stage`, which must change when the level moves on.

#include "routes/route.h"

#include <map>

namespace salon {

// Where each hint picture has its drawn fingertip: a point of the picture, from its bottom-left corner.
using Fingertips = std::map<std::string, Vec2, std::less<>>;
// Reads the table "Hint hands" of a Markdown file, as assets/README.md has it.
Fingertips read_fingertips(const std::string& markdown_file);

// One round of a hint, as the fingertip draws it on the canvas.
struct Hint {
    std::string picture;
    std::vector<Vec2> path;  // one point a frame; a single point for a tap
    Vec2 start() const { return path.front(); }
    Vec2 end() const { return path.back(); }
    bool is_tap() const { return path.size() == 1; }
    std::string describe() const;
};

class HintWalker {
public:
    HintWalker(Player& player, Finger& finger, Fingertips tips, std::function<std::string()> stage);

    // The finger goes down this far from where each fingertip starts: a hint must start well inside its tool.
    Vec2 nudge{};
    // What went wrong, one line a hint; and every hint followed.
    std::vector<std::string> failures, walked;

    // Plays until `done`, or for `limit` seconds of play.
    bool play_until(const std::function<bool()>& done, double limit = 1500);

    // The canvas point of the fingertip of the hint hand now shown, if one is.
    std::optional<std::pair<const Sprite*, Vec2>> shown_tip() const;

private:
    std::optional<Hint> watch(bool from_start);
    void walk(const Hint& hint);
    void tap(const Hint& hint);
    void glide(const Hint& hint);
    // One move a frame towards `to`, at most `pace` points at a time.
    void move_to(Vec2& at, Vec2 to, float pace);
    void fail(const Hint& hint, const std::string& what);
    bool gone_on(const std::string& before, const std::string& held) const;

    Player& player_;
    Finger& finger_;
    Fingertips tips_;
    std::function<std::string()> stage_;
    const Scene* scene_ = nullptr;
};

}  // namespace salon
