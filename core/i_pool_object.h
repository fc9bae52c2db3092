#pragma once
// An object that pools hand out and take back.

namespace rf {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnEnterPool() = 0;  // on every hand-over to a pool
  virtual void OnExitPool() = 0;   // when a pool hands it out again
};

}  // namespace rf
