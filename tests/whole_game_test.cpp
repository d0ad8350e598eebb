#include "activities/level_test.h"
#include "routes/routes.h"
#include "shell/dispatch.h"
#include "shell/screens/between_levels.h"
#include "shell/state.h"

namespace salon {
namespace {

bool running(std::string_view name) { return director().scene()->name() == name; }

TEST(WholeGame, PlaysFromLaunchThroughEveryLevelAndRoundAgain) {
    Player player({.frame = {1080, 1920}});
    Finger finger(player);
    player.answer("bannerHeight", "150");
    for (const char* level : {"FaceSpa_View", "Backspaview", "LegSpa_View", "Pedicure_View", "Manicure_View",
                              "Makeup_View", "NailArt_Sublevel_1", "Dressup_View", "Hair_Spa"}) {
        ASSERT_TRUE(finger.play_until([&] { return running(level); }, 70)) << level;
        ASSERT_TRUE(finger.play_level()) << level;
        EXPECT_THAT(player.loops(), ElementsAre(MUSIC)) << level;
    }
    EXPECT_TRUE(finger.play_until([] { return running("FaceSpa_View"); }, 12));
    EXPECT_EQ(director().depth(), 1);
    EXPECT_THAT(player.missing(), IsEmpty());
}

// The level's first pictures are being decoded 3.5 s before it opens, and not long before that.
TEST(WholeGame, TheBetweenLevelsScreenHasTheLevelsPicturesDecodedBeforeItOpens) {
    Player player;
    struct : Renderer {
        std::vector<std::string> prepared;
        void prepare(Image& image) override { prepared.push_back(image.name); }
    } preparer;
    director().platform.renderer = [&]() -> Renderer& { return preparer; };
    LEVEL_NO = 6;
    director().replace_scene(LoadingScreen_Complete::createScene());
    player.wait(0.7 + 6.5);
    director().draw();
    EXPECT_THAT(preparer.prepared, Not(Contains("MV_Bg.png")));
    player.wait(0.6);
    director().draw();
    EXPECT_TRUE(running("LoadingScreen_Complete"));
    EXPECT_THAT(preparer.prepared, Contains("MV_Bg.png"));
}

// A four-year-old: follows the route for a moment, then does anything at all.
class Monkey {
public:
    int events = 0;

    Monkey(int level, std::uint32_t seed) : player_({.seed = seed}), dice_(seed) {
        if (roll(2) == 0) player_.answer("bannerHeight", "100");
        if (roll(2) == 0) player_.reward(Reward::Loaded);
        nail_style_wanted = seed % 2 == 0 ? static_cast<int>(1 + seed / 2 % 15) : 0;
        player_.open(level);
    }
    ~Monkey() { nail_style_wanted = 0; }

    // Stops at a random point of the level, so that later mischief can't undo what went wrong before it.
    void run_wild() {
        const int budget = roll(6000), patience = 10 + roll(200);
        while (events < budget && !has_left()) {
            finger_.play_until([&] { return has_left(); }, roll(patience) / 60.0);
            for (int burst = 1 + roll(12); burst > 0 && in_activity(); --burst) misbehave();
        }
        player_.up(anywhere(), 1);
    }

    void expect_to_finish() {
        ASSERT_TRUE(finger_.play_level()) << "stuck in " << director().scene()->name();
        EXPECT_THAT(player_.loops(), testing::IsSubsetOf({MUSIC}));
        EXPECT_THAT(player_.missing(), IsEmpty());
    }

private:
    int roll(int sides) { return static_cast<int>(dice_() % sides); }
    Vec2 anywhere() { return {static_cast<float>(roll(769)), static_cast<float>(roll(1025))}; }
    static bool has_left() { return running("LoadingScreen_Complete"); }
    // The route closes popups; a random tap in one would leave the level.
    static bool in_activity() {
        return !has_left() && !running("Exit_PopUp_Ad_View") && !running("PlayArea_NewScreen");
    }

    // Random points seldom hit anything, so most of these are on something that shows or that the route wants.
    Vec2 somewhere() {
        if (roll(4) == 0) return anywhere();
        if (const Gesture wanted = next_gesture(); roll(3) == 0 && wanted.at != Vec2{}) return wanted.at;
        auto sprites = player_.sprites();
        std::erase_if(sprites, [](const Sprite* sprite) { return !Rect{{}, CANVAS}.contains(on_canvas(sprite)); });
        return on_canvas(sprites[roll(static_cast<int>(sprites.size()))]);
    }

    void misbehave() {
        ++events;
        switch (roll(17)) {
            case 0: return finger_.lift();
            case 1: return finger_.cancel();
            case 2:
            case 3:
            case 4: finger_.lift(); return in_activity() ? finger_.make(press(somewhere())) : void();
            case 5:
            case 6: return finger_.jump(somewhere());
            case 7:
            case 8: return player_.down(somewhere(), 1);
            case 9:
            case 10: return player_.move(somewhere(), 1);
            case 11: return player_.touch(roll(4) == 0 ? Phase::Cancelled : Phase::Ended, somewhere(), 1);
            case 12: return player_.key(roll(2) == 0 ? Key::Back : Key::Other);
            case 13: return player_.reward(static_cast<Reward>(roll(3)));
            case 14: return player_.wait(roll(40) / 60.0);
            case 15: return interrupt_a_drag();
            default:
                player_.background();
                player_.wait(0.1);
                player_.foreground();
        }
    }

    // Once the route drags something, the system cancels the touch, or the game goes to the background
    // and comes back while the finger stays down.
    void interrupt_a_drag() {
        finger_.play_until([&] { return finger_.dragging() || !in_activity(); }, 5);
        if (!finger_.dragging() || !in_activity()) return;
        if (roll(2) == 0) return finger_.cancel();
        player_.background();
        player_.wait(0.5);
        EXPECT_THAT(player_.loops(), IsEmpty());
        player_.foreground();
    }

    Player player_;
    Finger finger_{player_};
    std::mt19937 dice_;
};

int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

struct Mischief : testing::TestWithParam<int> {};

// SALON_MONKEY_EVENTS makes it longer, for each level; SALON_MONKEY_SEED says where to start.
TEST_P(Mischief, NeverStopsALevelFromBeingFinished) {
    const int wanted = setting("SALON_MONKEY_EVENTS", 10000);
    for (int seed = setting("SALON_MONKEY_SEED", 1), events = 0; events < wanted && !HasFailure(); ++seed) {
        SCOPED_TRACE(format("SALON_MONKEY_SEED=%d", seed));
        Monkey monkey(GetParam(), seed);
        monkey.run_wild();
        monkey.expect_to_finish();
        events += monkey.events;
    }
}

INSTANTIATE_TEST_SUITE_P(Level, Mischief, testing::Range(1, LEVEL_COUNT + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace salon
