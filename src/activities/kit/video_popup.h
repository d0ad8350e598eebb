#pragma once

#include "activities/kit/tool_motions.h"
#include "bridge/quillomar.h"

namespace salon {

// Offers a video in return for unlocking something: a backdrop, a layer that grows in over it, and a watch
// and a close button. The backdrop is a button, so that nothing under it takes a touch. Watching makes
// `listener` the one who hears of the reward.
class VideoPopup {
public:
    Button* Popup_Dim = nullptr;
    Layer* Popup_Layer = nullptr;
    Button* Watch_Btn = nullptr;
    Button* Close_Btn = nullptr;
    // Called just before the video is asked for.
    std::function<void()> on_watch;
    // Called after either button has done its work.
    std::function<void(bool watched)> on_answer;

    VideoPopup(const VideoPopup&) = delete;

protected:
    explicit VideoPopup(QuillomARRewardListener* listener) : listener_(listener) {}

    // The backdrop fades in, and then the layer hops in; closing, the other way round.
    void hop_in() const;
    void hop_out() const;
    // After the click and the closing: the video, if that was asked for.
    void answered(bool watch) const;

private:
    QuillomARRewardListener* listener_;
};

// The board of the pedicure, the manicure and the dress-up. Its buttons act when they are let go, and only
// while `gate` is idle; they then shut it for a second.
class VideoBoard : public VideoPopup {
public:
    struct Setting {
        const char* backdrop;
        Vec2 watch_at, close_at;
        const char* click;
        Node* gate;
    };
    VideoBoard(Node* scene, int z, QuillomARRewardListener* listener, const Setting& setting);

    void open() const { hop_in(); }
};

// The panel of the makeup and the nail-art studio, whose buttons act as soon as they are pressed. It hops
// in over a backdrop that fades in; or the backdrop is a part of it, and the whole hops in or is there at once.
class VideoPanel : public VideoPopup {
public:
    enum class Entrance : std::uint8_t { Hopping, HoppingWhole, AtOnce };
    VideoPanel(Node* scene, int z, QuillomARRewardListener* listener, Entrance entrance);

    void open() const;

    // The buttons are tagged, and report here when pressed.
    static constexpr int WATCH_TAG = 4444, CLOSE_TAG = 5555;
    int Pressed_Tag = 0;
    void video_touchEvent(const Button* sender);

private:
    void close(bool watch) const;

    Entrance entrance_;
};

}  // namespace salon
