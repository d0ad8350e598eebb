/*
 * Steps actions and fires timers for the tree that is awake. New actions wait in starting_ until
 * the next step takes them into running_. Ending an action or timer only clears its node, and the
 * emptied entry is erased at the start of a later step, so callbacks may start and stop things
 * while the lists are being walked.
 */
#include "engine/scheduler.h"

#include "engine/node.h"

#include <iterator>
#include <utility>

namespace engine {
void Scheduler::run(Node& node, Action action) {
    starting_.push_back({&node, &node.root(), std::move(action)});
    ++node.action_count_;
}

void Scheduler::stop_actions(Node& node) {
    if (node.action_count_ == 0) return;
    node.action_count_ = 0;
    for (auto* list : {&running_, &starting_})
        for (Running& each : *list)
            if (each.node == &node) each.node = nullptr;
}

void Scheduler::schedule(Node& node, Callback callback, float seconds, bool repeating) {
    unschedule(node, callback);
    timers_.push_back({&node, callback, seconds, seconds, repeating});
}

void Scheduler::unschedule(const Node& node, Callback callback) {
    for (Timer& timer : timers_)
        if (timer.node == &node && timer.callback == callback) timer.node = nullptr;
}

void Scheduler::forget(Node& node) {
    stop_actions(node);
    for (Timer& timer : timers_)
        if (timer.node == &node) timer.node = nullptr;
}

void Scheduler::step(const Node* const& awake, double seconds) {
    // Timers are wound first, so one that an action sets in this frame counts from the frame's end.
    for (Timer& timer : timers_)
        if (timer.node && &timer.node->root() == awake) timer.left -= seconds;
    step_actions(awake, seconds);
    fire_timers(awake);
}

void Scheduler::step_actions(const Node* const& awake, double seconds) {
    if (ended_ > running_.size() / 2) std::erase_if(running_, [](const Running& each) { return !each.node; });
    std::ranges::move(starting_, std::back_inserter(running_));
    starting_.clear();
    ended_ = 0;
    for (Running& each : running_) {
        if (each.root != awake || !each.node) {
            ended_ += !each.node;
            continue;
        }
        // With idle at 1 and steps of 0.4, two steps are skipped and the third passes on 1.2.
        if (each.idle > seconds + TIME_SLACK) {
            each.idle -= seconds;
            each.missed += seconds;
            continue;
        }
        double left = seconds + std::exchange(each.missed, 0);
        if (!each.action.step(each.node, left)) {
            each.idle = each.action.idle();
        } else if (each.node) {
            // Skipped if the action had its own node stopped, as the count was then reset already.
            --each.node->action_count_;
            each.node = nullptr;
        }
    }
}

void Scheduler::fire_timers(const Node* const& awake) {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.node; });
    // The count is fixed beforehand, so timers added by callbacks wait for the next step.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = timers_[i];
        if (timer.left > TIME_SLACK || !timer.node || &timer.node->root() != awake) continue;
        // A callback may add timers and so move the vector's storage. The call uses this copy, and
        // timer must not be touched after it.
        const Timer due = timer;
        // Overshoot is carried over: left at -0.02 with interval 0.5 becomes 0.48. A longer lag is
        // cut to 0, so a timer fires at most once a step.
        timer.left = std::max(0.0, timer.left + timer.interval);
        if (!timer.repeating) timer.node = nullptr;
        (due.node->*due.callback)();
    }
}

}  // namespace engine
