#include "engine/base/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

namespace orvandel {
namespace {

/// Jobs taken at once: a contact costs about a microsecond, so that taking them one by one would crowd the counter.
constexpr size_t kJobsATake = 8;
/// How long roused threads wait awake for their batch.
constexpr std::chrono::microseconds kLongestWait{1000};

}  // namespace

int WorkerPool::UsualHelpers() {
    cpu_set_t cores;
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return std::min(usable / 4, 3);
}

WorkerPool::WorkerPool(int count) {
    threads.reserve(count);
    for (int i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

// Each thread's destructor sets its stop token, which ends its wait.
WorkerPool::~WorkerPool() = default;

void WorkerPool::ForEach(size_t jobs, const std::function<void(size_t)>& each) {
    Offer(each, jobs);
    Work(each, jobs);
    AwaitBatch();
}

void WorkerPool::Alongside(const std::function<void()>& theirs, const std::function<void()>& mine) {
    const std::function<void(size_t)> each = [&theirs](size_t) { theirs(); };
    Offer(each, 1);
    try {
        mine();
    } catch (...) {
        Work(each, 1);
        AwaitBatch();
        throw;
    }
    Work(each, 1);
    AwaitBatch();
}

void WorkerPool::Offer(const std::function<void(size_t)>& each, size_t jobs) {
    {
        const std::scoped_lock lock(mutex);
        job = &each;
        count = jobs;
        next = 0;
        ++batch;
    }
    wake.notify_all();
}

// Every job is taken by now, so no thread joins the batch any more, and those still at work end it.
void WorkerPool::AwaitBatch() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return busy == 0; });
    job = nullptr;
}

void WorkerPool::Rouse() {
    {
        const std::scoped_lock lock(mutex);
        ++rousings;
    }
    wake.notify_all();
}

void WorkerPool::Serve(const std::stop_token& stop) {
    uint64_t seen = 0, roused = 0;
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [&] { return batch != seen || rousings != roused; })) {
        if (batch == seen) {
            roused = rousings;
            lock.unlock();
            const auto until = std::chrono::steady_clock::now() + kLongestWait;
            while (batch == seen && !stop.stop_requested() && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
            if (batch == seen) continue;
        }
        seen = batch;
        // A thread that wakes once the batch is all taken stays out of it: the caller may already be gone.
        if (next >= count) continue;
        const std::function<void(size_t)>& each = *job;
        const size_t jobs = count;
        ++busy;
        lock.unlock();
        Work(each, jobs);
        lock.lock();
        if (--busy == 0) idle.notify_one();
    }
}

void WorkerPool::Work(const std::function<void(size_t)>& each, size_t jobs) {
    for (size_t first; (first = next.fetch_add(kJobsATake)) < jobs;)
        for (size_t i = first; i < std::min(first + kJobsATake, jobs); ++i) each(i);
}

}  // namespace orvandel
