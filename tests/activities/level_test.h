#pragma once

#include "routes/route.h"

#include <gmock/gmock.h>

namespace salon {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr auto MUSIC = "BG_FV_Fountain_View_Finish.mp3";

// A fresh game with one level open, and a finger to follow its route.
template <class View, int LEVEL>
struct LevelTest : testing::Test {
    Player player;
    Finger finger{player};

    LevelTest() { player.open(LEVEL); }

    View& view() { return *player.scene<View>(); }

    // Opens the level again, squeezed under a banner of a fifth of the frame.
    void show_banner() {
        player.answer("bannerHeight", "205");
        player.open(LEVEL);
    }

    // Taps the middle of the control, then lets that long pass.
    void tap(const Node* control, double wait = 1) {
        player.tap(on_canvas(control));
        player.wait(wait);
    }

    template <class Step>
    [[nodiscard]] bool play_to(Step step) {
        return finger.play_until([&] { return player.scene<View>() && view().Step_No == step; });
    }

    long times_played(std::string_view file) const { return std::ranges::count(player.sounds(), file); }

    // Plays the level to its end. Whenever one of these dims shows on the canvas, it must cover all of it, so that
    // no edge of it is ever seen; answers on how many frames one was seen fading in or out.
    int frames_fading(std::initializer_list<std::string_view> dims) {
        std::vector<const Sprite*> shades;
        view().walk([&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && std::ranges::find(dims, sprite->image_name()) != dims.end()) shades.push_back(sprite);
        });
        EXPECT_GE(shades.size(), dims.size());
        int fading = 0, edged = 0;
        EXPECT_TRUE(finger.play_until([&] {
            if (!player.scene<View>()) return true;
            for (const Sprite* shade : shades) {
                const Rect box = shade->to_canvas().hull({{}, shade->size});
                if (!shade->shown_with_ancestors() || shade->opacity == 0 || box.empty() || !box.overlaps({{}, CANVAS}))
                    continue;
                edged += box.low != Vec2{} || box.high != CANVAS;
                fading += shade->opacity < 255;
            }
            return false;
        }));
        EXPECT_EQ(edged, 0);
        return fading;
    }

    void expect_to_reach_next() {
        EXPECT_TRUE(finger.play_level());
        EXPECT_THAT(player.missing(), IsEmpty());
        EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
    }
};

}  // namespace salon
