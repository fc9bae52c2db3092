/*
 * Checks that the serializable vector and quaternion records convert implicitly to and from the
 * glm types without loss, and that they print as bracketed lists whose numbers follow a given
 * culture.
 */
#include "util/serializable_utils.h"

#include <gtest/gtest.h>

namespace rf {
namespace {

TEST(SerializableVector3, ConvertsBothWaysComponentByComponent) {
  const glm::vec3 engine(1.5f, -2.0f, 3.25f);
  const SerializableVector3 record = engine;
  EXPECT_EQ(record, SerializableVector3(1.5f, -2.0f, 3.25f));
  const glm::vec3 back = record;
  EXPECT_EQ(back, engine);
}

TEST(SerializableQuaternion, ConvertsBothWaysByComponentName) {
  // glm takes w first; the record keeps x, y, z, w in that order.
  const glm::quat engine(0.1f, 0.2f, 0.3f, 0.4f);  // w, x, y, z
  const SerializableQuaternion record = engine;
  // All four components differ, so a swapped pair or a w left in first place would fail here.
  EXPECT_EQ(record, SerializableQuaternion(0.2f, 0.3f, 0.4f, 0.1f));
  const glm::quat back = record;
  EXPECT_EQ(back.w, 0.1f);
  EXPECT_EQ(back.x, 0.2f);
  EXPECT_EQ(back.y, 0.3f);
  EXPECT_EQ(back.z, 0.4f);
}

TEST(SerializableRecords, PrintInBracketsWithShortestFloats) {
  const NumberCulture enUs = NumberCulture::EnUs();
  EXPECT_EQ(SerializableVector3(1.0f, 0.1f, -3.5f).ToString(enUs), "[1, 0.1, -3.5]");
  EXPECT_EQ(SerializableVector3().ToString(enUs), "[0, 0, 0]");
  EXPECT_EQ(SerializableQuaternion(0, 0, 0, 1).ToString(enUs), "[0, 0, 0, 1]");
  // Very large and very small values switch to an exponent with a capital E, a sign and at least
  // two digits.
  EXPECT_EQ(SerializableVector3(1e20f, 1e-7f, 2.5f).ToString(enUs), "[1E+20, 1E-07, 2.5]");

  NumberCulture comma;
  // Only the mark inside a number changes. The separator between components remains a comma and a
  // space, so 0.5 and -0.5 print as "0,5, -0,5".
  comma.decimalMark = ",";
  EXPECT_EQ(SerializableQuaternion(0.5f, -0.5f, 0.25f, 1.0f).ToString(comma), "[0,5, -0,5, 0,25, 1]");
}

}  // namespace
}  // namespace rf
