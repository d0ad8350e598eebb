#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded samples: mono, 16 bits, at the mixer's rate.
struct Sound {
    std::span<const std::int16_t> samples;
    std::shared_ptr<const void> owner;  // of the samples
    // It starts and ends loud, as a sound made to loop does: its end runs on into its start.
    bool seamless = false;

    static bool is_seamless(std::span<const std::int16_t> samples);
};
// Null when the file couldn't be read.
using Decoding = std::shared_future<std::shared_ptr<const Sound>>;

// All that is heard, mixed in one place for the sound device and for a recording alike. Nothing starts or
// ends on a cut: a start ramps up over a few milliseconds; a sound played again while its last play still
// sounds crossfades into it; a stop, a pause and the natural end of a sound fade; and a sound made to loop
// that is played once runs on into its start while it fades, so that playing it again leaves no hole.
// Its calls may come from any thread.
class Mixer {
public:
    static constexpr int RATE = 44100;
    // Sounds at once, but for those that are fading out.
    static constexpr int CHANNELS = 32;
    static constexpr int START = 132;  // 3 ms
    static constexpr int FADE = 441;   // 10 ms: a stop, a pause, a resume, a crossfade, an end
    // The fade of a seamless sound beyond its end, 80 ms: it is still nearly whole a frame or a device's
    // mixing later, when a rub that goes on plays it again.
    static constexpr int RUN_ON = 3528;

    struct Playing {
        int id;
        std::string name;
        bool heard;  // neither paused nor held
    };

    // `name` tells which sounds are plays of one: a new play crossfades from an old one of that name.
    // When all channels are taken the oldest effect gives way; a loop never does. A loop that has other
    // takes goes on with each in turn at its end (`then`, its own sound among them), so that what is heard
    // for seconds is longer than any one of them; takes made for that join where one ends and the next starts.
    void play(int id, Decoding sound, std::string name, bool loop, float volume, std::vector<Decoding> then = {});
    void stop(int id);
    void stop_all();
    // Only what is playing now pauses; a sound started afterwards plays.
    void pause_all();
    void resume_all();
    // Held, it is silent. Let go, it plays what has neither been paused nor stopped meanwhile.
    void hold(bool held);

    // The next samples. A sound that is still being decoded is waited for, or else starts late.
    void mix(std::span<std::int16_t> out, bool wait_for_decoding);
    // What has been neither stopped nor has ended, in the order played.
    std::vector<Playing> playing() const;

private:
    enum class Aim : std::uint8_t { Heard, Paused, Stopped };
    // Plain ones ease in and out; the crossfade's keep the sum of two uncorrelated sounds as loud.
    enum class Shape : std::uint8_t { Smooth, Power };

    struct Voice {
        int id = 0;
        std::string name{};
        Decoding decoding{};
        std::shared_ptr<const Sound> sound{};
        bool loop = false;
        float volume = 1;
        bool paused = false;  // by the game
        Aim aim = Aim::Heard;
        std::size_t position = 0;
        bool running_on = false;
        std::vector<Decoding> then{};  // the takes that a loop goes on with, in turn
        std::size_t next_take = 0;
        // Gain goes from `from` to `to` along `length` samples.
        float gain = 0, from = 0, to = 0;
        int along = 0, length = 0;
        Shape shape = Shape::Smooth;

        void ramp(float goal, int samples, Shape how);
        bool silent() const { return gain == 0 && to == 0; }
        // Answers false once it has gone silent for good.
        bool mix_into(std::span<float> out);
        float next_gain();
        // At a loop's end: the next take, if it has been decoded; else this one again.
        void go_on_to_next_take();
    };

    void make_heard_or_not(Voice& voice);
    void fade_out(Voice& voice, int samples, Shape how);
    void take_channel();
    Voice* same_running_on(const Decoding& sound, const std::string& name);

    mutable std::mutex lock_;
    std::vector<Voice> voices_;
    std::vector<float> sum_;
    bool held_ = false;
};

}  // namespace engine
