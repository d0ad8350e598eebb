/*
 * Keeps a list of voices and adds them sample by sample into one 16-bit stream, moving each gain
 * along a ramp so that changes don't click. Playing, stopping, pausing and holding set a voice's
 * aim and ramp; mix() then carries the ramp out and drops voices that have ended. One lock covers
 * the list, so these calls and mix() may come from different threads. A voice whose aim is Stopped
 * may still sound, but no longer takes a channel.
 */
#include "backends/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Below this, -50 dBFS, the edge of a sound is silence: a sound made to play once fades to it.
constexpr double LOUD_EDGE = 32768 * 0.00316;
constexpr std::size_t EDGE = 220;       // 5 ms
constexpr std::size_t JUST_BEGUN = 44;  // 1 ms

double loudness(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Maps the share of a ramp that is done, 0 to 1, onto the share of the gain's change. With power,
// a rise from 0 follows a sine and a fall from 1 a cosine: halfway both gains are about 0.707, and
// their squares add up to 1.
float shaped(float along, bool rising, bool power) {
    constexpr float QUARTER = std::numbers::pi_v<float> / 2;
    if (!power) return along * along * (3 - 2 * along);
    return rising ? std::sin(along * QUARTER) : 1 - std::cos(along * QUARTER);
}

}  // namespace

// Needs more than 440 samples, so that the two edges don't overlap and loudness() isn't given an
// empty span.
bool Sound::is_seamless(std::span<const std::int16_t> samples) {
    return samples.size() > 2 * EDGE && loudness(samples.first(EDGE)) > LOUD_EDGE &&
           loudness(samples.last(EDGE)) > LOUD_EDGE;
}

// Starts from the present gain, so a new ramp can interrupt another without a jump. A smooth one
// from 0.5 to 0 over 441 samples gets a length of 221; one already at its goal gets 0, and
// next_gain() then leaves the gain alone.
void Mixer::Voice::ramp(float goal, int samples, Shape how) {
    from = gain;
    to = goal;
    along = 0;
    // A fade that starts halfway takes half as long, as the stops always have.
    length = how == Shape::Smooth ? static_cast<int>(std::lround(static_cast<float>(samples) * std::abs(goal - gain)))
                                  : samples;
    shape = how;
    if (length == 0) gain = goal;
}

float Mixer::Voice::next_gain() {
    if (along < length) {
        ++along;
        const float share = static_cast<float>(along) / static_cast<float>(length);
        // The last step takes the goal itself, not a rounded sum, since silent() compares with
        // exactly 0.
        gain = along == length ? to : from + (to - from) * shaped(share, to > from, shape == Shape::Power);
    }
    return gain;
}

// A take still being decoded isn't waited for, and next_take stays, so the same one is tried at
// the next end. One that failed or is empty is passed over, and the present sound repeats.
void Mixer::Voice::go_on_to_next_take() {
    if (then.empty()) return;
    const Decoding& next = then[next_take];
    if (next.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    next_take = (next_take + 1) % then.size();
    if (const auto& take = next.get(); take && !take->samples.empty()) sound = take;
}

bool Mixer::Voice::mix_into(std::span<float> out) {
    std::span<const std::int16_t> samples = sound->samples;
    for (float& sum : out) {
        // A paused voice stays in the list with its position frozen; a stopped one answers false,
        // and mix() erases it.
        if (aim != Aim::Heard && silent()) return aim == Aim::Paused;
        sum += static_cast<float>(samples[position]) * next_gain() * volume;
        if (!loop && !running_on && aim == Aim::Heard && !sound->seamless && position + FADE == samples.size()) {
            aim = Aim::Stopped;
            ramp(0, FADE, Shape::Smooth);
        }
        if (++position < samples.size()) continue;
        if (!loop && !sound->seamless) return false;
        position = 0;
        if (loop) {
            go_on_to_next_take();
            // The span still views the previous take, which may have been freed by now.
            samples = sound->samples;
        }
        // A seamless sound shorter than its fade wraps again: one of 1000 samples passes its end
        // three more times within the 3528 of RUN_ON.
        if (loop || running_on) continue;
        running_on = true;
        if (aim == Aim::Heard) ramp(0, RUN_ON, Shape::Smooth);
        aim = Aim::Stopped;
    }
    return true;
}

// A stopped voice doesn't go back to being heard here. If it is still running on, though, a pause
// or a hold shortens its long tail to the ordinary fade.
void Mixer::make_heard_or_not(Voice& voice) {
    const bool wanted = !held_ && !voice.paused;
    if (wanted && voice.aim == Aim::Paused) {
        voice.aim = Aim::Heard;
        voice.ramp(1, FADE, Shape::Smooth);
    } else if (!wanted && voice.aim == Aim::Heard) {
        voice.aim = Aim::Paused;
        voice.ramp(0, FADE, Shape::Smooth);
    } else if (!wanted && voice.running_on) {
        voice.ramp(0, FADE, Shape::Smooth);
    }
}

void Mixer::fade_out(Voice& voice, int samples, Shape how) {
    voice.aim = Aim::Stopped;
    voice.ramp(0, samples, how);
}

// When all channels are taken, fades the voice with the lowest id that isn't a loop. Its aim
// becomes Stopped at once, which frees the channel while it still sounds. If loops hold all 32,
// nothing is freed and play() drops the new sound.
void Mixer::take_channel() {
    const auto taken = std::ranges::count_if(voices_, [](const Voice& voice) { return voice.aim != Aim::Stopped; });
    if (taken < CHANNELS) return;
    Voice* oldest = nullptr;
    for (Voice& voice : voices_)
        if (!voice.loop && voice.aim != Aim::Stopped && (!oldest || voice.id < oldest->id)) oldest = &voice;
    if (oldest) fade_out(*oldest, FADE, Shape::Smooth);
}

Mixer::Voice* Mixer::same_running_on(const Decoding& sound, const std::string& name) {
    // Calling get() on an unfinished decoding would block with the lock held, so that counts as no
    // match.
    if (sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    const auto found = std::ranges::find_if(voices_, [&](const Voice& voice) {
        return voice.running_on && voice.position < JUST_BEGUN && voice.name == name && voice.sound == sound.get();
    });
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::play(int id, Decoding sound, std::string name, bool loop, float volume, std::vector<Decoding> then) {
    // As finely as the device's mixer has always set a volume.
    volume = std::round(volume * 128) / 128;
    const std::scoped_lock lock(lock_);
    take_channel();
    if (std::ranges::count_if(voices_, [](const Voice& voice) { return voice.aim != Aim::Stopped; }) >= CHANNELS)
        return;
    if (Voice* running_on = same_running_on(sound, name)) {
        // It has only just run on past its end into its own start, which is this play's start: a crossfade
        // would add the sound to itself. Any later, a play that starts at the start is the better.
        *running_on = {.id = id,
                       .name = std::move(running_on->name),
                       .sound = std::move(running_on->sound),
                       .loop = loop,
                       .volume = volume,
                       .aim = held_ ? Aim::Paused : Aim::Heard,
                       .position = running_on->position,
                       .gain = running_on->gain};
        running_on->ramp(held_ ? 0 : 1, FADE, Shape::Smooth);
        return;
    }
    bool crossfading = false;
    for (Voice& old : voices_) {
        if (old.name != name || old.loop || old.aim == Aim::Paused) continue;
        if (!old.sound) old.aim = Aim::Stopped;  // never heard: it gives way at once
        if (!old.sound || old.silent()) continue;
        if (old.aim == Aim::Stopped && !old.running_on) continue;  // the game stopped it: it fades already
        fade_out(old, FADE, Shape::Power);
        crossfading = true;
    }
    Voice& voice = voices_.emplace_back(Voice{.id = id,
                                              .name = std::move(name),
                                              .decoding = std::move(sound),
                                              .loop = loop,
                                              .volume = volume,
                                              .aim = held_ ? Aim::Paused : Aim::Heard,
                                              .then = loop ? std::move(then) : std::vector<Decoding>{}});
    // While held, the new voice stays silent at position 0 until make_heard_or_not() fades it in.
    if (!held_) voice.ramp(1, crossfading ? FADE : START, Shape::Power);
}

void Mixer::stop(int id) {
    const std::scoped_lock lock(lock_);
    for (Voice& voice : voices_)
        if (voice.id == id && voice.aim != Aim::Stopped) fade_out(voice, FADE, Shape::Smooth);
}

void Mixer::stop_all() {
    const std::scoped_lock lock(lock_);
    for (Voice& voice : voices_)
        if (voice.aim != Aim::Stopped) fade_out(voice, FADE, Shape::Smooth);
}

void Mixer::pause_all() {
    const std::scoped_lock lock(lock_);
    for (Voice& voice : voices_) {
        voice.paused = true;
        make_heard_or_not(voice);
    }
}

void Mixer::resume_all() {
    const std::scoped_lock lock(lock_);
    for (Voice& voice : voices_) {
        voice.paused = false;
        make_heard_or_not(voice);
    }
}

void Mixer::hold(bool held) {
    const std::scoped_lock lock(lock_);
    held_ = held;
    for (Voice& voice : voices_) make_heard_or_not(voice);
}

void Mixer::mix(std::span<std::int16_t> out, bool wait_for_decoding) {
    const std::scoped_lock lock(lock_);
    sum_.assign(out.size(), 0);
    std::erase_if(voices_, [&](Voice& voice) {
        if (!voice.sound) {
            // Stopped before it was ever heard.
            if (voice.aim == Aim::Stopped) return true;
            // The voice keeps position 0, so a late sound still plays from its beginning.
            if (!wait_for_decoding && voice.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return false;
            voice.sound = voice.decoding.get();
            if (!voice.sound || voice.sound->samples.empty()) return true;
        }
        return !voice.mix_into(sum_);
    });
    // Clipped once, after all voices are added: 30000 + 30000 gives 32767, but 30000 + 30000 -
    // 30000 keeps 30000.
    std::ranges::transform(sum_, out.begin(), [](float sum) {
        return static_cast<std::int16_t>(std::clamp(std::lround(sum), -32768L, 32767L));
    });
}

std::vector<Mixer::Playing> Mixer::playing() const {
    const std::scoped_lock lock(lock_);
    std::vector<Playing> found;
    for (const Voice& voice : voices_)
        if (voice.aim != Aim::Stopped) found.push_back({voice.id, voice.name, voice.aim == Aim::Heard});
    return found;
}

}  // namespace engine
