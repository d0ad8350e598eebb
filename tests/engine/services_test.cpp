/*
 * Exercises the store, the sounds and the pictures through the engine, with files in a temporary
 * folder and silent or recording platform parts. Time passes only as frames() runs, sixty to the
 * second, so limits in seconds become counts of frames. The later tests follow pictures that are
 * foreseen: fetched early, held for a limited time, and then either taken by a scene or let go.
 * They watch them through weak pointers, so that the test itself keeps nothing alive.
 */
#include "engine/stage.h"

#include <thread>

namespace engine {
namespace {

using Services = Stage;

// A file that can't be opened reads as empty, which the wait for the store below relies on.
std::string contents(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Written after the frame on a thread of its own, so that no frame waits for the disk.
TEST_F(Services, AStoredValueReachesTheDiskSoonAfterTheFrameWithoutWaitingForIt) {
    store().set("plays", -3);
    store().set("seen", true);
    EXPECT_EQ(store().get_int("plays"), -3);
    frames(1);
    const std::string path = folder.path + "/settings.txt";
    // Polls for a second at most. It stops at the first text it sees, so the file has to appear
    // whole, not bit by bit.
    for (int wait = 0; wait < 100 && contents(path).empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A second store on the same file sees what a restarted game would, while the first has not
    // been closed.
    const Store after_a_kill(path, silent<Observer>());
    EXPECT_EQ(after_a_kill.get_int("plays"), -3);
    EXPECT_TRUE(after_a_kill.get_bool("seen"));
    EXPECT_FALSE(after_a_kill.get_bool("absent"));
}

// Something outside the game damaged a line: the rest is kept, and the damaged file set aside.
TEST_F(Services, ADamagedLineLosesOnlyItselfAndTheFileIsSetAside) {
    // A line without an equals sign, a number with a letter after it, and bytes that are no text.
    // The second file also lacks its last line break.
    const std::string damages[] = {"good=1\nbad\nlater=true\n", "good=1\nbad=12x\nlater=true",
                                   "good=1\n\xff\x01=\nlater=true\n"};
    for (const std::string& damage : damages) {
        Store damaged(folder.write("old", damage), silent<Observer>());
        EXPECT_EQ(damaged.get_int("good"), 1);
        EXPECT_TRUE(damaged.get_bool("later"));
        EXPECT_FALSE(damaged.get_bool("bad"));
        damaged.flush();
        EXPECT_EQ(contents(folder.path + "/old"), "good=1\nlater=true\n") << "written whole at once";
    }
    EXPECT_EQ(contents(folder.path + "/old.corrupt"), damages[0]);
    // Each damaged file gets a name of its own, so a later one doesn't overwrite the evidence of
    // an earlier.
    EXPECT_EQ(contents(folder.path + "/old.corrupt2"), damages[1]);
    EXPECT_EQ(contents(folder.path + "/old.corrupt3"), damages[2]);
}

TEST_F(Services, AFullDiskLeavesTheOldStoreWhole) {
    const std::string path = folder.write("old", "plays=1\n");
    // The store writes beside the old file before replacing it. Here that write lands on a device
    // that is always full, so it fails and the replacement must not happen.
    std::filesystem::create_symlink("/dev/full", path + ".new");
    Store full(path, silent<Observer>());
    full.set("plays", 2);
    full.flush();
    // The running game keeps the new value even though it could not be saved.
    EXPECT_EQ(full.get_int("plays"), 2);
    EXPECT_EQ(contents(path), "plays=1\n");
}

TEST_F(Services, SoundIdsAreNeverReusedAndAPausedLoopStillLoops) {
    // The file only has to exist, as a missing one would not be played.
    folder.write("tune", "");
    const int music = audio().loop("tune"), effect = audio().play("tune");
    EXPECT_THAT((std::array{music, effect}), ElementsAre(1, 2));
    // Ids start at 1, so 0 names no sound and stopping it must do nothing.
    audio().stop(0);
    audio().stop(effect);
    audio().pause_all();
    // Started after the pause, so it runs while the first loop stays paused.
    const int later = audio().loop("tune");
    EXPECT_TRUE(audio().is_looping(music));
    EXPECT_TRUE(audio().loops().front().paused);
    EXPECT_FALSE(audio().loops().back().paused);
    audio().stop_loops_except(music);
    EXPECT_FALSE(audio().is_looping(later));
    EXPECT_TRUE(audio().is_looping(music));
}

TEST_F(Services, ABadAssetCostsOneLogLine) {
    for (const char* name : {"bad.png", "bad.plist", "bad.ttf"}) folder.write(name, "rubbish");
    testing::internal::CaptureStderr();
    // The second round comes after the pictures are forgotten, and must still add no line: a
    // failure is remembered for longer than the cache lasts.
    for (int twice = 0; twice < 2; ++twice) {
        scene->add_sprite("bad.png");
        scene->add_sprite("absent.png");
        scene->add_particles("bad.plist");
        scene->add<Label>(0, TextStyle{"bad.ttf", 20}, "text", CENTRE);
        EXPECT_FALSE(audio().is_looping(audio().loop("absent.mp3")));
        frames(1);
        game.draw();
        assets().forget_images();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Can't read bad.png\nMissing asset: absent.png\nCan't read bad.plist\nCan't read bad.ttf\n"
              "Missing asset: absent.mp3\n");
}

TEST_F(Services, ImagesThatNoNodeUsesGoWithTheScene) {
    folder.write("a.png", "");
    const std::weak_ptr image = scene->add_sprite("a.png")->image();
    // The scene below a popup still exists, so its picture must stay.
    game.push_scene(std::make_unique<Scene>("popup"));
    frames(1);
    EXPECT_FALSE(image.expired());
    enter();
    EXPECT_TRUE(image.expired());
}

// Hears which pictures it is told to get ready, the most urgent last.
struct Preparer : Renderer {
    std::vector<std::string> prepared;
    void prepare(Image& image) override { prepared.push_back(image.name); }
};

struct Foresight : Stage {
    Preparer preparer;
    std::shared_ptr<Image> outside;  // what the previous scene still shows

    Foresight() {
        // The header is all that is read until a picture is drawn.
        constexpr std::string_view TEN_BY_TEN{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x0a\0\0\0\x0a", 24};
        // The data contains zero bytes, which is why its length is given explicitly above.
        for (const char* name : {"back.png", "front.png", "outside.png"}) folder.write(name, TEN_BY_TEN);
        // One scene to a line, its pictures after it in the order they are drawn, with tabs
        // between.
        folder.write(Assets::FIRST_FRAMES, "Next\tback.png\tfront.png\nOther\toutside.png\n");
        game.platform.renderer = [this]() -> Renderer& { return preparer; };
        outside = scene->add_sprite("outside.png")->image();
        // Gets the outside picture prepared now, so that the cleared list holds only what each
        // test causes.
        game.draw();
        preparer.prepared.clear();
    }
    std::weak_ptr<Image> cached(const char* name) { return assets().image(name); }
};

TEST_F(Foresight, TheComingScenesPicturesAreMadeReadyBeforeItIsBuiltAndItFindsThem) {
    game.foresee("Next");
    // A scene without a line in the list is simply ignored.
    game.foresee("Unknown");
    game.draw();
    EXPECT_THAT(preparer.prepared, ElementsAre("front.png", "back.png")) << "what is drawn first, first";
    const std::weak_ptr back = cached("back.png"), front = cached("front.png");

    // Drops what only the cache holds. The foreseen pictures must survive it until the coming
    // scene asks.
    assets().forget_images();
    auto next = std::make_unique<Scene>("Next");
    const Sprite* taken = next->add_sprite("back.png");
    game.replace_scene(std::move(next));
    frames(1);
    EXPECT_EQ(taken->image(), back.lock());
    game.draw();
    EXPECT_THAT(preparer.prepared, ElementsAre("front.png", "back.png")) << "nothing is prepared twice";
    // The time runs out for both, but the sprite holds one of them.
    frames(static_cast<int>(Engine::FORESIGHT * 60));
    EXPECT_TRUE(front.expired()) << "nothing took it";
    EXPECT_FALSE(back.expired());
}

TEST_F(Foresight, PicturesThatNoSceneTakesAreLetGoAfterAFewSeconds) {
    game.foresee("Next");
    game.foresee("Other");
    const std::weak_ptr back = cached("back.png");
    frames(60);
    enter();
    game.foresee("Next");
    // Counted from the second call. From the first, the limit would have passed almost a second
    // ago.
    frames(static_cast<int>(Engine::FORESIGHT * 60) - 1);
    EXPECT_FALSE(back.expired()) << "foreseen again, a second later; a change of scene doesn't matter";
    frames(2);
    EXPECT_TRUE(back.expired());
    EXPECT_EQ(assets().image("outside.png"), outside) << "what is held elsewhere stays";
}

// Remembers on which threads it was asked to read.
struct ReadingCodec : Codec {
    // Reads arrive on another thread, so the list needs a lock.
    std::mutex lock;
    std::vector<std::thread::id> readers;
    Pixels read_png(const std::string&) override {
        const std::scoped_lock held(lock);
        readers.push_back(std::this_thread::get_id());
        return {1, 1, {Colour{1, 2, 3, 255}}};
    }
};

TEST_F(Foresight, AFileReadAheadIsReadOffTheMainThreadOnceAndLetGoIfNobodyAsks) {
    ReadingCodec codec;
    game.platform.codec = &codec;
    const std::string path = folder.path + "/design.png";
    game.foresee_file(path);
    // Asking twice before the picture is used must not cause a second read.
    game.foresee_file(path);
    const std::shared_ptr<Image> read = assets().image(path);
    EXPECT_EQ(read->name, "design.png");
    EXPECT_EQ(read->pixels.colours.at(0).b, 3);
    // The picture has arrived, so its read is over and the list can be looked at without the lock.
    ASSERT_EQ(codec.readers.size(), 1);
    EXPECT_TRUE(codec.readers.front() != std::this_thread::get_id());

    assets().forget_images();
    game.foresee_file(folder.path + "/unasked.png");
    frames(static_cast<int>(Engine::FORESIGHT * 60) + 1);
    assets().image(folder.path + "/unasked.png");
    // One read for the design, one ahead for the other file, and one more when it was asked for
    // too late.
    EXPECT_EQ(codec.readers.size(), 3) << "read again, as nobody asked within the time";
    // The codec is local, so the platform must let go of it before the test returns.
    game.platform.codec = &silent<Codec>();
}

TEST_F(Foresight, AFileThatTheGameHasJustWrittenIsFoundAsThePictureThatItWrote) {
    ReadingCodec codec;
    game.platform.codec = &codec;
    const std::string path = folder.path + "/design.png";
    game.foresee_file(path);
    auto written = Image::of({1, 1, {Colour{9, 9, 9, 255}}});
    // Takes the place of the read begun above, whether or not that has finished.
    game.foresee_file(path, written);
    EXPECT_EQ(assets().image(path), written) << "not what the file held when it was read ahead";
    EXPECT_EQ(written->name, "design.png");

    // Gives up the test's own reference, which leaves only the engine holding the picture.
    const std::weak_ptr unused = std::exchange(written, nullptr);
    frames(static_cast<int>(Engine::FORESIGHT * 60) + 1);
    EXPECT_TRUE(unused.expired());
    game.platform.codec = &silent<Codec>();
}

TEST_F(Foresight, PicturesAskedForAheadAreLetGoButForThoseTaken) {
    const std::weak_ptr back = cached("back.png"), front = cached("front.png");
    std::vector<std::shared_ptr<Image>> ahead{back.lock(), front.lock()};
    const Sprite* wearer = scene->add_sprite("front.png");
    assets().let_go(ahead);
    // The list holds references too, so nothing could expire before it is emptied.
    ahead.clear();
    EXPECT_TRUE(back.expired());
    EXPECT_EQ(assets().image("front.png"), wearer->image());
}

}  // namespace
}  // namespace engine
