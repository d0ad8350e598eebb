#pragma once

#include "activities/kit/video_popup.h"
#include "activities/nail_art/studio.h"

namespace salon {

// Fifteen styles to match. All but the first two can be locked, and a video unlocks one.
class NailArt_Sublevel_2 : public Scene, public QuillomARRewardListener {
public:
    static constexpr const char* NAME = "NailArt_Sublevel_2";
    static std::unique_ptr<Scene> createScene() { return std::make_unique<NailArt_Sublevel_2>(); }
    NailArt_Sublevel_2();

    int Chosen_Style = 0;  // tapped last, and so the one that a reward unlocks

    Sprite* Background{};  // no style can be tapped while it is busy
    Sprite* Return_Btn{};
    Numbered<Sprite*, 15> Style_Image{}, Lock_Badge{};
    Particles* Pick_Particle{};
    VideoPanel Video_Popup{this, 10, this, VideoPanel::Entrance::Hopping};

private:
    void add_style(int style);
    void touch_began(const Touch& touch) override;
    void choose(int style);
    void key_released(Key key) override;
    void onUserEarnedReward() override;
};

}  // namespace salon
