#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace engine {

// Threads that decode ahead of need, newest request first. Whoever needs a result before they have got
// to it does that job there and then, so nobody ever waits in the queue.
class Workers {
public:
    explicit Workers(unsigned count);

    template <class Job>
    auto start(Job job) {
        auto result = std::async(std::launch::deferred, std::move(job)).share();
        add([result] { result.wait(); });
        return result;
    }
    // How many jobs all workers are doing now.
    static int busy() { return busy_; }

private:
    void add(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex lock_;
    std::condition_variable_any wake_;
    std::vector<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
    static inline std::atomic<int> busy_ = 0;
};

}  // namespace engine
