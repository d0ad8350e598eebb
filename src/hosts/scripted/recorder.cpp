/*
 * Appends what the game does to one list, stamped with the director's time. A query is recorded
 * first and answered second, from a map, with NO for a method that the map lacks.
 */
#include "hosts/scripted/recorder.h"

namespace salon {

void Recorder::call(std::string_view, std::string_view method, Arguments arguments) {
    record(Event::Kind::HostCall, method).arguments = arguments;
}

std::string Recorder::ask(std::string_view service, std::string_view method, Arguments arguments) {
    call(service, method, arguments);
    const auto known = answers_.find(method);
    return known == answers_.end() ? "NO" : known->second;
}

void Recorder::value_stored(std::string_view key, std::variant<bool, int> value) {
    record(Event::Kind::Stored, key).value = value;
}

Event& Recorder::record(Event::Kind kind, std::string_view name) {
    // Good only until the next event, since the vector may move: callers fill it in at once.
    return events.emplace_back(Event{kind, director().time(), std::string(name)});
}

Recorder::Names Recorder::names(Event::Kind kind) const {
    Names found;
    for (const Event& event : events)
        if (event.kind == kind) found.push_back(event.name);
    return found;
}

}  // namespace salon
