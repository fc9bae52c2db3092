/*
 * Checks that encoding and decoding undo each other and that refused text reports where it went
 * wrong.
 */
#include "base/base64_url.h"

#include <string>

#include <gtest/gtest.h>

namespace rf::test {
namespace {

TEST(Base64UrlTest, EveryByteAndEveryTailLengthComesBack) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Lengths 0 to 8 one by one, then 69, 130, 191 and 252, which again leave each remainder by
  // three.
  for (size_t length = 0; length <= bytes.size(); length += (length < 8 ? 1 : 61)) {
    const std::string part = bytes.substr(0, length);
    const std::string text = Base64Url::Encode(part);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    EXPECT_EQ(Base64Url::Decode(text), part) << length;
  }
  // The bits fall into 62, 63 and 60: both special characters, then '8', without padding.
  EXPECT_EQ(Base64Url::Encode("\xfb\xff"), "-_8");
}

TEST(Base64UrlTest, ACharacterOutsideTheAlphabetOrALengthNoTextHasIsRefused) {
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"ab+c", 2}, {"ab/c", 2}, {"abc=", 3}, {"ab c", 2}, {std::string("ab\0c", 4), 2}, {"abcde", 5}, {"a", 1}};
  // A bad length is reported at the text's end.
  for (const auto& [text, at] : cases) {
    size_t badAt = 99;
    EXPECT_FALSE(Base64Url::Decode(text, &badAt)) << text;
    EXPECT_EQ(badAt, at) << text;
  }
}

}  // namespace
}  // namespace rf::test
