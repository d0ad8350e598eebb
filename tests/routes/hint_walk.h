#pragma once

// Plays a level the way a child who can't read would: whenever a hint hand is shown, she watches it once,
// puts her finger where its drawn fingertip starts and follows it. Where it ends she lets go, unless the
// tool works there by rubbing: then she rubs there. Where no hint is shown, the level's route plays. The
// walker knows nothing of the level but what a hint shows; whether the step went on is asked of `stage`,
// which must change when the level moves on.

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

    // The finger goes down this far from where each fingertip starts, and follows the hint this far from
    // it, so that it also lets go or rubs this far from where the hint ends: a hint must start well
    // inside its tool, and end well inside the place where the tool works.
    Vec2 nudge{};
    // A move counts if it changes what a node shows (its opacity, tag or visibility, or a bar) or this.
    // A level gives here the counts that it keeps where no node shows them.
    std::function<std::string()> counts;
    // What went wrong, one line a hint; and every hint followed.
    std::vector<std::string> failures, walked;

    // Plays until `done`, or for `limit` seconds of play.
    bool play_until(const std::function<bool()>& done, double limit = 1500);

    // The canvas point of the fingertip of the hint hand now shown, if one is.
    std::optional<std::pair<const Sprite*, Vec2>> shown_tip() const;

private:
    // What a move may change; the nodes that run an action are left out, since they change by themselves.
    struct Shown {
        std::uint8_t opacity = 0;
        bool visible = false;
        int tag = 0;
        float percent = 0;
        bool operator==(const Shown&) const = default;
    };
    struct Look {
        std::vector<Shown> nodes;
        std::string counts;
        bool operator==(const Look&) const = default;
    };
    // A tool that went home by itself after its step, and must be taken again.
    struct Return {
        Hint hint;
        std::string tool;               // its picture
        std::optional<double> home_at;  // when the route first wanted to take it again
    };

    std::optional<Hint> watch(bool from_start);
    void walk(const Hint& hint);
    void tap(const Hint& hint);
    void glide(const Hint& hint);
    void rub(const Hint& hint, Vec2& at, const std::string& before, const std::string& held);
    // One move a frame towards `to`, at most `pace` points at a time. Answers whether the move counted.
    bool move_to(Vec2& at, Vec2 to, float pace);
    void fail(const Hint& hint, const std::string& what);
    bool gone_on(const std::string& before, const std::string& held) const;
    Look look() const;
    // The picture of the topmost thing shown at that canvas point, but for a hint hand.
    std::string picture_at(Vec2 at) const;
    // Whether the hint for a tool that went home is overdue, which fails it.
    bool hint_overdue();

    Player& player_;
    Finger& finger_;
    Fingertips tips_;
    std::function<std::string()> stage_;
    const Scene* scene_ = nullptr;
    std::optional<Return> returning_;
};

}  // namespace salon
