#pragma once
// Values of the eight save types as the tool prints and parses them.
#include <cstdint>
#include <string>

#include "base/math_types.h"

namespace rf {

class SaveEntryText {
 public:
  // Numbers in their shortest exact form, texts as JSON string literals, vectors as x,y,z.
  static std::string Format(int32_t value);
  static std::string Format(uint32_t value);
  static std::string Format(int64_t value);
  static std::string Format(uint64_t value);
  static std::string Format(float value);
  static std::string Format(double value);
  static std::string Format(const std::string& value);
  static std::string Format(const Vector3& value);

  // True when the whole text is one value of the type, stored in value. A text value
  // is taken as it stands.
  static bool Parse(const std::string& text, uint16_t& value);
  static bool Parse(const std::string& text, int32_t& value);
  static bool Parse(const std::string& text, uint32_t& value);
  static bool Parse(const std::string& text, int64_t& value);
  static bool Parse(const std::string& text, uint64_t& value);
  static bool Parse(const std::string& text, float& value);
  static bool Parse(const std::string& text, double& value);
  static bool Parse(const std::string& text, std::string& value);
  static bool Parse(const std::string& text, Vector3& value);
};

}  // namespace rf
