/*
 * Feeds made-up SDL events to the desktop input and checks what the scene hears of them. Mouse and
 * finger events become touches on the canvas, with moves held back until the frame ends, while
 * window events send the game to the background and back. `TouchLog` writes down each touch as the
 * scene receives it, in canvas units. The last test is about the desktop host's answer to a
 * request for a video.
 */
#include "hosts/desktop/input.h"

#include "hosts/desktop/adless_host.h"
#include "shell/shell_test.h"

namespace salon {
namespace {

struct TouchLog : Scene {
    Names heard;

    TouchLog() : Scene("TouchLog") { touches = Touches::Shared; }
    void touch_began(const Touch& touch) override { note("down", touch); }
    void touch_moved(const Touch& touch) override { note("move", touch); }
    void touch_ended(const Touch& touch) override { note("up", touch); }
    void note(const char* phase, const Touch& touch) {
        heard.push_back(format("%s %.0f %.0f", phase, touch.point.x, touch.point.y));
    }
};

class Desktop : public testing::Test {
protected:
    Desktop() { player.show(std::make_unique<TouchLog>()); }

    // The picture is at half size, between bars of 100.
    void send(const SDL_Event& event) { input.handle(event, {584, 512}); }
    // `device` fills the field that SDL calls `which`, the mouse that sent the event. The `which`
    // here is the button.
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0) {
        send({.button = {type, 0, 0, device, which, 0, 1, 0, x, y}});
    }
    void motion(int x, int y) { send({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}}); }
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) is the pixel (292, 128)
    // and so (384, 768) on the canvas.
    void finger(Uint32 type, int id, float x, float y) { send({.tfinger = {type, 0, 1, id, x, y, 0, 0, 1, 0}}); }
    void window(Uint8 change) { send({.window = {SDL_WINDOWEVENT, 0, 0, change, 0, 0, 0, 0, 0}}); }
    const Names& heard() const { return player.scene<TouchLog>()->heard; }

    ShellPlayer player;
    Input input;
};

TEST_F(Desktop, TheLeftButtonIsAFingerThatMovesOnceAFrameAndStaysOnTheCanvas) {
    motion(150, 150);
    button(SDL_MOUSEBUTTONDOWN, 150, 150, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 200, 412);
    // Of these three one move is heard, the last, at (230 - 100) * 2 = 260. The second end of
    // frame has nothing left to send.
    for (const int x : {210, 220, 230}) motion(x, 412);
    input.end_frame();
    input.end_frame();
    motion(-40, 900);
    // The waiting move goes out ahead of the lift, and both are held to the corner of the canvas.
    button(SDL_MOUSEBUTTONUP, -40, 900);
    input.end_frame();
    EXPECT_EQ(heard(), (Names{"down 200 200", "move 260 200", "move 0 0", "up 0 0"}));
}

TEST_F(Desktop, RealFingersAreKeptApartAndNotDoubledAsTheMouse) {
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // SDL marks mouse events that it makes from a touch with this device. Taken as a real mouse,
    // it would press a second time.
    button(SDL_MOUSEBUTTONDOWN, 292, 256, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 2, 0.5f, 0.25f);
    // Waits for the end of the frame, so the lift of finger 2 is heard before it.
    finger(SDL_FINGERMOTION, 1, 0.5f, 0.75f);
    finger(SDL_FINGERUP, 2, 0.5f, 0.25f);
    input.end_frame();
    EXPECT_EQ(heard(), (Names{"down 384 512", "down 384 768", "up 384 768", "move 384 256"}));
}

TEST_F(Desktop, AMinimisedOrHiddenWindowIsInTheBackgroundUntilShownAndRestored) {
    using Changes = std::vector<Uint8>;
    // Minimised and hidden are tracked apart, so the order of return doesn't matter, and
    // maximising counts as restoring.
    const std::pair<Changes, Changes> AWAY_AND_BACK[] = {
        {{SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED}},
        {{SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MAXIMIZED}},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}},
    };
    for (const auto& [away, back] : AWAY_AND_BACK) {
        const double before = director().time();
        for (const Uint8 change : away) window(change);
        // Game time must stand still for these 5 s: only the one second after the return may show
        // in the difference.
        player.wait(5);
        EXPECT_EQ(player.loops(), Names{});
        for (const Uint8 change : back) {
            EXPECT_TRUE(input.away()) << "shown and restored only together";
            window(change);
        }
        EXPECT_FALSE(input.away());
        player.wait(1);
        EXPECT_NEAR(director().time() - before, 1, 0.001);
        EXPECT_EQ(player.loops(), Names{ShellPlayer::MUSIC});
    }
}

TEST_F(Desktop, AVideoIsRewardedOnTheNextFrameAndBringsNoLocks) {
    BareActivity* activity = player.start(1);
    Quillomar::setQuillomARRewardListener(activity);
    AdlessHost().call(Quillomar::SERVICE, "RewardVideoAD", {});
    // The reward must not arrive inside the call that asks for it, but one frame later.
    EXPECT_EQ(activity->rewards_heard, 0);
    player.frame();
    EXPECT_EQ(activity->rewards_heard, 1);
    EXPECT_FALSE(LockManage);
}

}  // namespace
}  // namespace salon
