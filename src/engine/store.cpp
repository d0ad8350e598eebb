#include "engine/store.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/waits.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <utility>

namespace engine {
namespace {

std::optional<std::variant<bool, int>> parse(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

std::string print(std::variant<bool, int> value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::to_string(std::get<int>(value));
}

}  // namespace

// Only something outside the game can damage the file, as its writes are atomic. What can still be read
// is kept, the damaged file is set aside, and the next flush writes a whole one again.
Store::Store(std::string path, Observer& observer) : path_(std::move(path)), observer_(observer) {
    if (!file_exists(path_) || load()) return;
    set_aside();
    changed_ = true;
}

bool Store::load() {
    std::ifstream file(path_);
    bool whole = true;
    for (std::string line; std::getline(file, line);) {
        const auto split = line.rfind('=');
        const auto value = split == std::string::npos ? std::nullopt : parse(std::string_view(line).substr(split + 1));
        if (value) values_[line.substr(0, split)] = *value;
        else whole = false;
    }
    return whole && file.eof();
}

void Store::set_aside() const {
    std::string aside = path_ + ".corrupt";
    for (int n = 2; file_exists(aside); ++n) aside = format("%s.corrupt%d", path_.c_str(), n);
    const bool moved = std::rename(path_.c_str(), aside.c_str()) == 0;
    log_error("Can't read " + path_ + (moved ? "; it is kept as " + aside : ""));
}

int Store::get_int(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : std::visit([](int value) { return value; }, found->second);
}

void Store::set(const std::string& key, std::variant<bool, int> value) {
    values_[key] = value;
    changed_ = true;
    observer_.value_stored(key, value);
}

std::string Store::text() const {
    std::string text;
    for (const auto& [key, value] : values_) text.append(key).append("=").append(print(value)).append("\n");
    return text;
}

// After a failure the next change tries again, so a full disk costs one log line a change, not one a frame.
void Store::flush() {
    const Waiting waiting("write", "settings");
    if (saving_.valid()) saving_.wait();
    if (std::exchange(changed_, false)) replace_file(path_, text());
}

void Store::save_soon() {
    if (!changed_ || (saving_.valid() && saving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    changed_ = false;
    saving_ = std::async(std::launch::async, [path = path_, text = text()] { replace_file(path, text); });
}

}  // namespace engine
