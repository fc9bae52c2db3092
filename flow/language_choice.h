#pragma once
// Which language the player reads: the command line's --language for this run, else the
// one chosen in the settings (preference "Language": a LanguageList stored id; nothing
// or 0 follows the device), else the device's first locale the game has texts for,
// else English.
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class Engine;
class Preferences;

class LanguageChoice {
 public:
  // At start-up. forced is a known code or empty; deviceLocales as DeviceLocales gives.
  static void Apply(Engine& engine, std::string_view forced, const std::vector<std::string>& deviceLocales);
  // The settings' choice, stored and shown at once; an empty code follows the device again.
  static void Choose(Engine& engine, std::string_view code);
  // The stored choice's code; empty when the player follows the device (or the stored
  // number is one this build does not know).
  static std::string Stored(const Preferences& prefs);
};

}  // namespace rf
