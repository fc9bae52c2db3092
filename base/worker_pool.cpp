/*
 * Runs each item on its own jthread, listed beside a flag that the thread sets when the item
 * returns. Run uses the flags to clear out ended threads before it adds another; StopAll empties
 * the list and joins what was in it. The mutex guards the list, not the items.
 */
#include "base/worker_pool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>

namespace rf {

WorkerPool::~WorkerPool() { StopAll(); }

void WorkerPool::Run(WorkItem item) {
  std::lock_guard lock(_mutex);
  JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  Worker worker{std::jthread([item = std::move(item), finished](std::stop_token token) {
                  item(token);
                  finished->store(true);
                }),
                finished};
  _workers.push_back(std::move(worker));
}

// Must not be called from an item, which would then join its own thread.
void WorkerPool::StopAll() {
  std::list<Worker> stopping;
  {
    std::lock_guard lock(_mutex);
    stopping.swap(_workers);
  }
  // Every item is asked before the first join, so they wind down side by side.
  for (auto& worker : stopping) worker.thread.request_stop();
  // Joined outside the lock, so an item may still start further work while it ends.
  for (auto& worker : stopping) worker.thread.join();
}

int WorkerPool::Running() const {
  std::lock_guard lock(_mutex);
  int running = 0;
  for (const auto& worker : _workers) running += !worker.finished->load();
  return running;
}

// The caller holds _mutex. A set flag means the item has returned, so the join does not wait for
// its work.
void WorkerPool::JoinFinished() {
  for (auto it = _workers.begin(); it != _workers.end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = _workers.erase(it);
    } else {
      ++it;
    }
  }
}

void WorkerPool::SleepMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool WorkerPool::SleepMilliseconds(int milliseconds, std::stop_token token) {
#ifdef __EMSCRIPTEN__
  // The browser build's C++ library has no waits that a stop request ends; short slices do.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!token.stop_requested() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return !token.stop_requested();
#else
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  // The predicate is never true, so only the timeout or a stop request ends the wait, not a
  // spurious wake-up.
  wake.wait_for(lock, token, std::chrono::milliseconds(milliseconds), [] { return false; });
  return !token.stop_requested();
#endif
}

}  // namespace rf
