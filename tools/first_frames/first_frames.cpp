// salon-first-frames FILE: builds, without a window, every scene that a screen knows is coming, and writes
// down the pictures that its first frames draw. The engine decodes them ahead from that list
// (Assets::foresee), so it is right for whatever the scenes are today.

#include "activities/leg_spa/leg_spa_feet.h"
#include "activities/nail_art/decoration.h"
#include "activities/nail_art/designer.h"
#include "activities/nail_art/full_hand.h"
#include "activities/nail_art/match_style.h"
#include "activities/nail_art/start_screen.h"
#include "activities/nail_art/style_chooser.h"
#include "hosts/scripted/player.h"
#include "shell/dispatch.h"
#include "shell/screens/activity_popup.h"
#include "shell/screens/between_levels.h"
#include "shell/screens/exit_popup.h"
#include "shell/screens/level_list.h"
#include "shell/screens/main_menu.h"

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
    const auto add = [&](const Make& make) {
        auto pictures = first_frame(player, make);
        rows[director().scene()->name()] = std::move(pictures);
    };
    for (const auto& [level, make] : dispatch_table) rows[format("level %d", level)] = first_frame(player, make);
    for (const Make& make : std::initializer_list<Make>{
             Main_Screen::createScene, LevelScreen_New::createScene, LoadingScreen_Complete::createScene,
             Exit_PopUp_Ad_View::scene, PlayArea_NewScreen::createScene, LegSpa_Feet::createScene,
             NailArt_Sublevel_1::createScene, N_FullhandView::createScene, NailArt_Sublevel_2::createScene,
             [] { return FreeStyle_Nailview::createScene(); }, Decoration::createScene})
        add(make);
    rows["NailMatchStyleView"] = any_style(player);

    std::ofstream file(argv[1]);
    for (const auto& [scene, pictures] : rows) {
        file << scene;
        for (const std::string& picture : pictures) file << '\t' << picture;
        file << '\n';
    }
    return file.good() ? 0 : 1;
}
