/*
 * Builds printf-style text and writes lines to standard error.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list values;
    va_start(values, pattern);
    std::string text(std::vsnprintf(nullptr, 0, pattern, values), '\0');
    va_end(values);
    // The first pass, which only measures, uses up the list, so it is started again for the
    // writing pass.
    va_start(values, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, values);
    va_end(values);
    return text;
}

void log_error(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void log_debug([[maybe_unused]] const std::string& line) {
#ifndef NDEBUG
    log_error(line);
#endif
}

}  // namespace engine
