/*
 * Stops a tool mid-drag in seven scenes and checks that the game ends up as if the finger had
 * simply been lifted. One play runs the level's route until a tool has been dragged long enough,
 * interrupts it, and turns the scene into a list of strings. The tests compare the lists of
 * separate plays, then carry on with the last play to prove that its level can still be finished.
 */
#include "activities/kit/spa.h"
#include "activities/level_test.h"

namespace salon {
namespace {

// Every scene in which a tool can be held.
struct Holding {
    int level;
    const char* scene;

    friend void PrintTo(const Holding& holding, std::ostream* out) { *out << holding.scene; }
};

constexpr Holding TOOLS_HELD[] = {{1, "FaceSpa_View"},  {2, "Backspaview"},   {3, "LegSpa_View"}, {3, "LegSpa_Feet"},
                                  {4, "Pedicure_View"}, {5, "Manicure_View"}, {9, "Hair_Spa"}};

// What the finger does, a third of a second into holding that scene's first tool.
enum class Then : std::uint8_t { Holds, Lifts, IsCancelled, LiftsThenCloseAPopup, IsCoveredByAPopup };

constexpr Vec2 LEVEL_BUTTON{70, 965}, NO{514, 316}, ELSEWHERE{700, 700};

// The reference cast throws if the scene in front is not a Spa, so a popup must have closed before
// this is called.
const Spa& spa() { return dynamic_cast<const Spa&>(*director().scene()); }

// The lock and every sprite, but for those that are still on their way when `settled`.
Recorder::Names look(const Player& player, bool settled) {
    Recorder::Names seen{format("lock %d", spa().Touch_Lock)};
    for (const Sprite* sprite : player.sprites()) {
        // After a popup the two plays may be at different points of an ongoing animation, so busy
        // sprites would differ for no reason that matters here.
        if (settled && sprite->busy()) continue;
        const Vec2 at = on_canvas(sprite);
        seen.push_back(format("%s at %.1f %.1f, %d %d %d", std::string(sprite->image_name()).c_str(), at.x, at.y,
                              sprite->visible, sprite->opacity, sprite->action_count()));
    }
    return seen;
}

class Interrupted : public testing::TestWithParam<Holding> {
protected:
    // Plays to the moment and does that; then a second finger strokes elsewhere. Answers what is seen then.
    Recorder::Names play(Then then) {
        // Each call starts a new game, so nothing from an earlier play leaks into the comparison.
        player_.emplace();
        finger_.emplace(*player_);
        player_->open(GetParam().level);
        int frames_dragged = 0;
        EXPECT_TRUE(finger_->play_until([&] {
            const bool held =
                finger_->dragging() && director().scene()->name() == GetParam().scene && spa().Touch_Lock == 1;
            // The frames must be consecutive: one frame without the drag, the scene or the lock
            // starts the count again at zero.
            frames_dragged = held ? frames_dragged + 1 : 0;
            return frames_dragged >= 20;
        }));
        Player& player = *player_;
        switch (then) {
            case Then::Holds: player.frame(); break;
            case Then::Lifts:
            case Then::LiftsThenCloseAPopup: finger_->lift(); break;
            case Then::IsCancelled: finger_->cancel(); break;
            case Then::IsCoveredByAPopup: player.frame(); break;
        }
        // Relies on the order of the enumerators: the two popup cases must stay last.
        if (then >= Then::LiftsThenCloseAPopup) {
            // Finger 1 presses the button, so in the covered case the first finger is still down
            // when the popup opens.
            player.down(LEVEL_BUTTON, 1);
            player.wait(0.5);
            EXPECT_EQ(director().scene()->name(), "Exit_PopUp_Ad_View");
            player.up(LEVEL_BUTTON, 1);
            player.tap(NO);
            player.wait(3);
            return look(player, true);
        }
        player.wait(1);
        // The second finger begins at 700, 700 and moves to x 730 and 760. A tool still in a hand
        // could give itself away by reacting.
        for (const Vec2 by : {Vec2{}, Vec2{30, 0}, Vec2{60, 0}})
            player.touch(by == Vec2{} ? Phase::Began : Phase::Moved, ELSEWHERE + by, 1);
        return look(player, false);
    }

    // Carries on with the game of the latest play, so the interrupted case has to be played last.
    void expect_to_finish() {
        EXPECT_TRUE(finger_->play_level());
        EXPECT_THAT(player_->loops(), ElementsAre(MUSIC));
    }

private:
    std::optional<Finger> finger_;
    std::optional<Player> player_;
};

TEST_P(Interrupted, ACancelledTouchLetsGoOfTheToolAsALiftWould) {
    const auto held = play(Then::Holds), lifted = play(Then::Lifts), cancelled = play(Then::IsCancelled);
    // Without this difference, equal lists below would prove nothing.
    EXPECT_NE(held, lifted) << "nothing was in the hand";
    EXPECT_EQ(cancelled, lifted);
    expect_to_finish();
}

TEST_P(Interrupted, APopupTakesTheToolOutOfTheHandAsALiftWould) {
    const auto lifted = play(Then::LiftsThenCloseAPopup), covered = play(Then::IsCoveredByAPopup);
    EXPECT_EQ(covered, lifted);
    expect_to_finish();
}

// Level 3 has two rows, so the scene, not the level, gives each test its unique name.
INSTANTIATE_TEST_SUITE_P(Scene, Interrupted, testing::ValuesIn(TOOLS_HELD),
                         [](const auto& row) { return std::string(row.param.scene); });

}  // namespace
}  // namespace salon
