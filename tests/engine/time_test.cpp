/*
 * Steps scenes at 60 frames a second and checks in which frame actions, timers and scene changes
 * take effect. Within a step, posted calls come first, then actions, then timers, and a change of
 * scene comes at the end. The tests count frames, so many look both just before something is due
 * and on the frame itself.
 */
#include "engine/stage.h"

namespace engine {
namespace {

using Actions = Stage;

TEST_F(Actions, NothingHappensInTheCallThatStartsThem) {
    // The nested action starts during frame 1, so it too waits for the next frame.
    scene->run(hide(), [&] { scene->run(note("nested")); });
    EXPECT_TRUE(scene->visible);
    EXPECT_TRUE(scene->busy());
    frames(1);
    EXPECT_FALSE(scene->visible);
    EXPECT_THAT(trace, IsEmpty());
    frames(1);
    EXPECT_THAT(trace, ElementsAre("nested"));
    EXPECT_FALSE(scene->busy());
}

TEST_F(Actions, LeftOverTimeIsCarried) {
    // `together` lasts as long as its longest part, so a round takes 0.125 + 0.125 s and eight
    // take 2 s, or 120 frames. A delay of 0.125 s is 7.5 frames: rounded up to 8 each time, the
    // end would slip to frame 128.
    scene->run(repeat(8, together(delay(0.11f), delay(0.125f)), delay(0.125f)), note("steps"));
    scene->add<Node>(0)->after(2, note("whole"));
    frames(119);
    EXPECT_THAT(trace, IsEmpty());
    frames(1);
    EXPECT_THAT(trace, ElementsAre("steps", "whole"));
}

TEST_F(Actions, EndlessOnesNeverEndNorHang) {
    // A round takes no time, so without a limit of one a frame this would loop forever inside the
    // first step.
    scene->run(repeat(-1, note("round")), note("never"));
    frames(3);
    EXPECT_THAT(trace, ElementsAre("round", "round", "round"));
}

TEST_F(Actions, StartFromWhereTheNodeIsAndEndExactly) {
    for (const Ease ease :
         {Ease::Out, Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::ElasticOut, Ease::ElasticInOut}) {
        // 0.1 + 0.5 s make 36 frames. The node is moved after this call, so ending at 107.1 shows
        // that the start is read when the move begins.
        scene->after(0.1f, move_by(0.5f, {100.1f, 0}, ease));
        scene->position = {7, 7};
        frames(35);
        EXPECT_NEAR(scene->position.x, 107, 15);
        frames(1);
        EXPECT_EQ(scene->position, (Vec2{7 + 100.1f, 7}));
    }
}

TEST_F(Actions, TheLaterOneWinsAndTheyDontAddUp) {
    scene->run(move_by(1, {100, 0}));
    // Half way, the move alone would give x = 50. The jump on the spot gives x = 0 and its full
    // height, 40.
    scene->run(jump_to(1, {0, 0}, 40));
    frames(30);
    EXPECT_NEAR(scene->position.x, 0, 1);
    EXPECT_NEAR(scene->position.y, 40, 1e-3);
}

TEST_F(Actions, TurningToAnAngleTakesTheShortWayOnce) {
    // From, to, and the angle half way. 730 counts as 10, so it turns by 20 and passes 20; 170 to
    // -170 goes on through 180. From 0 to 720 one whole turn is left, hence 180.
    const std::array<float, 3> cases[] = {{0, 270, -45}, {730, 30, 20}, {0, 720, 180}, {170, -170, 180}};
    for (const auto& [from, to, half_way] : cases) {
        scene->rotation = from;
        scene->run(rotate_to(1, to));
        frames(30);
        EXPECT_NEAR(scene->rotation, half_way, 1e-3);
        frames(30);
    }
}

TEST_F(Actions, ACallbackMayStopItsOwn) {
    // Stopping from inside drops the rest of the round, the loop and "beside". What is started
    // after the stop survives.
    scene->run(forever(
        delay(0.01f), [&] { scene->stop_actions(), scene->after(0.1f, note("fresh")); }, note("cut off")));
    scene->after(0.01f, note("beside"));
    frames(1);
    EXPECT_EQ(scene->action_count(), 1);
    frames(10);
    EXPECT_THAT(trace, ElementsAre("fresh"));
}

TEST_F(Actions, AnAnimationStaysOnItsLastFrame) {
    for (const char* frame : {"a.png", "b.png"}) folder.write(frame, "");
    Sprite* sprite = scene->add_sprite("a.png");
    sprite->run(animate({"b.png", "a.png", "b.png"}, 0.1f));
    std::string shown;
    // The name is read before each step, so the first letter is the image from before the
    // animation. A picture lasts 6 frames.
    for (int frame = 0; frame < 30; ++frame, frames(1)) shown += sprite->image_name().front();
    EXPECT_EQ(shown, "a" + std::string(5, 'b') + std::string(6, 'a') + std::string(18, 'b'));
}

struct Ticker : Scene {
    using Scene::Scene;
    int ticks = 0;
    void tick() { ++ticks; }
    void tick_and_rearm() { tick(), schedule_once(&Ticker::tick_and_rearm, 0); }
};

using Timers = Stage;

TEST_F(Timers, APendingOneIsReplaced) {
    auto* ticker = enter<Ticker>();
    ticker->schedule_once(&Ticker::tick, 0.1f);
    // Runs in frame 1 and its second counts from there, so the tick falls in frame 61. The timer
    // it replaces was due in frame 6.
    ticker->run([&] { ticker->schedule_once(&Ticker::tick, 1); });
    frames(60);
    EXPECT_EQ(ticker->ticks, 0);
    frames(1);
    EXPECT_EQ(ticker->ticks, 1);
    frames(100);
    EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(Timers, RepeatWithoutDriftAndMayRescheduleThemselves) {
    auto* ticker = enter<Ticker>();
    // 0.07 s is 4.2 frames. Rounded up to 5 each time, 420 frames would hold 84 ticks, not 100.
    ticker->schedule(&Ticker::tick, 0.07f);
    frames(7 * 60);
    EXPECT_EQ(ticker->ticks, 100);
    ticker->unschedule(&Ticker::tick);
    // Ticks at once and then once a frame, since a delay of 0 means the next frame: 100 + 1 + 5.
    ticker->tick_and_rearm();
    frames(5);
    EXPECT_EQ(ticker->ticks, 106);
}

TEST_F(Timers, FireAfterTheFramesActionsAndNotOnceItsSceneHasAskedToLeave) {
    auto* ticker = enter<Ticker>();
    const auto both_due = [&](const std::function<void()>& then) {
        ticker->schedule_once(&Ticker::tick, 0);
        ticker->run([&, then] { trace.push_back(format("action after %d ticks", ticker->ticks)), then(); });
        game.post([&] { trace.push_back(format("posted after %d ticks", ticker->ticks)); });
        frames(1);
    };
    both_due([] {});
    EXPECT_THAT(trace, ElementsAre("posted after 0 ticks", "action after 0 ticks"));
    EXPECT_EQ(ticker->ticks, 1);
    both_due([&] { game.push_scene(std::make_unique<Scene>("popup")); });
    EXPECT_EQ(game.depth(), 2);
    EXPECT_EQ(ticker->ticks, 1);
}

using Scenes = Stage;

TEST_F(Scenes, StandStillWhenCoveredOrInTheBackgroundAndDontCatchUp) {
    auto* ticker = enter<Ticker>();
    ticker->schedule_once(&Ticker::tick, 1);
    ticker->after(1, note("due"));
    game.push_scene(std::make_unique<Scene>("popup"));
    frames(100);
    game.pop_scene();
    game.suspend(true);
    frames(100);
    game.suspend(false);
    // The first step after coming back counts no time, or this hour would set off both waits of 1
    // s.
    game.step(3600);
    EXPECT_EQ(ticker->ticks + trace.size(), 0);
    frames(60);
    EXPECT_EQ(ticker->ticks + trace.size(), 2);
}

TEST_F(Scenes, ChangeAtTheEndOfTheFrameAndOnlyOnce) {
    for (const char* name : {"first", "second"})
        scene->run([&, name] { game.push_scene(std::make_unique<Scene>(name)); }, note("runs on"));
    frames(1);
    EXPECT_EQ(game.scene()->name(), "first");
    // One entry from two actions: the one that asked first runs to its end, the other adds nothing
    // in that frame.
    EXPECT_THAT(trace, ElementsAre("runs on"));
    enter();
    EXPECT_EQ(game.depth(), 1) << "a replacement releases what lay beneath";
}

}  // namespace
}  // namespace engine
