#pragma once
// Runs independent tasks on one thread per core and returns when all are done; each task
// writes only its own result.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace rf {

inline void RunInParallel(std::vector<std::function<void()>>& tasks) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < tasks.size();) tasks[i]();
    });
  }
  for (auto& t : pool) t.join();
}

}  // namespace rf
