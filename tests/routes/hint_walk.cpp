#include "routes/hint_walk.h"

#include <fstream>
#include <sstream>

namespace salon {
namespace {

constexpr float PACE = 30;         // points a frame, as a quick finger goes
constexpr float NEAR_END = 40;     // where rubbing still counts as where the hint ends
constexpr float JUMP = 45;         // farther in one frame is a hint that starts its round again
constexpr int WATCH_FRAMES = 180;  // longer than one round of any hint, and its wait
constexpr int TAP_FRAMES = 90;     // for a tap, or a let-go, to take effect
constexpr int RUB_FRAMES = 25 * 60;
constexpr int QUIET_FRAMES = 8 * 60;  // without a hint, after which the route plays on
constexpr double HINT_BACK = 1;       // seconds for a hint to show again when its tool is home

float extent(const std::vector<Vec2>& path) {
    float far = 0;
    for (Vec2 point : path) far = std::max(far, (point - path.front()).length());
    return far;
}

float length(const std::vector<Vec2>& path) {
    float sum = 0;
    for (std::size_t n = 1; n < path.size(); ++n) sum += (path[n] - path[n - 1]).length();
    return sum;
}

std::string point(Vec2 at) { return format("(%.0f, %.0f)", at.x, at.y); }

}  // namespace

Fingertips read_fingertips(const std::string& markdown_file) {
    std::ifstream in(markdown_file);
    Fingertips tips;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## ")) inside = line == "## Hint hands";
        const auto open = line.find("| `"), close = line.find("` |");
        if (!inside || open != 0 || close == std::string::npos) continue;
        Vec2 tip;
        std::istringstream cell(line.substr(close + 3));
        if (cell >> tip.x >> tip.y) tips[line.substr(3, close - 3)] = tip;
    }
    return tips;
}

std::string Hint::describe() const {
    return is_tap()
               ? format("%s: a tap at %s", picture.c_str(), point(start()).c_str())
               : format("%s: a glide from %s to %s", picture.c_str(), point(start()).c_str(), point(end()).c_str());
}

HintWalker::HintWalker(Player& player, Finger& finger, Fingertips tips, std::function<std::string()> stage)
    : player_(player), finger_(finger), tips_(std::move(tips)), stage_(std::move(stage)) {}

std::optional<std::pair<const Sprite*, Vec2>> HintWalker::shown_tip() const {
    std::optional<std::pair<const Sprite*, Vec2>> shown;
    for (const Sprite* sprite : player_.sprites()) {
        const auto tip = tips_.find(sprite->image_name());
        if (tip == tips_.end() || !sprite->shown_with_ancestors() || sprite->opacity == 0) continue;
        if (sprite->scale.x <= 0 || sprite->scale.y <= 0) continue;
        const Vec2 at = sprite->to_canvas()(tip->second);
        if (Rect{{}, CANVAS}.contains(at)) shown.emplace(sprite, at);
    }
    return shown;
}

// Follows the fingertip for one round. A hint that was already on its way is watched from its next round.
std::optional<Hint> HintWalker::watch(bool from_start) {
    auto shown = shown_tip();
    if (!shown) return std::nullopt;
    const Sprite* hand = shown->first;
    Hint hint{std::string(hand->image_name()), {shown->second}};
    for (int frame = 0; frame < WATCH_FRAMES; ++frame) {
        player_.frame();
        shown = shown_tip();
        if (!shown || shown->first != hand) break;
        if ((shown->second - hint.end()).length() > JUMP) {
            if (from_start) break;
            from_start = true;
            hint.path.clear();
        }
        hint.path.push_back(shown->second);
    }
    if (extent(hint.path) < JUMP / 2) {
        Vec2 sum{};
        for (Vec2 at : hint.path) sum += at;
        hint.path = {sum / static_cast<float>(hint.path.size())};
    }
    return hint;
}

bool HintWalker::gone_on(const std::string& before, const std::string& held) const {
    if (director().scene() != scene_) return true;
    const std::string now = stage_();
    return now != before && now != held;
}

void HintWalker::fail(const Hint& hint, const std::string& what) {
    failures.push_back(format("%s, at %.1f s: %s (stage %s)", hint.describe().c_str(), director().time(), what.c_str(),
                              stage_().c_str()));
}

bool HintWalker::move_to(Vec2& at, Vec2 to, float pace) {
    const Look was = look();
    const Vec2 way = to - at;
    at = way.length() <= pace ? to : at + way * (pace / way.length());
    player_.move(at);
    return look() != was;
}

HintWalker::Look HintWalker::look() const {
    Look seen{{}, counts ? counts() : std::string()};
    for (const Sprite* sprite : player_.sprites()) {
        if (sprite->busy()) {
            seen.nodes.emplace_back();
            continue;
        }
        const auto* bar = dynamic_cast<const ProgressBar*>(sprite);
        seen.nodes.push_back({sprite->opacity, sprite->visible, sprite->tag, bar ? bar->percent() : 0});
    }
    return seen;
}

std::string HintWalker::picture_at(Vec2 at) const {
    std::string picture;
    for (const Sprite* sprite : player_.sprites())
        if (sprite->shown_with_ancestors() && sprite->opacity > 0 && !tips_.contains(sprite->image_name()) &&
            sprite->to_canvas().hull({{}, sprite->size}).contains(at))
            picture = sprite->image_name();
    return picture;
}

void HintWalker::tap(const Hint& hint) {
    const std::string before = stage_();
    player_.tap(hint.start() + nudge);
    for (int frame = 0; frame < TAP_FRAMES; ++frame) {
        const auto shown = shown_tip();
        if (gone_on(before, before) || !shown || (shown->second - hint.start()).length() > JUMP) return;
        player_.frame();
    }
    fail(hint, format("a tap at %s did nothing", point(hint.start() + nudge).c_str()));
}

// Where the hint ends, a move that counts shows a tool that rubs; for any other, the finger lets go there.
void HintWalker::glide(const Hint& hint) {
    const std::string before = stage_();
    Vec2 at = hint.start() + nudge;
    const std::string tool = picture_at(at);
    player_.down(at);
    const std::string held = stage_();
    if (held == before) {
        fail(hint, format("a finger put down at %s took nothing", point(at).c_str()));
        return player_.up(at);
    }

    // Once it has done its step, its tool may go home by itself, and must then show its hint again.
    const auto went_on = [&] { returning_ = Return{hint, tool, {}}; };
    bool counted = false;
    for (Vec2 next : hint.path) {
        while (at != next + nudge) {
            counted = move_to(at, next + nudge, PACE);
            if (!gone_on(before, held)) continue;
            if ((at - hint.end()).length() > std::max(NEAR_END, length(hint.path) / 3))
                fail(hint, format("it did its work on the way, at %s", point(at).c_str()));
            player_.up(at);
            return went_on();
        }
    }
    if (counted) rub(hint, at, before, held);
    player_.up(at);
    for (int frame = 0; frame < TAP_FRAMES && !gone_on(before, held); ++frame) player_.frame();
    if (gone_on(before, held)) went_on();
    else if (!counted) fail(hint, format("let go at %s, it did nothing", point(at).c_str()));
}

// Every move within NEAR_END of the end must count, as one over the tool's target does.
void HintWalker::rub(const Hint& hint, Vec2& at, const std::string& before, const std::string& held) {
    const Vec2 sway[] = {{30, 0}, {-30, 0}, {20, 15}, {-20, -15}};
    int moves = 0, missed = 0;
    while (moves < RUB_FRAMES && !gone_on(before, held)) {
        const bool counted = move_to(at, hint.end() + nudge + sway[moves / 2 % 4], PACE);
        ++moves;
        missed += counted || gone_on(before, held) ? 0 : 1;
    }
    if (!gone_on(before, held)) fail(hint, "rubbing where it ends did nothing");
    else if (missed > 2 + moves / 20)
        fail(hint, format("rubbing where it ends, %d of %d moves did not count", missed, moves));
}

bool HintWalker::hint_overdue() {
    if (!returning_) return false;
    const Gesture wanted = next_gesture();
    if (wanted.kind != Gesture::Kind::Press) return false;
    if (picture_at(wanted.at) != returning_->tool) {
        returning_.reset();
        return false;
    }
    if (!returning_->home_at) returning_->home_at = director().time();
    if (director().time() - *returning_->home_at <= HINT_BACK) return false;
    fail(returning_->hint, "its tool went home with work left, and no hint came back for it within 1 s");
    returning_.reset();
    return true;
}

void HintWalker::walk(const Hint& hint) {
    finger_.lift();
    scene_ = director().scene();
    walked.push_back(format("%.1f s, %s", director().time(), hint.describe().c_str()));
    if (hint.is_tap()) tap(hint);
    else glide(hint);
}

// The route waits a while at each new stage, so that every hint that the level shows is walked.
bool HintWalker::play_until(const std::function<bool()>& done, double limit) {
    const double end = director().time() + limit;
    int quiet = 0;
    std::string last_stage;
    std::optional<std::string> failed_at;  // the stage of a hint that failed, which the route then plays
    while (!done() && director().time() < end) {
        if (failed_at && *failed_at == stage_() && director().scene() == scene_) {
            finger_.step();
            continue;
        }
        const std::string stage = stage_();
        if (stage != last_stage || director().scene() != scene_) quiet = 0;
        last_stage = stage;
        scene_ = director().scene();
        if (failed_at) quiet = QUIET_FRAMES;
        failed_at.reset();
        if (const auto hint = watch(quiet > 0)) {
            returning_.reset();
            const auto failed = failures.size();
            walk(*hint);
            if (failures.size() > failed) failed_at = stage_();
            quiet = 0;
        } else if (hint_overdue() || quiet >= QUIET_FRAMES) {
            quiet = QUIET_FRAMES;
            finger_.step();
        } else {
            ++quiet;
            player_.frame();
        }
    }
    return done();
}

}  // namespace salon
