// Every hint that a whole play shows is followed from where its fingertip is drawn, and must lead on.

#include "activities/back_spa/back_spa_view.h"
#include "activities/face_spa/face_spa_view.h"
#include "activities/hair_spa/hair_spa.h"
#include "activities/kit/nail_spa.h"
#include "activities/leg_spa/leg_spa_view.h"
#include "activities/nail_art/match_style.h"
#include "routes/hint_walk.h"
#include "routes/routes.h"
#include "shell/hand_indication.h"

#include <gmock/gmock.h>

namespace salon {
namespace {

using testing::IsEmpty;
using testing::Not;

std::string mix(std::initializer_list<int> values) {
    std::string signature;
    for (const int value : values) signature += format(signature.empty() ? "%d" : "/%d", value);
    return signature;
}

// What changes when a level moves on: the step, and the counts of steps that are taken over
// and over in one stage. The walker also sees a change of scene. The face spa goes back to the stage
// that it was in before its tool was taken up, and shows the next tool only a while later: its
// rewards, the steam and what has gone into the rose bowl tell that a step is done.
std::string stage_of(const Scene* scene, const Player& player) {
    if (const auto* face = dynamic_cast<const FaceSpa_View*>(scene)) {
        const auto rewards = std::ranges::count_if(
            player.particles(), [](const std::string& file) { return file.starts_with("ToolEndParticle"); });
        const auto in_bowl = std::ranges::count_if(
            std::array{face->Bowl_Powder, face->Bowl_Rose, face->Bowl_Rose_Water},
            [](const Sprite* layer) { return layer->busy() || (layer->visible && layer->scale.x > 0); });
        return mix({static_cast<int>(face->Step_No), face->Tool_No, face->Rose_Item_No, face->Pick_Count,
                    face->Cucumber_Count, face->View_Particle != nullptr, static_cast<int>(rewards),
                    static_cast<int>(in_bowl), face->Steam_Smoke->busy() || face->Steam_Smoke->opacity > 0});
    }
    // Taking up a tray tool or the knob leaves the back spa's stage as it is, and so do a wax patch filled
    // and a slider pass done at the stage of the stones.
    if (const auto* back = dynamic_cast<const Backspaview*>(scene))
        return mix({static_cast<int>(back->Step_No), back->Tool_No, back->Tool_Held, back->Slider.held(),
                    static_cast<int>(back->Slider_State), back->Stone_No, back->Stone_Out_No,
                    static_cast<int>(std::ranges::count(back->Wax_Patch, Backspaview::WAXED, &Node::tag))});
    if (const auto* leg = dynamic_cast<const LegSpa*>(scene))
        return mix({static_cast<int>(leg->Step_No), leg->Parts_Done});
    // A patch that is done shrinks its ring away; the step goes on only when all of them are.
    if (const auto* nails = dynamic_cast<const NailSpa*>(scene)) {
        const auto rings_left =
            std::ranges::count_if(nails->Nail_Markers, [](const Sprite* ring) { return ring->scale.x > 0; });
        return mix({nails->Step_No, nails->Accessory_Count, nails->Cut_Count, static_cast<int>(rings_left)});
    }
    if (const auto* hair = dynamic_cast<const Hair_Spa*>(scene)) return mix({static_cast<int>(hair->Step_No)});
    if (const auto* match = dynamic_cast<const NailMatchStyleView*>(scene)) {
        const auto spent = std::ranges::count(match->Tray_Btn, SPENT, &Sprite::tag);
        return mix({static_cast<int>(spent), match->Tool_No, match->Tool_Held, match->Checkpoint_Count});
    }
    return {};
}

// What a move over its target counts, where no node shows it: the back spa counts every second rub, and
// the leg spa counts the stirring of its mask.
std::string counts_of(const Scene* scene) {
    if (const auto* back = dynamic_cast<const Backspaview*>(scene)) return mix({back->Rub_Count, back->Stir_Count});
    if (const auto* leg = dynamic_cast<const LegSpa_View*>(scene)) return mix({leg->Stir_Count});
    return {};
}

struct Walk {
    int level;
    int style = 0;  // of the nail-art studio
    Vec2 nudge{};
};

std::string name_of(const Walk& walk) {
    const auto& [level, style, nudge] = walk;
    std::string name = format("Level%d", level);
    if (style) name += format("Style%d", style);
    if (nudge.x) name += nudge.x > 0 ? "Right" : "Left";
    if (nudge.y) name += nudge.y > 0 ? "Above" : "Below";
    return name;
}

// The walks that fail until their levels are mended; take a walk off as soon as it passes, which it must
// not do while it is here.
constexpr std::string_view KNOWN_FAILURES[] = {
    // feet spa: the top zone of the massage lies beyond the hit box's stop, and is massaged from anywhere on
    // the upper half of the track; nearly done when the knob is taken again, its first stroke finishes it,
    // farther from the end of the reminder than any glide long enough to be followed allows
    "Level3Above",
    // hair spa: the hand's rub, where its hint ends, takes nothing or misses a quarter of its moves
    "Level9",
    "Level9Right",
    "Level9Left",
    "Level9Above",
    "Level9Below",
};

class EveryHint : public testing::TestWithParam<Walk> {
protected:
    ~EveryHint() override { nail_style_wanted = 0; }
};

TEST(HintHands, EveryPictureHasItsFingertipWrittenDown) {
    const auto tips = read_fingertips(SALON_README);
    for (const char* picture :
         {"Leg_hand_pointer.png", "BA_hand_point.png", "hand_pointer.png", "Hand_Poiter_NailArt.png"})
        EXPECT_TRUE(tips.contains(picture)) << picture;
    // The hint layer aims its hand by the same fingertip.
    EXPECT_EQ(tips.at(Hand_Indication::HAND), Hand_Indication::FINGERTIP);
}

TEST_P(EveryHint, LeadsOn) {
    const Walk& walk = GetParam();
    Player player;
    Finger finger{player};
    nail_style_wanted = walk.style;
    HintWalker walker(player, finger, read_fingertips(SALON_README),
                      [&player] { return stage_of(director().scene(), player); });
    walker.nudge = walk.nudge;
    walker.counts = [] { return counts_of(director().scene()); };
    player.open(walk.level);

    const bool ended = walker.play_until([] { return director().scene()->name() == "LoadingScreen_Complete"; });
    if (std::ranges::find(KNOWN_FAILURES, name_of(walk)) != std::end(KNOWN_FAILURES)) {
        ASSERT_FALSE(ended && walker.failures.empty()) << "it passes now: take it off KNOWN_FAILURES";
        GTEST_SKIP() << "known to fail: " << testing::PrintToString(walker.failures);
    }
    EXPECT_TRUE(ended);
    EXPECT_THAT(walker.failures, IsEmpty()) << testing::PrintToString(walker.walked);
    EXPECT_THAT(walker.walked, Not(IsEmpty()));
}

std::vector<Walk> walks() {
    std::vector<Walk> all;
    for (const Vec2 nudge : {Vec2{}, Vec2{10, 0}, Vec2{-10, 0}, Vec2{0, 10}, Vec2{0, -10}}) {
        for (const int level : {1, 2, 3, 4, 5, 9}) all.push_back({level, 0, nudge});
        for (const int style : {1, 6, 12}) all.push_back({7, style, nudge});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Hints, EveryHint, testing::ValuesIn(walks()),
                         [](const testing::TestParamInfo<Walk>& info) { return name_of(info.param); });

}  // namespace
}  // namespace salon
