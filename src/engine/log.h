#pragma once

#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// One line on standard error.
void log_error(const std::string& line);
// The same, but silent in the optimised build.
void log_debug(const std::string& line);

}  // namespace engine
