#pragma once
// The device's preferred locales, most preferred first, as BCP 47 tags ("pt-BR", "de"):
// the system's settings natively, navigator.languages in a browser. Empty when the
// platform says nothing.
#include <string>
#include <vector>

namespace rf {

class DeviceLocales {
 public:
  static std::vector<std::string> Preferred();
};

}  // namespace rf
