// Background work items: they run on their own threads and end promptly when stopped.
#include "base/worker_pool.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace rf {
namespace {

using Clock = std::chrono::steady_clock;

TEST(WorkerPool, RunsItemsOnTheirOwnThreads) {
  WorkerPool pool;
  std::atomic<bool> done{false};
  std::thread::id ran;
  pool.Run([&](std::stop_token) {
    // ran is a plain variable, so it may be read only once the item is over; the test relies on
    // StopAll waiting for that.
    ran = std::this_thread::get_id();
    done = true;
  });
  pool.StopAll();
  EXPECT_TRUE(done);
  EXPECT_NE(ran, std::this_thread::get_id());
  EXPECT_EQ(pool.Running(), 0);
}

TEST(WorkerPool, StopEndsALongSleepAtOnce) {
  WorkerPool pool;
  std::atomic<int> passes{0};
  std::atomic<bool> started{false};
  auto loop = [&](std::stop_token token) {
    started = true;
    while (WorkerPool::SleepMilliseconds(60000, token)) ++passes;
  };
  pool.Run(loop);
  pool.Run(loop);
  while (!started) std::this_thread::yield();
  // started is set by whichever item begins first, so the count must be 2 even if the other has
  // not entered its loop yet.
  EXPECT_EQ(pool.Running(), 2);
  const auto before = Clock::now();
  pool.StopAll();
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(5));
  // A stopped sleep returns false, which ends the loop before passes is raised.
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(pool.Running(), 0);
}

TEST(WorkerPool, DestructionStopsAndJoins) {
  std::atomic<bool> ended{false};
  {
    WorkerPool pool;
    pool.Run([&](std::stop_token token) {
      // Only a stop request ends this loop; a destructor that joined without asking for the stop
      // would wait forever.
      while (WorkerPool::SleepMilliseconds(5, token)) {
      }
      ended = true;
    });
  }
  EXPECT_TRUE(ended);
}

TEST(WorkerPool, SleepWithoutStopLastsItsTime) {
  const auto before = Clock::now();
  WorkerPool::SleepMilliseconds(20);
  // A default token can never be stopped, so this sleep runs its full time and adds up with the
  // one above to at least 40 ms.
  EXPECT_TRUE(WorkerPool::SleepMilliseconds(20, std::stop_token{}));
  EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(40));
}

}  // namespace
}  // namespace rf
