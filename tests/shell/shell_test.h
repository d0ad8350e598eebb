#pragma once

#include "hosts/scripted/player.h"
#include "shell/coin_panal.h"
#include "shell/hand_indication.h"
#include "shell/salon_app.h"
#include "shell/state.h"

#include <gmock/gmock.h>

namespace salon {

// The least that an activity is, so that the shell's tests don't hang on what any real one does.
class BareActivity : public Scene, public QuillomARRewardListener {
public:
    const int level;
    coin_panal* const bar = add<coin_panal>(10);
    Hand_Indication* const hints = add<Hand_Indication>(20);
    int touches_heard = 0, rewards_heard = 0;

    explicit BareActivity(int number) : Scene("BareActivity"), level(number) {
        viewScale(this);
        touches = Touches::Shared;
    }
    void onUserEarnedReward() override { ++rewards_heard; }

private:
    void touch_began(const Touch&) override { ++touches_heard; }
};

// A player for whom every level is a bare activity.
class ShellPlayer : public Player {
public:
    static constexpr const char* MUSIC = "BG_FV_Fountain_View_Finish.mp3";

    explicit ShellPlayer(const Options& options = {}) : Player(options) {
        [&]<int... Index>(std::integer_sequence<int, Index...>) { dispatch_table = {{Index + 1, make<Index + 1>}...}; }
        (std::make_integer_sequence<int, LEVEL_COUNT>{});
        clear_events();
    }

    void show(std::unique_ptr<Scene> screen) {
        director().replace_scene(std::move(screen));
        frame();
    }
    BareActivity* start(int level) {
        open(level);
        clear_events();
        return scene<BareActivity>();
    }
    // Taps the middle of that picture, and waits.
    void press(std::string_view image, double seconds = 0) {
        const Sprite* button = sprite(image);
        ASSERT_TRUE(button) << image;
        tap(on_canvas(button));
        wait(seconds);
    }
    std::string screen() const { return director().scene() ? director().scene()->name() : "none"; }
    int level() const { return scene<BareActivity>() ? scene<BareActivity>()->level : 0; }
    // Of the last host call with that name.
    std::vector<Host::Argument> arguments_of(std::string_view method) const {
        const auto call = std::ranges::find(events.rbegin(), events.rend(), method, &Event::name);
        return call == events.rend() ? std::vector<Host::Argument>{} : call->arguments;
    }
    Names take_host_calls() {
        Names calls = host_calls();
        clear_events();
        return calls;
    }

private:
    template <int Level>
    static std::unique_ptr<Scene> make() {
        return std::make_unique<BareActivity>(Level);
    }
};

using Names = Recorder::Names;
using Values = std::vector<Host::Argument>;

}  // namespace salon
