#include "engine/base/WorkerPool.h"

#include <gmock/gmock.h>

#include <chrono>
#include <stdexcept>

namespace orvandel {
namespace {

// What runs beside the caller may use the caller's stack, so `Alongside` returns, or throws, only once it has ended.
TEST(WorkerPoolTest, AlongsideRunsBothOnceAndReturnsOnlyWhenTheirsHasEnded) {
    WorkerPool pool(1);
    for (const bool mineThrows : {false, true}) {
        int theirs = 0, mine = 0;
        std::thread::id mineRanOn;
        const auto run = [&] {
            pool.Alongside(
                [&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    ++theirs;
                },
                [&] {
                    ++mine;
                    mineRanOn = std::this_thread::get_id();
                    if (mineThrows) throw std::runtime_error("mine failed");
                });
        };
        if (mineThrows)
            EXPECT_THROW(run(), std::runtime_error);
        else
            run();
        EXPECT_EQ(theirs, 1) << (mineThrows ? "after a throw" : "");
        EXPECT_EQ(mine, 1);
        EXPECT_EQ(mineRanOn, std::this_thread::get_id());
    }
    // The pool still serves batches afterwards.
    std::atomic<int> jobs = 0;
    pool.ForEach(40, [&](size_t) { ++jobs; });
    EXPECT_EQ(jobs, 40);
}

}  // namespace
}  // namespace orvandel
