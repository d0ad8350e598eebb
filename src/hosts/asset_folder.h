#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace salon {

// The assets lie beside the programs' folder, whatever the working directory.
inline std::string asset_folder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programs(SDL_GetBasePath(), SDL_free);
    return (std::filesystem::path(programs ? programs.get() : "") / "../assets").lexically_normal();
}

}  // namespace salon
