#pragma once
#include <stdexcept>
#include <string>

namespace rf {

// A level, scene or template file that cannot be loaded; the message names the file
// and the place in it.
class LevelError : public std::runtime_error {
 public:
  LevelError(const std::string& file, const std::string& place, const std::string& problem)
      : std::runtime_error(file + (place.empty() ? "" : ": " + place) + ": " + problem) {}
};

}  // namespace rf
