#pragma once

#include "engine/platform.h"

#include <future>
#include <map>

namespace engine {

// Settings that outlive the game, in a file of `key=value` lines. After every frame the engine has what
// changed written on a thread of its own, as writing waits for the disk.
class Store {
public:
    Store(std::string path, Observer& observer);
    Store(const Store&) = delete;
    ~Store() { flush(); }

    // An absent key reads as 0, or false.
    int get_int(std::string_view key) const;
    bool get_bool(std::string_view key) const { return get_int(key) != 0; }
    void set(const std::string& key, std::variant<bool, int> value);
    // Has it all on the disk when it returns.
    void flush();
    // Has what changed written soon, without waiting; if a write is still under way, at the next call.
    void save_soon();

private:
    std::string text() const;

    bool load();
    void set_aside() const;

    std::string path_;
    Observer& observer_;
    std::map<std::string, std::variant<bool, int>, std::less<>> values_;
    bool changed_ = false;
    std::future<void> saving_;
};

}  // namespace engine
