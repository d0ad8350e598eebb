#pragma once

#include "engine/platform.h"

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace engine {

// Whatever a renderer keeps for an image.
struct Texture {
    virtual ~Texture() = default;
};

// A picture comes from one of three places. An asset has a `path` and is only decoded to be drawn. One
// that couldn't be read again (text, a saved file, a stencil) keeps its `pixels`. A render target has neither.
struct Image {
    std::string name{};
    Vec2 size{};
    std::string path{};
    Pixels pixels{};
    bool editable = false;
    Rect edited{};  // of an editable image: what has changed since the renderer last looked
    std::unique_ptr<Texture> texture{};

    static std::shared_ptr<Image> of(Pixels pixels);
};

struct ParticleRecipe;

// The asset folder. A file that is missing or corrupt is logged once, and the game goes on without it.
class Assets {
public:
    explicit Assets(const Platform& platform) : platform_(platform) {}

    // Empty if there is no such file.
    const std::string& path_of(std::string_view name);
    void report_corrupt(std::string_view name);

    // By its name among the assets, or by a full path. Never null: a bad file gives an image of no size.
    std::shared_ptr<Image> image(std::string_view name);
    std::shared_ptr<const ParticleRecipe> particles(std::string_view name);

    // Sprites keep the images that they have; the next request reads the file anew, but for those foreseen.
    void forget_images();
    void release_unused_images();
    // Lets the renderer get ready for the images asked for since the last call.
    void prepare_new_images(Renderer& renderer);

    // Asks for the pictures that the first frame of a scene draws, so that the renderer has them ready
    // when it comes, and holds them until the time `until`. A scene is known by its name, or a level by
    // "level N", in FIRST_FRAMES, which the build writes by building every scene; one that isn't there
    // costs what it always did.
    void foresee(std::string_view scene, double until);
    // A picture file outside the assets, by its full path, that is sure to be asked for: it is read on a
    // thread of its own, and what it gives is held as a foreseen picture is.
    void read_ahead(std::string_view path, double until);
    // Takes a picture that the game has made as what the file `path` holds, so that asking for the file
    // finds it without reading it, and holds it until `until` as a foreseen one.
    void hold(std::string_view path, std::shared_ptr<Image> picture, double until);
    // Those held until `now` or before leave the cache unless something else has taken them.
    void let_go_of_foreseen(double now);
    // Pictures asked for ahead of need leave the cache at once, but for those that something besides the
    // cache and the caller has taken.
    void let_go(const std::vector<std::shared_ptr<Image>>& pictures);
    static constexpr const char* FIRST_FRAMES = "first_frames.txt";

private:
    std::shared_ptr<Image> load_image(std::string_view name);
    void read_first_frames();
    void hold_for(std::string_view key, std::shared_ptr<Image> image, double until);
    // Unless something besides the cache and the one who asks has it.
    void forget_unless_taken(std::string_view key, const std::shared_ptr<Image>& image);

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const Platform& platform_;
    ByName<std::string> paths_;
    ByName<std::shared_ptr<Image>> images_;
    ByName<std::shared_ptr<const ParticleRecipe>> particles_;
    std::set<std::string> corrupt_;
    std::vector<std::weak_ptr<Image>> new_images_;
    std::optional<ByName<std::vector<std::string>>> first_frames_;
    struct Held {
        std::string key;  // in `images_`
        std::shared_ptr<Image> image;
        double until;
    };
    struct Reading {
        std::string path;
        std::shared_future<Pixels> pixels;
        double until;
    };
    std::vector<Held> foreseen_;
    std::vector<Reading> reading_;
};

}  // namespace engine
