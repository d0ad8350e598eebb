#pragma once

#include <string>
#include <string_view>

namespace engine {

// Writes beside the file, syncs, then renames: killed at any moment, `path` holds the old bytes or
// the new. A failure is logged and leaves the old file whole.
bool replace_file(const std::string& path, std::string_view bytes);

bool file_exists(const std::string& path);

}  // namespace engine
