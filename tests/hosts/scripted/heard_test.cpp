/*
 * Runs the real speaker without a sound device and inspects the samples it mixes. `Ears` hands the
 * speaker a clock and a sink that keeps the samples, so a test moves time on, lets the speaker
 * catch up and looks at what came out. One test uses files of constant level to tell takes apart,
 * the other a real clip in the running game.
 */
#include "backends/sdl_speaker.h"
#include "hosts/scripted/player.h"
#include "hosts/scripted/recording.h"

#include <gtest/gtest.h>

#include <cmath>

namespace salon {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int RATE = engine::Mixer::RATE;

// What a speaker mixes in game time, kept.
struct Ears {
    double now = 0;
    Samples heard{};
    // Stays last: its callbacks reach `now` and `heard` through `this`, so both must exist before
    // it and outlive it.
    engine::SdlSpeaker speaker;

    // With a clock passed in, `now` is not read, and the caller must call `catch_up` as that clock
    // moves.
    explicit Ears(engine::SdlSpeaker::Clock clock = {})
        : speaker(
              clock ? clock : [this] { return now; },
              [this](auto samples) { heard.insert(heard.end(), samples.begin(), samples.end()); }) {}

    void wait(double seconds) {
        now += seconds;
        speaker.catch_up();
    }
};

TEST(Heard, TheTakesOfASoundArePlayedInTurnAndASoundWithoutTakesIsItself) {
    const std::string folder = testing::TempDir();
    for (const auto& [name, value] : {std::pair{"rub.wav", 4000}, {"rub~2.wav", -4000}, {"solo.wav", 2000}}) {
        Recording file;
        ASSERT_TRUE(file.start(folder + name));
        file.write(Samples(RATE / 10, static_cast<std::int16_t>(value)));
    }
    Ears ears;
    const struct {
        const char* file;
        int heard;
    } plays[] = {{"rub.wav", 4000}, {"rub.wav", -4000}, {"solo.wav", 2000}, {"rub.wav", 4000}, {"solo.wav", 2000}};
    // Each file lasts 0.1 s at one level, so 0.05 s in the last sample is that level. The further
    // 0.25 s lets it end before the next play. Playing "solo.wav" in between must not disturb
    // whose turn it is.
    for (int id = 1; const auto& [file, heard] : plays) {
        ears.speaker.play(id++, folder + file, false, 1);
        ears.wait(0.05);
        EXPECT_EQ(ears.heard.back(), heard) << file << ", play " << id - 1;
        ears.wait(0.25);
    }
}

// The root mean square. Samples are squared as doubles, beyond the range of 16 bits. The span must
// not be empty, or this divides 0 by 0.
double loudness(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The back spa's cleanser, rubbed on and on: its clip, made to loop, is played each time that its gate opens.
TEST(Heard, ARubsClipStartsOnARampAndPlayedAgainLeavesNoHole) {
    Ears ears([] { return director().time(); });
    Player player({.speaker = &ears.speaker});
    player.after_frame = [&] { ears.speaker.catch_up(); };
    audio().stop_all();
    player.wait(0.5);
    const auto start = static_cast<std::ptrdiff_t>(ears.heard.size());
    for (int gate = 0; gate < 3; ++gate) {
        audio().play("spa_steam.mp3");
        // 47 frames. Three gates give 2.35 s of sound, enough for the 2 s examined below.
        player.wait(0.7833);
    }
    const std::span rubbed(ears.heard.begin() + start, ears.heard.end());
    const std::size_t ms = RATE / 1000;
    EXPECT_LT(std::abs(rubbed[0]), 300) << "its first sample starts loud: " << loudness(rubbed.subspan(ms, ms));
    const double body = loudness(rubbed.first(2 * RATE));
    // Starts after 5 ms to leave out the ramp. Windows of 2 ms move on by 1 ms, so they overlap
    // and a short gap can't hide on a border.
    for (std::size_t at = 5 * ms; at < 2 * RATE; at += ms)
        EXPECT_GT(loudness(rubbed.subspan(at, 2 * ms)), body / 2) << "a hole " << at / ms << " ms in";
}

}  // namespace
}  // namespace salon
