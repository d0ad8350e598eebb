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

    void expect_to_reach_next() {
        EXPECT_TRUE(finger.play_level());
        EXPECT_THAT(player.missing(), IsEmpty());
        EXPECT_THAT(player.loops(), ElementsAre(MUSIC));
    }
};

}  // namespace salon
