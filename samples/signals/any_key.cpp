#include "samples/signals/any_key.h"

#include <array>
#include <string>
#include <vector>

#include "platform/input.h"

namespace rf {
namespace {

// Key names as the hosts feed them: lower case, spaces as "-".
const std::vector<std::string>& KeyNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (char c = 'a'; c <= 'z'; ++c) all.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) all.emplace_back(1, c);
    for (int f = 1; f <= 12; ++f) all.push_back("f" + std::to_string(f));
    for (const char* name :
         {"space", "return", "tab", "backspace", "delete", "insert", "home", "end", "pageup", "pagedown", "up",
          "down", "left", "right", "left-shift", "right-shift", "left-ctrl", "right-ctrl", "left-alt",
          "right-alt", "left-gui", "right-gui", "caps-lock", "escape", "-", "=", "[", "]", "\\", ";", "'", ",",
          ".", "/", "`", "keypad-enter", "keypad-+", "keypad--", "keypad-*", "keypad-/", "keypad-."}) {
      all.emplace_back(name);
    }
    for (char c = '0'; c <= '9'; ++c) all.push_back(std::string("keypad-") + c);
    return all;
  }();
  return names;
}

}  // namespace

bool AnyKeyHeld(const Input& input) {
  for (const std::string& name : KeyNames()) {
    if (input.KeyHeld(name)) return true;
  }
  return false;
}

}  // namespace rf
