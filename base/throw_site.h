#pragma once
// Where the exception being handled was thrown. The engine records the call stack at
// every throw (by standing in front of the C++ runtime's throw), so a failure logged
// after unwinding can still show the function that threw.
#include <string>

namespace rf {

struct ThrowSite {
  // Whether this build records throw sites at all.
  static bool Recorded();
  // The stack of the latest throw on this thread, printed; empty when none was recorded.
  static std::string LastTrace();
};

}  // namespace rf
