/*
 * Turns the gesture that the running scene asks for into touch events. step() fetches a gesture
 * and make() carries it out according to down_at_, which is empty while the finger is up; lift()
 * and cancel() empty it before they report the end, so a second call does nothing.
 */
#include "routes/route.h"

#include "shell/screens/between_levels.h"

namespace salon {

void Finger::step() {
    static const char* const shots = std::getenv("SALON_SHOTS");
    make(next_gesture());
    if (shots && ++steps_ % 90 == 0) player_.shot(format("%s/%06.1f.png", shots, director().time()));
}

void Finger::make(const Gesture& gesture) {
    constexpr float POINTS_A_FRAME = 30;
    using Kind = Gesture::Kind;
    if (gesture.kind == Kind::Hold || (gesture.kind == Kind::Rest && !down_at_)) return player_.frame();
    if (!down_at_) {
        down_on_ = director().scene();
        return player_.down(came_down_at_ = down_at_.emplace(gesture.at));
    }
    // The touch that closed a popup means nothing to the scene under it.
    if (gesture.kind != Kind::Drag || down_on_ != director().scene()) return lift();

    // The target changes sides at each arrival, so a drag goes on rubbing. A way of 100 points
    // takes moves of 30, 30, 30 and 10. Only a way longer than 30 is divided by its length, so
    // that is never zero.
    const Vec2 way = gesture.at + gesture.sway * swing_ - *down_at_;
    const bool arriving = way.length() <= POINTS_A_FRAME;
    if (arriving) swing_ = -swing_;
    player_.move(*down_at_ += arriving ? way : way * (POINTS_A_FRAME / way.length()));
}

void Finger::lift() {
    if (const auto at = std::exchange(down_at_, std::nullopt)) player_.up(*at);
}

void Finger::cancel() {
    if (const auto at = std::exchange(down_at_, std::nullopt)) player_.cancel(*at);
}

void Finger::jump(Vec2 to) {
    if (down_at_) player_.move(down_at_.emplace(to));
}

bool Finger::play_until(const std::function<bool()>& done, double limit) {
    // The default 900 seconds make 54000 frames at most.
    for (auto frames = std::lround(limit * 60); frames > 0 && !done(); --frames) step();
    return done();
}

bool Finger::play_level() {
    return play_until([] { return director().scene() && director().scene()->name() == LoadingScreen_Complete::NAME; });
}

}  // namespace salon
