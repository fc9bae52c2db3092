#pragma once
#include <string>

#include "kernel/level_error.h"

namespace rf {

// A level link that cannot be read: damaged, cut short, too large, or not a level. It is
// a LevelError, so whoever reports level files reports links too.
class LevelLinkError : public LevelError {
 public:
  explicit LevelLinkError(const std::string& problem) : LevelError("level link", "", problem) {}
};

}  // namespace rf
