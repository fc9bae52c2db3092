/*
 * Feeds word lists to ParseCommandLine and checks both its return value and the fields it fills:
 * -1 stands for an accepted line, while a refused one gives another value and a message on stderr.
 */
#include "app/command_line.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace rf::test {
namespace {

// Puts the program name in front as argv[0]. The words are taken by value because argv needs
// writable characters, and they live until the call returns.
int Parse(std::vector<std::string> words, CommandLine& out) {
  words.insert(words.begin(), "ropefall");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(CommandLineTest, ANumberOutOfRangeIsNamedPlainly) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--headless", "--frames", "0"}, "--frames: expected a whole number from 1, got 0"},
      {{"--headless", "--screenshot-at", "-3"}, "--screenshot-at: expected a whole number from 1, got -3"},
      {{"--headless", "--scene-index", "x"}, "--scene-index: expected a whole number from 0, got x"},
  };
  for (const auto& [words, message] : cases) {
    SCOPED_TRACE(message);
    CommandLine line;
    testing::internal::CaptureStderr();
    EXPECT_NE(Parse(words, line), -1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(message), std::string::npos) << printed;
    // Under 200 characters leaves room for the message but not for a long help text after it.
    EXPECT_LT(printed.size(), 200u) << printed;
  }
}

TEST(CommandLineTest, ARelativeSceneIsFoundFromTheWorkingFolder) {
  CommandLine line;
  ASSERT_EQ(Parse({"--headless", "--scene", "levels/mine.json"}, line), -1);
  const std::string expected = (std::filesystem::current_path() / "levels/mine.json").string();
  EXPECT_EQ(line.scenePath, expected);
  EXPECT_EQ(line.headless.scenePath, expected);
}

TEST(CommandLineTest, StatsMayBeLimitedToOneLevel) {
  CommandLine line;
  ASSERT_EQ(Parse({"verify", "--stats", "--level", "puffer_1"}, line), -1);
  EXPECT_TRUE(line.stats);
  EXPECT_EQ(line.checkLevel, "puffer_1");
}

}  // namespace
}  // namespace rf::test
