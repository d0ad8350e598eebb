#include "engine/assets.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/waits.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace engine {
namespace {

// Hit boxes need a picture's size long before anything needs its pixels, if anything ever does. This
// runs for most pictures of a scene while it is being built, so it is kept to three plain calls.
Vec2 png_size(const std::string& path) {
    std::array<char, 24> header{};
    if (const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        if (::read(file, header.data(), header.size()) != static_cast<ssize_t>(header.size())) header = {};
        ::close(file);
    }
    if (std::string_view(header.data(), 4) != "\x89PNG") return {};
    const auto number_at = [&](int at) {
        return static_cast<float>(static_cast<std::uint8_t>(header[at + 2]) << 8 |
                                  static_cast<std::uint8_t>(header[at + 3]));
    };
    return {number_at(16), number_at(20)};
}

std::string file_name(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

}  // namespace

std::shared_ptr<Image> Image::of(Pixels pixels) {
    const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    return std::make_shared<Image>(Image{.size = size, .pixels = std::move(pixels)});
}

const std::string& Assets::path_of(std::string_view name) {
    if (const auto known = paths_.find(name); known != paths_.end()) return known->second;
    std::string path = platform_.asset_folder + "/" + std::string(name);
    if (!file_exists(path)) {
        log_error("Missing asset: " + std::string(name));
        platform_.observer->asset_missing(name);
        path.clear();
    }
    return paths_[std::string(name)] = path;
}

void Assets::report_corrupt(std::string_view name) {
    if (corrupt_.emplace(name).second) log_error("Can't read " + std::string(name));
}

std::shared_ptr<Image> Assets::image(std::string_view name) {
    if (const auto known = images_.find(name); known != images_.end()) return known->second;
    auto image = images_[std::string(name)] = load_image(name);
    new_images_.push_back(image);
    return image;
}

std::shared_ptr<Image> Assets::load_image(std::string_view name) {
    if (name.starts_with('/')) {
        const auto read = std::ranges::find(reading_, name, &Reading::path);
        const Waiting waiting(read != reading_.end() ? "wait for reading" : "read", name);
        auto image =
            Image::of(read != reading_.end() ? read->pixels.get() : platform_.codec->read_png(std::string(name)));
        if (read != reading_.end()) reading_.erase(read);
        image->name = file_name(name);
        if (image->pixels.colours.empty()) report_corrupt(name);
        return image;
    }
    const std::string& path = path_of(name);
    const Vec2 size = png_size(path);
    if (!path.empty() && size == Vec2{}) report_corrupt(name);
    return std::make_shared<Image>(Image{.name = std::string(name), .size = size, .path = path});
}

std::shared_ptr<const ParticleRecipe> Assets::particles(std::string_view name) {
    if (const auto known = particles_.find(name); known != particles_.end()) return known->second;
    auto recipe = std::make_shared<ParticleRecipe>();
    if (const std::string& path = path_of(name); !path.empty() && !recipe->read(path, *this)) report_corrupt(name);
    return particles_[std::string(name)] = recipe;
}

void Assets::forget_images() {
    images_.clear();
    for (const auto& [key, image, until] : foreseen_) images_.emplace(key, image);
}

void Assets::release_unused_images() {
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(particles_, unused);
    std::erase_if(images_, unused);
    std::erase_if(new_images_, [](const auto& image) { return image.expired(); });
}

// A scene is built from the back to the front, and what it asks for first is mostly what shows first.
void Assets::prepare_new_images(Renderer& renderer) {
    for (; !new_images_.empty(); new_images_.pop_back())
        if (const auto image = new_images_.back().lock()) renderer.prepare(*image);
}

// A line for each scene: its name, then its pictures, all parted by tabs.
void Assets::read_first_frames() {
    first_frames_.emplace();
    std::ifstream file(platform_.asset_folder + "/" + FIRST_FRAMES);
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> fields;
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1)
            fields.push_back(line.substr(start, (end = line.find('\t', start)) - start));
        (*first_frames_)[fields.front()].assign(fields.begin() + 1, fields.end());
    }
}

void Assets::foresee(std::string_view scene, double until) {
    if (!first_frames_) read_first_frames();
    const auto known = first_frames_->find(scene);
    if (known == first_frames_->end()) return;
    for (const std::string& name : known->second) hold_for(name, image(name), until);
}

void Assets::read_ahead(std::string_view path, double until) {
    if (const auto known = images_.find(path); known != images_.end()) return hold_for(path, known->second, until);
    const auto read = std::ranges::find(reading_, path, &Reading::path);
    if (read != reading_.end()) {
        read->until = std::max(read->until, until);
        return;
    }
    auto pixels = std::async(std::launch::async,
                             [&codec = *platform_.codec, file = std::string(path)] { return codec.read_png(file); });
    reading_.push_back({std::string(path), pixels.share(), until});
}

void Assets::hold(std::string_view path, std::shared_ptr<Image> picture, double until) {
    picture->name = file_name(path);
    std::erase_if(foreseen_, [&](const Held& held) { return held.key == path; });
    std::erase_if(reading_, [&](const Reading& read) { return read.path == path; });
    images_.insert_or_assign(std::string(path), picture);
    hold_for(path, std::move(picture), until);
}

void Assets::hold_for(std::string_view key, std::shared_ptr<Image> image, double until) {
    const auto held = std::ranges::find(foreseen_, key, &Held::key);
    if (held == foreseen_.end()) foreseen_.push_back({std::string(key), std::move(image), until});
    else held->until = std::max(held->until, until);
}

void Assets::forget_unless_taken(std::string_view key, const std::shared_ptr<Image>& image) {
    if (const auto cached = images_.find(key);
        cached != images_.end() && cached->second == image && image.use_count() == 2)
        images_.erase(cached);
}

void Assets::let_go_of_foreseen(double now) {
    std::erase_if(foreseen_, [&](const Held& held) {
        if (held.until > now) return false;
        forget_unless_taken(held.key, held.image);
        return true;
    });
    std::erase_if(reading_, [&](const Reading& read) { return read.until <= now; });
}

void Assets::let_go(const std::vector<std::shared_ptr<Image>>& pictures) {
    for (const auto& picture : pictures) forget_unless_taken(picture->name, picture);
}

}  // namespace engine
