#include "backends/workers.h"

#include <SDL_thread.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

#if defined(__GLIBC__)
// Workers decode pictures and sounds into buffers of megabytes, most of which the main thread frees once
// they are in GL. glibc would give each worker a heap of its own, which keeps what is freed into it for
// that worker alone: some 20 MB more at the peak of the game than with one heap for all threads but
// the main one.
[[maybe_unused]] const bool FEW_HEAPS = mallopt(M_ARENA_MAX, 2) == 1;
#endif

// Decoding ahead must never slow the frame being drawn, and a software GL driver draws on every core:
// workers yield to the drawing threads. When the main thread waits for one, its own core is free for it.
void yield_to_drawing() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

}  // namespace

Workers::Workers(unsigned count) {
    // A decoder that fails leaves SDL an error message that is kept for its thread alone.
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) {
            yield_to_drawing();
            work(stop);
            SDL_TLSCleanup();
        });
}

void Workers::add(std::function<void()> job) {
    const std::scoped_lock lock(lock_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(lock_);
        if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        const auto job = std::move(jobs_.back());
        jobs_.pop_back();
        lock.unlock();
        ++busy_;
        job();
        --busy_;
    }
}

}  // namespace engine
