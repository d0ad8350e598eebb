#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What the thread that listens waited for: decoding, uploading, reading, writing. A bench listens through
// a frame and asks after it, so that a slow one names its cause. Nothing is noted when nobody listens, nor
// on other threads, and then a wait costs the test of a flag.
class Waits {
public:
    struct Wait {
        std::string what;
        double milliseconds;
    };

    // From now on, and until told otherwise, the waits of the calling thread are noted.
    static void listen(bool listening) { listening_ = listening; }
    static bool listened_to() { return listening_; }
    static void note(std::string what, double milliseconds) {
        if (listening_) noted_.push_back({std::move(what), milliseconds});
    }
    // Those noted since the last call.
    static std::vector<Wait> take() { return std::exchange(noted_, {}); }

private:
    static thread_local inline bool listening_ = false;
    static inline std::vector<Wait> noted_;
};

// Notes the time from its making to its end as one wait, of that kind and on that thing.
class Waiting {
public:
    Waiting(std::string_view kind, std::string_view thing) {
        if (Waits::listened_to()) what_.append(kind).append(" ").append(thing);
    }
    Waiting(const Waiting&) = delete;
    ~Waiting() {
        if (what_.empty()) return;
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start_;
        Waits::note(std::move(what_), taken.count());
    }

private:
    std::string what_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
