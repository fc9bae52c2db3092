#pragma once
// Opening an address in the system's web browser. Only http and https addresses are
// opened; anything else (other schemes, no host, spaces or control characters) is
// refused with a log line, so level data cannot make the system run something else.
//
// The window host installs the system's browser as the opener; without one (headless
// runs, tests) an allowed address is logged and not opened.
#include <functional>
#include <string>

namespace rf {

class Browser {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // Whether the address was handed to the opener and it took it.
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);

  // Installs (or, with none, removes) the opener for the whole program.
  static void SetOpener(Opener opener);
  // The system's browser through SDL.
  static bool OpenWithSystem(const std::string& url);

 private:
  static Opener& Installed();
};

}  // namespace rf
