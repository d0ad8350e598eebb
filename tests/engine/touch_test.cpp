/*
 * Checks how nodes are measured, ordered and drawn, and which of them hears a touch. Boxes and
 * drawing order come first because touches build on both: a touch is offered from the topmost node
 * down, and a node without area gets none. The touch tests feed raw phases to the game, with
 * `stroke` for a whole gesture, and read from `trace` who heard what and in which order. Heights
 * grow upwards, and layers report points in their own space.
 */
#include "engine/stage.h"

namespace engine {
namespace {

using Boxes = Stage;

TEST_F(Boxes, AreTheUprightHullInTheParentsSpace) {
    // Scaled, the sprite is 80 by 40. A quarter turn clockwise about its lower left corner sends
    // the 80 downwards and the 40 to the right, so the hull runs from (100, 20) to (140, 100).
    const Rect box = block(scene, {100, 100}, {40, 20}, {}, {.scale = 2, .rotation = 90, .anchor = {0, 0}})->box();
    EXPECT_NEAR((box.low - Vec2{100, 20}).length(), 0, 1e-3);
    EXPECT_NEAR((box.high - Vec2{140, 100}).length(), 0, 1e-3);
}

TEST_F(Boxes, OfNoAreaMeetOtherBoxesButHoldNoTouch) {
    // Lies exactly on the right edge of the other box, which is centred on x = 100 and 40 wide.
    // Edges count as inside, but a box shrunk to a point doesn't even hold its own position.
    const Sprite* point = block(scene, {120, 100}, {40, 40}, {}, {.scale = 0});
    const Sprite* edge_on = block(scene, {100, 100}, {40, 40});
    EXPECT_TRUE(point->overlaps(edge_on));
    EXPECT_TRUE(edge_on->contains({120, 100}));
    EXPECT_FALSE(point->contains({120, 100}));
}

using Nodes = Stage;

TEST_F(Nodes, KeepTheOrderInWhichTheyWereAddedWhenTheirZChanges) {
    Node *first = scene->add<Node>(0), *second = scene->add<Node>(1), *third = scene->add<Node>(0);
    // Now level with `second`, yet drawn before it, because it was added earlier. A sort by z
    // alone that wasn't stable, or that moved the changed node to the end, would break this.
    first->set_z(1);
    std::vector<const Node*> drawn;
    scene->walk([&](const Node& node) { drawn.push_back(&node); });
    EXPECT_EQ(drawn, (std::vector<const Node*>{scene, third, first, second}));
}

TEST_F(Nodes, BarsHoldAFloatWithinTheirEnds) {
    ProgressBar bar("", ProgressBar::Fills::Rightward, {});
    bar.set_percent(50);
    // Floats near 50 lie about 0.000004 apart, so adding 0.000001 rounds back to 50.
    for (int step = 0; step < 10; ++step) bar.advance(1e-6);
    EXPECT_EQ(bar.percent(), 50) << "each step is lost to the float's rounding";
    bar.advance(-80);
    EXPECT_EQ(bar.percent(), 0);
    bar.advance(250);
    EXPECT_EQ(bar.percent(), 100);
}

// Counts what reaches the renderer.
struct Tally : Renderer {
    int drawn = 0;
    void draw(Image&, const Transform&, Colour, const Rect&) override { ++drawn; }
};

TEST_F(Nodes, ThatAreHiddenTransparentOrShrunkCostNoDrawing) {
    Tally tally;
    game.platform.renderer = [&]() -> Renderer& { return tally; };
    const auto drawn = [&] {
        tally.drawn = 0;
        game.draw();
        return tally.drawn;
    };
    // The one sprite that is drawn. The others fail by their own state or by that of a parent:
    // hidden, scaled to 0 or of opacity 0.
    Sprite* shown = block(scene, CENTRE, {10, 10});
    block(shown, {}, {10, 10}, {}, {.visible = false});
    block(block(scene, CENTRE, {10, 10}, {}, {.scale = 0}), {}, {10, 10});
    block(scene, CENTRE, {10, 10}, {}, {.opacity = 0});
    block(scene->add_layer({}, {.visible = false}), CENTRE, {10, 10});
    EXPECT_EQ(drawn(), 1);

    // Only the head of a PNG: the size is all that is read until a picture is drawn.
    folder.write("dot.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01", 24));
    // Five particles at once, each living 0.5 s, or 30 frames. This gives the 1 + 5 draws below,
    // and 1 again after 31 frames.
    folder.write("puff.plist", R"(<plist><dict><key>images</key><array><string>dot.png</string></array>
        <key>burst</key><real>5</real><key>life</key><real>0.5</real></dict></plist>)");
    Particles* puff = scene->add_particles("puff.plist", CENTRE);
    frames(1);
    EXPECT_EQ(drawn(), 1 + 5);
    puff->visible = false;
    EXPECT_EQ(drawn(), 1);
    puff->visible = true;
    puff->scale = 0;
    EXPECT_EQ(drawn(), 1);
    puff->scale = 1;
    frames(30);
    EXPECT_EQ(drawn(), 1) << "the burst has lived its life";
    puff->restart();
    frames(1);
    EXPECT_EQ(drawn(), 1 + 5);
}

// Writes its name for a touch that begins and "previous>now" in heights for one that moves.
// `trace` is the fixture's own list, so listeners and callbacks share one order.
struct Listener : Layer {
    std::vector<std::string>& trace;
    std::string name;

    Listener(std::vector<std::string>& trace, std::string name, Touches how) : trace(trace), name(std::move(name)) {
        touches = how;
    }
    void touch_began(const Touch&) override { trace.push_back(name); }
    void touch_moved(const Touch& touch) override { trace.push_back(format("%g>%g", touch.previous.y, touch.point.y)); }
};

// Like a scene that sends a tool home when it is let go.
struct Holder : Listener {
    using Listener::Listener;
    void touch_ended(const Touch& touch) override {
        trace.push_back(format("%s up at %g", name.c_str(), touch.point.y));
        // An action needs its scene to be running, so this second entry shows whether and when the
        // scene went on after the lift.
        run([this] { trace.push_back(name + " runs on"); });
    }
};

struct Touches : Stage {
    // The mode is spelt with `Layer::` because plain `Touches` is the fixture in here.
    Listener* listen(Node* parent, int z, const char* name, Layer::Touches how = Layer::Touches::Shared) {
        return parent->add<Listener>(z, trace, name, how);
    }
    Button* button(Node* parent, Vec2 at) {
        Button* made = parent->add_button("", at);
        made->size = {100, 100};
        made->on_release = note("released");
        return made;
    }
    // Begins at the first point, moves to the others with a frame after each, and lifts at the
    // last. No frame follows the lift, so a caller that waits for actions must step the game
    // itself. A single point makes a tap.
    void stroke(std::initializer_list<Vec2> points, int finger = 0) {
        for (const Vec2& point : points) {
            game.touch(&point == points.begin() ? Phase::Began : Phase::Moved, finger, point);
            frames(1);
        }
        game.touch(Phase::Ended, finger, std::rbegin(points)[0]);
    }
};

TEST_F(Touches, GoTopmostFirstUntilSwallowed) {
    listen(scene, 0, "bottom");
    listen(listen(scene, 2, "top"), 0, "its child");
    listen(scene, 1, "swallower", Layer::Touches::Swallowed);
    stroke({{1, 1}});
    EXPECT_THAT(trace, ElementsAre("its child", "top", "swallower"));
}

// A tool that the system or a popup takes out of the hand goes home as if let go, and nothing hangs on.
TEST_F(Touches, EndAsLiftsWhenCancelledOrWhenTheirSceneIsCoveredAndAreDroppedWithIt) {
    scene->add<Holder>(0, trace, "held", Layer::Touches::Shared);
    button(scene, {600, 600});
    const auto down = [&](int finger, Vec2 at) {
        game.touch(Phase::Began, finger, at);
        game.touch(Phase::Moved, finger, at + Vec2{0, 5});
    };
    down(0, {10, 10});
    // The lift is reported at 15, the last height the finger moved to, and not at the 500 that
    // comes with the cancel.
    game.touch(Phase::Cancelled, 0, {10, 500});
    frames(1);
    down(1, {10, 20});
    down(2, {600, 600});
    game.push_scene(std::make_unique<Scene>("popup"));
    frames(1);
    EXPECT_THAT(trace, ElementsAre("held", "10>15", "held up at 15", "held runs on", "held", "20>25", "held up at 25"))
        << "a finger on a button is lifted without a release";
    // This finger was already lifted when the popup came, so its real lift must not be heard a
    // second time.
    game.touch(Phase::Ended, 1, {10, 25});
    game.pop_scene();
    frames(2);
    EXPECT_EQ(trace.back(), "held runs on") << "what the lift started waited under the popup";

    trace.clear();
    down(0, {10, 10});
    // Replacing the scene drops the touch without a lift, so neither this nor the late end below
    // adds to the trace.
    enter();
    game.touch(Phase::Ended, 0, {10, 15});
    EXPECT_THAT(trace, ElementsAre("held", "10>15"));
}

// As a phone does when an app leaves: every finger is cancelled, and nothing done while away counts.
TEST_F(Touches, EndAsCancelsWhenTheGameGoesAwayAndDoNothingWhileAway) {
    scene->add<Holder>(0, trace, "held", Layer::Touches::Shared);
    game.touch(Phase::Began, 0, {10, 10});
    game.touch(Phase::Moved, 0, {10, 15});
    game.suspend(true);
    game.touch(Phase::Moved, 0, {10, 40});
    // Finger 0 was down when the game left, finger 1 wasn't. Neither may start a touch while away,
    // nor may finger 0 go on with its old one after the return.
    for (int finger : {1, 0}) {
        game.touch(Phase::Began, finger, {10, 20});
        game.touch(Phase::Moved, finger, {10, 30});
        game.touch(Phase::Ended, finger, {10, 30});
    }
    game.suspend(false);
    game.touch(Phase::Moved, 0, {10, 50});
    game.touch(Phase::Ended, 0, {10, 50});
    frames(1);
    EXPECT_THAT(trace, ElementsAre("held", "10>15", "held up at 15", "held runs on"));
}

TEST_F(Touches, EachFingerHasItsOwnPreviousPointInTheLayersSpace) {
    Listener* squeezed = listen(scene, 0, "down");
    squeezed->anchor = {0.5f, 0};
    // Squeezed to half its height from the bottom, the layer sees heights doubled: 100 on the
    // canvas is 200 in the layer. Finger 0 still starts from its own 20 after finger 1 has moved,
    // and a move after finger 1's lift is ignored.
    squeezed->scale = {1, 0.5f};
    game.touch(Phase::Began, 0, {0, 10});
    stroke({{0, 100}, {0, 110}}, 1);
    game.touch(Phase::Moved, 0, {0, 20});
    game.touch(Phase::Moved, 1, {0, 500});
    EXPECT_THAT(trace, ElementsAre("down", "down", "200>220", "20>40"));
}

TEST_F(Touches, AreDroppedWithTheirSceneAndLeaveItsButtonsUsable) {
    button(scene, {100, 100});
    game.touch(Phase::Began, 0, {100, 100});
    game.push_scene(std::make_unique<Scene>("popup"));
    stroke({{100, 100}}, 1);
    game.pop_scene();
    frames(1);
    game.touch(Phase::Ended, 0, {100, 100});
    EXPECT_THAT(trace, IsEmpty());
    // The button must have let go of finger 0, or it would still be following that one and ignore
    // finger 1.
    stroke({{100, 100}}, 1);
    EXPECT_THAT(trace, ElementsAre("released"));
}

TEST_F(Touches, AButtonSwallowsAndFollowsOneFinger) {
    Listener* under = listen(scene, 0, "under");
    Layer* popup = under->add_layer();
    // A button that can't be seen still takes touches, unlike one without area, as the last tap
    // shows.
    button(popup, CENTRE)->opacity = 0;
    // Lifted off the button, so there is no release, and nothing reaches the layer beneath either.
    stroke({CENTRE, {0, 0}});
    game.touch(Phase::Began, 0, CENTRE);
    stroke({CENTRE}, 1);
    EXPECT_THAT(trace, IsEmpty());
    game.touch(Phase::Ended, 0, CENTRE);
    popup->scale = 0;
    stroke({CENTRE});
    EXPECT_THAT(trace, ElementsAre("released", "under"));
}

TEST_F(Touches, AScrollViewTakesOverDragsGlidesAndBouncesBack) {
    auto* list =
        scene->add<ScrollView>(0, ScrollView::Scrolls::UpAndDown, Vec2{100, 100}, Vec2{200, 200}, Vec2{0, 1200});
    // The content is 1200 high in a window of 200 and starts at its top, so this button appears at
    // height 150.
    button(list->content, {100, 1150});
    stroke({{100, 150}, {100, 155}});
    EXPECT_THAT(trace, ElementsAre("released")) << "a wobbly tap";

    stroke({{100, 150}, {100, 180}});
    frames(60);
    // The drag itself covers 30 of the 1000 that can be scrolled, or 3 percent. The rest is glide.
    EXPECT_GT(list->percent_down(), 20);
    stroke({{100, list->content->position.y + 1150}});
    EXPECT_EQ(trace.size(), 1) << "dragged, then outside the window";

    // Pulled back beyond the top, the list is still past its end after 20 frames and must rest on
    // exactly 0 after 60.
    stroke({{100, 190}, {100, 0}});
    frames(20);
    EXPECT_LT(list->percent_down(), 0);
    frames(40);
    EXPECT_EQ(list->percent_down(), 0);
}

}  // namespace
}  // namespace engine
