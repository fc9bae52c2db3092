#include "flow/editor/play_result.h"

#include <gtest/gtest.h>

namespace rf {
namespace {

TEST(PlayResultTest, AScenesFirstOutcomeAndItsStarsUntilTheNextSceneBegins) {
  PlayResult result;
  EXPECT_EQ(result.Outcome(), "");
  EXPECT_EQ(result.Stars(), 0);
  result.SceneBegins(-1, "test_play.json");
  result.ReportTally("stars", 1);
  result.ReportTally("moves", 9);  // not a star count
  result.ReportTally("stars", 2);
  result.ReportOutcome("win");
  result.ReportOutcome("loss");  // the weight fell on after the cup
  EXPECT_EQ(result.Outcome(), "win");
  EXPECT_EQ(result.Stars(), 2);
  // The next test play starts with nothing, not the last one's result.
  result.SceneBegins(-1, "test_play.json");
  EXPECT_EQ(result.Outcome(), "");
  EXPECT_EQ(result.Stars(), 0);
  result.ReportOutcome("loss");
  EXPECT_EQ(result.Outcome(), "loss");
}

}  // namespace
}  // namespace rf
