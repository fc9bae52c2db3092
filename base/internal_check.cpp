#include "base/internal_check.h"

#include <cstdio>
#include <cstdlib>

namespace rf {

void InternalCheck::Failed(const char* file, int line, const char* condition) noexcept {
  // Plain stdio: the log may be the very thing whose state is broken.
  std::fprintf(stderr, "%s:%d: internal check failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace rf
