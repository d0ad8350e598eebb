/*
 * Declares a Codec that reads and writes PNG pictures and draws text through SDL's libraries.
 */
#pragma once

#include "engine/platform.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>

namespace engine {

class SdlCodec : public Codec {
public:
    SdlCodec();
    ~SdlCodec() override;

    Pixels read_png(const std::string& path) override;
    std::string encode_png(const Pixels& pixels) override;
    Pixels draw_text(const std::string& font_path, const TextStyle& style, const std::string& text) override;

private:
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    // By path and size; a font that failed to open stays as null.
    std::map<std::pair<std::string, int>, Font> fonts_;
};

}  // namespace engine
