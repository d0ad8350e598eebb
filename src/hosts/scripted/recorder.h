#pragma once

#include "shell/engine_words.h"

namespace salon {

// Something that the game did.
struct Event {
    enum class Kind : std::uint8_t { Sound, HostCall, Stored, Particles, Missing };

    Kind kind;
    double time;
    std::string name;                         // of the file, the method or the key
    std::vector<Host::Argument> arguments{};  // of a host call
    std::variant<bool, int> value{};          // what was stored; of a sound, whether it loops
};

// A host that has every method and no ads, and writes down all that it hears.
class Recorder : public Host, public Observer {
public:
    using Names = std::vector<std::string>;

    std::vector<Event> events;

    // The names in `events`, in order.
    Names sounds() const { return names(Event::Kind::Sound); }
    Names host_calls() const { return names(Event::Kind::HostCall); }
    Names stored_keys() const { return names(Event::Kind::Stored); }
    Names particles() const { return names(Event::Kind::Particles); }
    Names missing() const { return names(Event::Kind::Missing); }
    void clear_events() { events.clear(); }

    // What the host answers to that query from now on.
    void answer(const std::string& method, std::string text) { answers_[method] = std::move(text); }

private:
    void call(std::string_view service, std::string_view method, Arguments arguments) override;
    std::string ask(std::string_view service, std::string_view method, Arguments arguments) override;
    void sound_played(std::string_view file, bool loop) override { record(Event::Kind::Sound, file).value = loop; }
    void value_stored(std::string_view key, std::variant<bool, int> value) override;
    void particles_made(std::string_view file) override { record(Event::Kind::Particles, file); }
    void asset_missing(std::string_view file) override { record(Event::Kind::Missing, file); }

    Event& record(Event::Kind kind, std::string_view name);
    Names names(Event::Kind kind) const;

    std::map<std::string, std::string, std::less<>> answers_{{"bannerHeight", "0"}};
};

}  // namespace salon
