#pragma once
// Long-running background work: each work item gets a thread of its own and a stop
// token, and the pool ends and joins them all when it is stopped or destroyed.
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace rf {

class WorkerPool {
 public:
  using WorkItem = std::function<void(std::stop_token)>;

  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // Starts the item on its own thread; it runs until it returns. An item that loops
  // should end soon after its token asks it to stop.
  void Run(WorkItem item);

  // Asks every running item to stop and waits until all have returned.
  void StopAll();

  // Number of items that have not returned yet.
  int Running() const;

  static void SleepMilliseconds(int milliseconds);
  // Sleeps, waking early when the token asks to stop; false when it did.
  static bool SleepMilliseconds(int milliseconds, std::stop_token token);

 private:
  struct Worker {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void JoinFinished();

  mutable std::mutex _mutex;
  std::list<Worker> _workers;
};

}  // namespace rf
