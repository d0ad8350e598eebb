/*
 * Runs the real codec and speaker over the shipped assets, which are found by listing their
 * folder, so a new picture, font or sound is checked without being named here. The fixture points
 * the platform at that folder and at its own codec, and picks SDL's dummy audio driver. The driver
 * comes from the environment when a speaker is made, so a test that wants another one sets it
 * first. Tests of sound then read the mixer's state, or the samples that a disk driver wrote.
 */
#include "backends/sdl_codec.h"
#include "backends/sdl_speaker.h"
#include "engine/stage.h"

#include <cmath>
#include <span>

namespace engine {
namespace {

std::string asset(const std::string& name) { return SALON_ASSETS "/" + name; }

// Endings include the dot and must match exactly, capitals too. What comes back is bare file
// names, which asset() turns into paths.
std::vector<std::string> assets_ending(std::initializer_list<std::string_view> endings) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SALON_ASSETS))
        if (std::ranges::count(endings, entry.path().extension().string())) names.push_back(entry.path().filename());
    // With no names, the callers' loops would pass without having checked a thing.
    EXPECT_FALSE(names.empty());
    return names;
}

struct Shipped : Stage {
    SdlCodec codec;

    Shipped() {
        game.platform.asset_folder = SALON_ASSETS;
        game.platform.codec = &codec;
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(Shipped, EveryPictureAndFontLoads) {
    for (const auto& name : assets_ending({".png"})) {
        const Vec2 size = Image::of(codec.read_png(asset(name)))->size;
        EXPECT_TRUE(size.x > 0 && size == assets().image(name)->size) << name;
    }
    // Four characters at size 40 come out wider than 40 only if the font gave real widths.
    for (const auto& name : assets_ending({".ttf"})) EXPECT_GT(Label({name, 40}, "10 %", {}).size.x, 40) << name;
}

TEST_F(Shipped, AnOutlineGoesRoundTheLetters) {
    const TextStyle plain{.font = "arial.ttf", .size = 37, .bold = true, .italic = true};
    TextStyle outlined = plain;
    outlined.outline = 2;
    outlined.outline_colour = {139, 39, 227};
    const Pixels inside = codec.draw_text(asset(plain.font), plain, "Loading 57 %");
    const Pixels drawn = codec.draw_text(asset(plain.font), outlined, "Loading 57 %");
    // An outline of 2 adds two rows above and two below.
    ASSERT_EQ(drawn.height, inside.height + 4);
    // Along the middle row: the outline's colour comes first, and the letters' white inside it.
    std::vector<Colour> row;
    // Half-transparent edge pixels are left out, as their blended colours would match neither the
    // outline nor the letters.
    for (int x = 0; x < drawn.width; ++x)
        if (const Colour c = drawn.at(x, drawn.height / 2); c.a == 255) row.push_back(c);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.front().g, 39);
    EXPECT_TRUE(std::ranges::any_of(row, [](Colour c) { return c.r == 255 && c.g == 255 && c.b == 255; }));
}

TEST_F(Shipped, EveryParticleFileEmitsPicturesThatExist) {
    for (const auto& name : assets_ending({".plist"})) {
        const auto recipe = assets().particles(name);
        // A recipe may emit at once or over time, but with both at zero nothing would ever appear.
        EXPECT_TRUE(!recipe->images.empty() && recipe->burst + recipe->rate > 0) << name;
        for (const auto& image : recipe->images) EXPECT_GT(image->size.x, 0) << name;
    }
    const auto burst = assets().particles("activitySelection.plist");
    // A negative duration would slip through the sum below, so it is ruled out first.
    EXPECT_GE(burst->duration, 0);
    // The last particle may be born as the duration ends and live the longest life: 0.2 + 0.7 +
    // 0.3 would just pass.
    EXPECT_LE(burst->duration + burst->life.middle + burst->life.spread, 1.2) << "it would get into the saved nail";
}

TEST_F(Shipped, EverySoundIsHeardAndNoneClips) {
    SdlSpeaker speaker;
    for (const auto& name : assets_ending({".mp3", ".ogg"})) {
        const auto clip = speaker.clip(asset(name));
        ASSERT_NE(clip, nullptr) << name;
        // Samples end at 32767, so a peak under 32000 can't have been cut flat at the top.
        const int peak = std::ranges::max(clip->samples);
        EXPECT_TRUE(peak > 1000 && peak < 32000) << name << " peaks at " << peak;
    }
}

// The music keeps its channel through a burst of effects, and stays paused.
TEST_F(Shipped, ABurstOfEffectsLeavesTheMusicItsChannel) {
    SdlSpeaker speaker;
    const std::string music = asset("BG_FV_Fountain_View_Finish.mp3");
    speaker.play(1, music, true, 0.1f);
    speaker.pause_all();
    for (int id = 2; id < 100; ++id) speaker.play(id, asset(id % 2 ? "cheer.mp3" : "bubble_pop.mp3"), false, 1);
    // Neither stop may change the count: 0 was never played, and play 2 has long been replaced by
    // later plays of the same file.
    speaker.stop(0);
    speaker.stop(2);
    const auto playing = speaker.mixer().playing();
    ASSERT_EQ(playing.size(), 3U) << "each effect played again crossfades from its last play";
    EXPECT_EQ(playing[0].name, music);
    EXPECT_FALSE(playing[0].heard);
    EXPECT_TRUE(playing[1].heard && playing[2].heard) << "what starts after a pause plays";
}

// What the device was given, from a speaker that stops or pauses a loop after a moment.
std::vector<std::int16_t> heard_until(const std::function<void(SdlSpeaker&)>& silence) {
    const std::string file = testing::TempDir() + "heard.raw";
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        // The inner block destroys the speaker, which closes the device, so the file is complete
        // before it is read.
        SdlSpeaker speaker;
        speaker.play(1, asset("dryer.mp3"), true, 1);
        SDL_Delay(300);
        silence(speaker);
        // Leaves time for the fade to reach the file.
        SDL_Delay(150);
    }
    // The environment belongs to the whole process, so later speakers would otherwise write to the
    // file too.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream raw(file, std::ios::binary);
    std::vector<std::int16_t> samples(std::filesystem::file_size(file) / 2);
    raw.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

// The root of the mean square. It needs at least one sample, or it divides by zero.
double loudness(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// A sound cut off mid-wave clicks; its last half millisecond should be almost silent.
TEST_F(Shipped, AStopOrAPauseDiesAwayWithoutAClick) {
    for (const auto& [what, silence] : std::initializer_list<std::pair<const char*, void (*)(SdlSpeaker&)>>{
             {"stop", [](SdlSpeaker& speaker) { speaker.stop(1); }},
             {"stop all", [](SdlSpeaker& speaker) { speaker.stop_all(); }},
             {"pause all", [](SdlSpeaker& speaker) { speaker.pause_all(); }},
             {"hold", [](SdlSpeaker& speaker) { speaker.hold(true); }}}) {
        const auto samples = heard_until(silence);
        // Searches backwards past the silence: for 5, 3, 0, 0 it stops at the 3, and end becomes
        // 2.
        const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](auto x) { return x != 0; });
        const auto end = static_cast<std::size_t>(samples.rend() - last);
        // Taking the last 8820 samples of a shorter span would be undefined.
        ASSERT_GT(end, 8820U) << what;
        const std::span heard(samples.data(), end);
        EXPECT_LT(loudness(heard.last(22)), 0.05 * loudness(heard.last(8820))) << what;
    }
}

int channels_heard(const SdlSpeaker& speaker) {
    return static_cast<int>(std::ranges::count(speaker.mixer().playing(), true, &Mixer::Playing::heard));
}

// The host's absence holds the speaker; the game's own pauses and resumes stand apart from it.
TEST_F(Shipped, HeldItIsSilentAndLetGoItPlaysWhatTheGameHasNotPaused) {
    SdlSpeaker speaker;
    speaker.play(1, asset("BG_FV_Fountain_View_Finish.mp3"), true, 0.1f);
    speaker.hold(true);
    speaker.play(2, asset("CR_Shower.mp3"), true, 1);
    EXPECT_EQ(channels_heard(speaker), 0) << "what starts while held waits";
    speaker.hold(false);
    EXPECT_EQ(channels_heard(speaker), 2);

    speaker.pause_all();
    speaker.hold(true);
    speaker.hold(false);
    EXPECT_EQ(channels_heard(speaker), 0) << "what the game had paused stays paused";
    speaker.hold(true);
    speaker.resume_all();
    EXPECT_EQ(channels_heard(speaker), 0) << "and what it resumes while held waits";
    speaker.hold(false);
    // Letting go twice is harmless: a hold is either on or off, not counted.
    speaker.hold(false);
    EXPECT_EQ(channels_heard(speaker), 2);
}

TEST_F(Shipped, WithoutASoundDeviceLoopsStillCount) {
    // SDL knows no driver of this name, so opening the device fails.
    SDL_setenv("SDL_AUDIODRIVER", "none at all", 1);
    SdlSpeaker speaker;
    game.platform.speaker = &speaker;
    EXPECT_TRUE(audio().is_looping(audio().loop("cheer.mp3")));
    // The local speaker dies before the fixture does, so the platform must stop pointing at it.
    game.platform.speaker = &silent<Speaker>();
}

}  // namespace
}  // namespace engine
