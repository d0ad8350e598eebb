#include "backends/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int MS = Mixer::RATE / 1000;

Decoding decoded(Samples samples) {
    auto owned = std::make_shared<const Samples>(std::move(samples));
    std::promise<std::shared_ptr<const Sound>> sound;
    sound.set_value(std::make_shared<const Sound>(Sound{*owned, owned, Sound::is_seamless(*owned)}));
    return sound.get_future().share();
}

// Made to loop: loud from the first sample to the last.
Samples level(int ms, std::int16_t value) { return Samples(static_cast<std::size_t>(ms * MS), value); }
Samples noise(int ms) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> sample(-6000, 6000);
    Samples made(static_cast<std::size_t>(ms * MS));
    for (auto& each : made) each = static_cast<std::int16_t>(sample(random));
    return made;
}
// Made to be played once: it swells from silence, and is cut off loud.
Samples swell(int ms, std::int16_t value) {
    Samples made = level(ms, value);
    for (int i = 0; i < 20 * MS; ++i) made[i] = static_cast<std::int16_t>(value * std::max(0, i - 10 * MS) / (10 * MS));
    return made;
}

// What is heard over that many milliseconds, with each thing done at its time.
Samples heard_over(Mixer& mixer, int ms, const std::map<int, std::function<void()>>& at_ms) {
    Samples out;
    for (int now = 0; now < ms; ++now) {
        if (at_ms.contains(now)) at_ms.at(now)();
        Samples piece(MS);
        mixer.mix(piece, true);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

int largest_step(const Samples& samples) {
    int step = std::abs(samples.front());
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// A sound cut on or off mid-wave steps by the whole of its level at once; none here steps by more than a
// ramp of a couple of milliseconds does. And all of them end in silence.
TEST(Mixer, NothingStartsStopsOrEndsOnACut) {
    constexpr std::int16_t LOUD = 8000;
    const auto play = [](Mixer& mixer, int id, Samples sound, bool loop = false) {
        return [&mixer, id, sound, loop] { mixer.play(id, decoded(sound), "sound", loop, 1); };
    };
    const struct {
        const char* what;
        std::function<std::map<int, std::function<void()>>(Mixer&)> script;
    } cases[] = {
        {"a start and a stop",
         [&](Mixer& m) {
             return std::map<int, std::function<void()>>{{0, play(m, 1, level(500, LOUD), true)},
                                                         {100, [&m] { m.stop(1); }}};
         }},
        {"a play again while it sounds",
         [&](Mixer& m) {
             return std::map<int, std::function<void()>>{{0, play(m, 1, level(100, LOUD))},
                                                         {50, play(m, 2, level(100, LOUD))}};
         }},
        {"the end of a sound made to loop, played once",
         [&](Mixer& m) {
             return std::map<int, std::function<void()>>{{0, play(m, 1, level(100, LOUD))}};
         }},
        {"the end of a sound made to play once",
         [&](Mixer& m) {
             return std::map<int, std::function<void()>>{{0, play(m, 1, swell(100, LOUD))}};
         }},
        {"a pause, a resume, a hold and a stop of all",
         [&](Mixer& m) {
             return std::map<int, std::function<void()>>{
                 {0, play(m, 1, level(100, LOUD), true)}, {20, [&m] { m.pause_all(); }},
                 {40, [&m] { m.resume_all(); }},          {60, [&m] { m.hold(true); }},
                 {80, [&m] { m.hold(false); }},           {100, [&m] { m.stop_all(); }}};
         }},
        {"an effect that gives way to the thirty-third",
         [&](Mixer& m) {
             std::map<int, std::function<void()>> script{
                 {50, [&m] { m.play(99, decoded(level(100, 1)), "last", false, 1); }}};
             script[0] = [&m] {
                 for (int id = 1; id <= Mixer::CHANNELS; ++id)
                     m.play(id, decoded(level(500, id == 1 ? LOUD : 0)), "effect " + std::to_string(id), id > 1, 1);
             };
             return script;
         }},
    };
    for (const auto& [what, script] : cases) {
        Mixer mixer;
        const Samples out = heard_over(mixer, 300, script(mixer));
        EXPECT_LT(largest_step(out), LOUD / 50) << what;
        EXPECT_EQ(out.back(), 0) << what;
        EXPECT_GT(*std::ranges::max_element(out), LOUD * 0.99) << what << " is heard";
    }
}

// Over 10 ms, in decibels against the sound's own loudness, every millisecond from `from_ms` to `to_ms`.
std::vector<double> envelope(const Samples& samples, int from_ms, int to_ms) {
    const auto rms = [&](std::size_t start, std::size_t count) {
        double sum = 0;
        for (std::size_t i = start; i < start + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    const double whole = 6000 / std::sqrt(3.0);
    std::vector<double> found;
    for (int ms = from_ms; ms < to_ms; ++ms) found.push_back(20 * std::log10(rms(ms * MS, 10 * MS) / whole + 1e-9));
    return found;
}

// A rub's clip is played again each time that its gate opens: a little before its last play ends, as it
// ends, or a frame or two after. As long as the rubbing goes on it is one sound, neither louder nor softer.
TEST(Mixer, APlayAgainGoesOnWithoutAHoleOrADoubling) {
    constexpr int LENGTH_MS = 300, PLAYS = 6;
    for (const int gap_ms : {-14, 0, 3, 17}) {
        Mixer mixer;
        const Decoding clip = decoded(noise(LENGTH_MS));
        std::map<int, std::function<void()>> script;
        for (int play = 0; play < PLAYS; ++play)
            script[play * (LENGTH_MS + gap_ms)] = [&, play] { mixer.play(play, clip, "rub", false, 1); };
        const int last_ms = (PLAYS - 1) * (LENGTH_MS + gap_ms) + LENGTH_MS;
        const auto heard = envelope(heard_over(mixer, last_ms + 100, script), 5, last_ms - 50);
        EXPECT_GT(std::ranges::min(heard), -1.5) << "a gap of " << gap_ms << " ms";
        EXPECT_LT(std::ranges::max(heard), 1.5) << "a gap of " << gap_ms << " ms";
    }
}

TEST(Mixer, APauseHoldsItsPlaceAndWhatStartsAfterwardsPlays) {
    Mixer mixer;
    Samples counting(3000);
    for (std::size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<std::int16_t>(1000 + i);
    mixer.play(1, decoded(counting), "count", false, 1);
    Samples out(500);
    mixer.mix(out, true);
    mixer.pause_all();
    mixer.play(2, decoded(level(100, 0)), "quiet", true, 1);
    mixer.mix(out, true);
    EXPECT_EQ(out.back(), 0);
    const auto playing = mixer.playing();
    ASSERT_EQ(playing.size(), 2U);
    EXPECT_FALSE(playing[0].heard);
    EXPECT_TRUE(playing[1].heard);
    mixer.resume_all();
    Samples resumed(Mixer::FADE + 1);
    mixer.mix(resumed, true);
    EXPECT_NEAR(resumed.back(), 1000 + 500 + Mixer::FADE + Mixer::FADE, 2) << "where it left off, and a fade on";
}

// What loops for seconds is its takes one after another, not the shortest of them over and over.
TEST(Mixer, ALoopGoesOnWithItsTakesInTurn) {
    Mixer mixer;
    const Decoding first = decoded(level(20, 1000)), second = decoded(level(20, 2000));
    const Samples heard = heard_over(mixer, 100, {{0, [&] { mixer.play(1, first, "rub", true, 1, {second, first}); }}});
    std::vector<int> each_take;
    for (const int ms : {10, 30, 50, 70, 90}) each_take.push_back(heard[static_cast<std::size_t>(ms * MS)]);
    EXPECT_EQ(each_take, (std::vector<int>{1000, 2000, 1000, 2000, 1000}));
}

}  // namespace
}  // namespace engine
