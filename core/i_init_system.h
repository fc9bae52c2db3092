#pragma once
// A system component that the container initialises once, when it is first used.

namespace rf {

class IInitSystem {
 public:
  virtual ~IInitSystem() = default;
  virtual void OnInit() = 0;
};

}  // namespace rf
