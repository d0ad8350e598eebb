#pragma once

#include "engine/platform.h"

#include <map>

namespace engine {

// Settings that outlive the game, in a file of `key=value` lines. The engine flushes after every frame.
class Store {
public:
    Store(std::string path, Observer& observer);
    Store(const Store&) = delete;
    ~Store() { flush(); }

    // An absent key reads as 0, or false.
    int get_int(std::string_view key) const;
    bool get_bool(std::string_view key) const { return get_int(key) != 0; }
    void set(const std::string& key, std::variant<bool, int> value);
    void flush();

private:
    bool load();
    void set_aside() const;

    std::string path_;
    Observer& observer_;
    std::map<std::string, std::variant<bool, int>, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
