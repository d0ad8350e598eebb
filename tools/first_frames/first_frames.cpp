// salon-first-frames FILE: builds, without a window, each level's first scene and every scene of the
// game's list, and writes down the pictures that its first frames draw. The engine decodes them ahead
// from that list (Assets::foresee), so it is right for whatever the scenes are today.

#include "activities/levels.h"
#include "activities/nail_art/match_style.h"
#include "hosts/scripted/player.h"

#include <fstream>

namespace salon {
namespace {

// Notes what would reach the canvas, in the order drawn.
class FirstFrame : public Renderer {
public:
    std::vector<std::string> pictures;

    void draw(Image& image, const Transform& to_canvas, Colour tint, const Rect& part) override {
        if (tint.a != 0 && !to_canvas.hull(part).cut_to({{}, CANVAS}).empty()) note(image);
    }
    void push_clip(Image& mask, const Transform&, bool) override { note(mask); }

private:
    void note(const Image& image) {
        if (!image.path.empty() && std::ranges::find(pictures, image.name) == pictures.end())
            pictures.push_back(image.name);
    }
};

using Make = std::function<std::unique_ptr<Scene>()>;

// Over its first half second, as what slides in then is wanted before a worker would get to it.
std::vector<std::string> first_frame(Player& player, const Make& make) {
    director().replace_scene(make());
    player.frame();
    const Scene* scene = director().scene();
    FirstFrame frames;
    std::vector<Lifted> scratch;
    for (int frame = 0; frame < 30 && director().scene() == scene; ++frame, player.frame())
        director().scene()->render(frames, scratch);
    return frames.pictures;
}

// Only what every style shows: the rest is the chosen style's own.
std::vector<std::string> any_style(Player& player) {
    std::vector<std::string> common;
    for (int style = 1; style <= 15; ++style) {
        N_matchselected = style;
        auto pictures = first_frame(player, NailMatchStyleView::createScene);
        if (style == 1) common = pictures;
        else
            std::erase_if(common,
                          [&](const std::string& name) { return std::ranges::find(pictures, name) == pictures.end(); });
    }
    return common;
}

}  // namespace
}  // namespace salon

int main(int argc, char** argv) {
    using namespace salon;
    if (argc != 2) {
        std::fprintf(stderr, "usage: salon-first-frames FILE\n");
        return 2;
    }
    Player player;
    std::map<std::string, std::vector<std::string>> rows;
    for (const auto& [level, make] : dispatch_table) rows[format("level %d", level)] = first_frame(player, make);
    for (const auto& [name, make] : every_scene())
        rows[name] = name == std::string_view(NailMatchStyleView::NAME) ? any_style(player) : first_frame(player, make);

    std::ofstream file(argv[1]);
    for (const auto& [scene, pictures] : rows) {
        file << scene;
        for (const std::string& picture : pictures) file << '\t' << picture;
        file << '\n';
    }
    return file.good() ? 0 : 1;
}
