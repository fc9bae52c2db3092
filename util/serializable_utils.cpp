/*
 * Both records print through one routine that joins their floats in brackets; without a given
 * culture they use the device's.
 */
#include "util/serializable_utils.h"

#include "util/decimal_number.h"

namespace rf {
namespace {

std::string Bracketed(std::initializer_list<float> values, const NumberCulture& culture) {
  std::string text = "[";
  for (float value : values) {
    // Only the bracket is there before the first value, so the separator starts with the second: 1
    // and 2 give "[1, 2]".
    if (text.size() > 1) text += ", ";
    text += GeneralNumberText(value, culture);
  }
  return text + "]";
}

}  // namespace

std::string SerializableVector3::ToString() const { return ToString(NumberCulture::Device()); }

std::string SerializableVector3::ToString(const NumberCulture& culture) const { return Bracketed({x, y, z}, culture); }

std::string SerializableQuaternion::ToString() const { return ToString(NumberCulture::Device()); }

std::string SerializableQuaternion::ToString(const NumberCulture& culture) const {
  return Bracketed({x, y, z, w}, culture);
}

}  // namespace rf
