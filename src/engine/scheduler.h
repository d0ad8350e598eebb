#pragma once

#include "engine/action.h"

namespace engine {

// Every running action and timer, in the order started. Only those of the awake scene move.
class Scheduler {
public:
    using Callback = void (Node::*)();

    void run(Node& node, Action action);
    void stop_actions(Node& node);

    // Replaces the timer with the same node and callback, if there is one.
    void schedule(Node& node, Callback callback, float seconds, bool repeating);
    void unschedule(const Node& node, Callback callback);
    void forget(Node& node);

    // Actions, then timers. A callback that makes `awake` null holds the rest where they are.
    void step(const Node* const& awake, double seconds);

private:
    // Entries end by losing their node, so a callback can end any of them in the middle of a step. A
    // node never changes its tree, so its root is known from the start. One that waits out a delay
    // isn't stepped until the frame in which the delay ends; it is then given all the time it missed.
    struct Running {
        Node* node;
        const Node* root;
        Action action;
        double idle = 0, missed = 0;
    };
    struct Timer {
        Node* node;
        Callback callback;
        double left, interval;
        bool repeating;
    };

    void step_actions(const Node* const& awake, double seconds);
    void fire_timers(const Node* const& awake);

    std::vector<Running> running_, starting_;
    std::size_t ended_ = 0;  // entries of running_ without a node, swept once they are half of it
    std::vector<Timer> timers_;
};

}  // namespace engine
