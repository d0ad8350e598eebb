#pragma once

#include "activities/kit/tool_motions.h"
#include "bridge/quillomar.h"

namespace salon {

// Offers a video in return for unlocking something. Watching makes `listener` the one who hears of the
// reward. The backdrop is a button, so that nothing under it takes a touch.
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

    // The board of the pedicure, the manicure and the dress-up. Its buttons act when they are let go, and
    // only while `gate` is idle; they then shut it for a second.
    struct Board {
        const char* backdrop;
        Vec2 watch_at, close_at;
        const char* click;
        Node* gate;
    };
    VideoPopup(Node* scene, int z, QuillomARRewardListener* listener, const Board& board);

    // The panel of the makeup and the nail-art studio, whose buttons act when they are pressed. It hops
    // in over a backdrop that fades in; or the backdrop is a part of it, and the whole hops in or is there at once.
    enum class Entrance : std::uint8_t { Hopping, HoppingWhole, AtOnce };
    VideoPopup(Node* scene, int z, QuillomARRewardListener* listener, Entrance entrance);

    VideoPopup(const VideoPopup&) = delete;

    void open() const;

    // The panel's buttons are tagged, and report here when pressed.
    static constexpr int WATCH_TAG = 4444, CLOSE_TAG = 5555;
    int Pressed_Tag = 0;
    void video_touchEvent(const Button* sender);

private:
    void answer(bool watch, const char* click) const;
    void close(bool watch) const;

    QuillomARRewardListener* listener_;
    Entrance entrance_ = Entrance::Hopping;
};

}  // namespace salon
