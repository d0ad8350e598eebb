/*
 * Shows and hides the two kinds of video offer and passes on the player's answer. A button first
 * closes the popup and then goes to answered, which asks for the video if it is wanted and reports
 * last. A closed popup has its backdrop parked far away or shrunk with the layer, so that it
 * doesn't cover the scene's own buttons.
 */
#include "activities/kit/video_popup.h"

namespace salon {
namespace {

constexpr Vec2 DIM_PARKED{3840, 5120};

}  // namespace

// Whatever is left of the last opening or closing is stopped, or a quick finger could leave the backdrop
// up with no buttons on it.
void VideoPopup::hop_in() const {
    Popup_Dim->stop_actions();
    Popup_Layer->stop_actions();
    Popup_Dim->position = CENTRE;
    Popup_Dim->run(fade_to(0.2f, 255));
    Popup_Layer->position = {};
    Popup_Layer->after(0.2f, together(scale_to(0.3f, 1), hop(0.3f)));
}

void VideoPopup::hop_out() const {
    Popup_Layer->stop_actions();
    // The layer is gone after 0.2 s; the backdrop then fades and is put away at 0.3 s.
    Popup_Dim->run(delay(0.2f), fade_to(0.1f, 0), place(DIM_PARKED));
    Popup_Layer->run(together(scale_to(0.2f, 0), hop(0.2f)));
}

void VideoPopup::answered(bool watch) const {
    if (watch) {
        if (on_watch) on_watch();
        // The listener is set before the video is asked for, so that the reward finds the right
        // one.
        Quillomar::setQuillomARRewardListener(listener_);
        Quillomar::showRewardAds();
        log_debug("VideoAd---->>");
    }
    if (on_answer) on_answer(watch);
}

VideoBoard::VideoBoard(Node* scene, int z, QuillomARRewardListener* listener, const Setting& setting)
    : VideoPopup(listener) {
    Popup_Dim = scene->add_button(setting.backdrop, DIM_PARKED, {.z = z, .opacity = 0});
    Popup_Layer = scene->add_layer({}, {.z = z, .scale = 0});
    Popup_Layer->add_sprite("popup.png", CENTRE);
    Watch_Btn = Popup_Layer->add_button("watch_ad_button.png", setting.watch_at);
    Watch_Btn->run(pulse(0.9f, 1));
    Close_Btn = Popup_Layer->add_button("close_button.png", setting.close_at);
    // Each handler outlives this constructor, so it copies the setting and its own answer.
    for (Button* button : {Watch_Btn, Close_Btn})
        button->on_release = [this, setting, watch = button == Watch_Btn] {
            if (!pass_gate(setting.gate, 1)) return;
            audio().play(setting.click);
            hop_out();
            answered(watch);
        };
}

VideoPanel::VideoPanel(Node* scene, int z, QuillomARRewardListener* listener, Entrance entrance)
    : VideoPopup(listener), entrance_(entrance) {
    // A hopping panel's backdrop belongs to the scene and can fade in while the layer is still at
    // scale 0. Otherwise it is the layer's child and grows with it.
    if (entrance == Entrance::Hopping)
        Popup_Dim = scene->add_button("vdl_Back_pop.png", DIM_PARKED * 10, {.z = z, .opacity = 0});
    Popup_Layer = scene->add_layer({}, {.z = z, .scale = 0});
    if (entrance != Entrance::Hopping) Popup_Dim = Popup_Layer->add_button("vdl_Back_pop.png", CENTRE);
    Popup_Layer->add_sprite("vdl_POp_AD.png", CENTRE);
    Watch_Btn = Popup_Layer->add_button("vdl_Video_Button.png", {384, 310});
    Watch_Btn->tag = WATCH_TAG;
    Close_Btn = Popup_Layer->add_button("vdl_Close_pop.png", {625, 730});
    Close_Btn->tag = CLOSE_TAG;
    for (Button* button : {Watch_Btn, Close_Btn}) button->on_press = [this, button] { video_touchEvent(button); };
}

void VideoPanel::open() const {
    if (entrance_ != Entrance::AtOnce) return hop_in();
    Popup_Dim->stop_actions();
    Popup_Layer->stop_actions();
    // Here the backdrop stays at the layer's centre, so restoring the scale shows everything.
    Popup_Layer->scale = 1;
}

void VideoPanel::video_touchEvent(const Button* sender) {
    Pressed_Tag = sender->tag;
    if (Pressed_Tag != WATCH_TAG && Pressed_Tag != CLOSE_TAG) return;
    const bool watch = Pressed_Tag == WATCH_TAG;
    audio().play("tapbutton_Brinx.mp3");
    close(watch);
    answered(watch);
}

void VideoPanel::close(bool watch) const {
    if (entrance_ != Entrance::AtOnce) return hop_out();
    Popup_Layer->stop_actions();
    // For a video the panel vanishes at once, before the request that follows; otherwise it
    // shrinks away in 0.2 s.
    if (watch) Popup_Layer->scale = 0;
    else Popup_Layer->run(scale_to(0.2f, 0));
}

}  // namespace salon
