// The search's look at a level left alone, and what it finds on small layouts.
#include "app/verify/solution_search.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/verify/child_game.h"
#include "app/verify/in_process_game.h"
#include "base/private_folder.h"
#include "flow/editor/level_document.h"

namespace rf::test {
namespace {

// A layout of the new level with spikes where its weight hangs: lost at once, left alone,
// and the level starts again with new ropes.
std::string LostAtOnce() {
  LevelDocument doc = LevelDocument::NewLevel();
  for (size_t i = 0; i < doc.Count(); ++i) {
    if (doc.KindAt(i) == PropKind::Weight) {
      doc.Add(PropKind::Spikes, doc.PositionOf(i));
      break;
    }
  }
  return doc.Text();
}

TEST(SolutionSearchTest, ALossThatReloadsTheLevelLeavesItsRopesCountedOnce) {
  PrivateFolder folder("ropefall-search-test");
  const std::string path = folder.File("lost.json");
  std::ofstream(path) << LostAtOnce();
  std::ostringstream progress;
  const InProcessGame game;
  const SearchResult result = SolutionSearch(path, 0, 1).Using(game).Run(progress);
  EXPECT_EQ(result.ropes, 1) << progress.str();
}

// The page's solver plays the candidates one after another in its own thread: it must
// find the script the child games on every core find.
TEST(SolutionSearchTest, PlayedInThisThreadItFindsWhatChildGamesFind) {
  PrivateFolder folder("ropefall-search-test");
  const std::string path = folder.File("new.json");
  std::ofstream(path) << LevelDocument::NewLevel().Text();
  std::ostringstream progress;
  const InProcessGame here;
  const ChildGame children(ROPEFALL_PROGRAM);
  const SearchResult inThread = SolutionSearch(path).Using(here).Run(progress);
  const SearchResult inChildren = SolutionSearch(path).Using(children).Run(progress);
  ASSERT_TRUE(inThread.found) << progress.str();
  EXPECT_EQ(inThread.script, inChildren.script);
}

}  // namespace
}  // namespace rf::test
