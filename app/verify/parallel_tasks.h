#pragma once
// Runs independent tasks on `workers` threads (0: one per core) and returns when all are
// done; each task writes only its own result and lets no exception out. One worker runs
// them in the caller's thread, which is all a program without threads has.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace rf {

inline void RunInParallel(std::vector<std::function<void()>>& tasks, unsigned workers = 0) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
  workers = std::min<unsigned>(workers, static_cast<unsigned>(std::max<size_t>(1, tasks.size())));
  if (workers == 1) {
    for (auto& task : tasks) task();
    return;
  }
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < tasks.size();) tasks[i]();
    });
  }
  for (auto& t : pool) t.join();
}

}  // namespace rf
