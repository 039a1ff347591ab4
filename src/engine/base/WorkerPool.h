#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace orvandel {

/// Threads that share a batch of independent jobs with the caller, who returns only once every job of it has ended.
/// Between batches they sleep.
class WorkerPool {
public:
    /// Helpers for work that runs while the rasteriser draws: a quarter of the cores that the game may use, since the
    /// rasteriser wants the others at the same time.
    static int UsualHelpers();

    explicit WorkerPool(int threads);
    /// Waits for the threads to end.
    ~WorkerPool();

    int Threads() const { return static_cast<int>(threads.size()); }
    /// Has the threads wake and wait awake for a batch that is about to come, for a millisecond at most.
    void Rouse();
    /// Runs `job(i)` once for each `i` below `count`, in any order and on any thread, the caller's among them.
    void ForEach(size_t count, const std::function<void(size_t)>& job);
    /// Runs `theirs` on one of the threads while the caller runs `mine`, and returns once both have ended. Should
    /// every thread be slow to wake, the caller runs `theirs` after `mine`.
    void Alongside(const std::function<void()>& theirs, const std::function<void()>& mine);

private:
    void Serve(const std::stop_token& stop);
    /// Hands the threads a batch.
    void Offer(const std::function<void(size_t)>& job, size_t count);
    /// Takes jobs of the batch until none is left.
    void Work(const std::function<void(size_t)>& job, size_t count);
    /// Waits until the threads that took jobs of the batch are done with them.
    void AwaitBatch();

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable idle;
    /// The batch, which lives on the caller's stack while `ForEach` runs.
    const std::function<void(size_t)>* job = nullptr;
    size_t count = 0;
    std::atomic<uint64_t> batch{0};
    uint64_t rousings = 0;
    /// The next job to take. Past `count`, the batch is all taken.
    std::atomic<size_t> next{0};
    /// Threads still at work on the batch.
    int busy = 0;
    /// Last, so that the threads have ended before anything that they use goes.
    std::vector<std::jthread> threads;
};

}  // namespace orvandel
