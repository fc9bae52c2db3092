// The editor's layout: props placed, moved, turned, sized, lengthened and removed as a
// level file has them, and files that open and save to the same bytes.
#include "flow/editor/level_document.h"

#include <fstream>

#include <gtest/gtest.h>

#include "kernel/level_error.h"
#include "kernel/level_limits.h"

namespace rf::test {
namespace {

using Json = LevelDocument::Json;

// Paths start at ROPEFALL_SOURCE_DIR, not at the working directory, so the shipped levels are read
// from the source tree.
std::string Source(const std::string& relative) { return std::string(ROPEFALL_SOURCE_DIR) + "/" + relative; }

TEST(LevelDocumentTest, EveryPropOfThePalettePlacesAsItsKind) {
  for (const PropInfo& prop : PropPalette::All()) {
    LevelDocument doc = LevelDocument::NewLevel();
    // 1.25 and -2.5 are exact as floats, so the position can be compared without a tolerance.
    const size_t i = doc.Add(prop.kind, {1.25f, -2.5f});
    EXPECT_EQ(doc.KindAt(i), prop.kind) << prop.label;
    EXPECT_EQ(doc.PositionOf(i), Vector2(1.25f, -2.5f)) << prop.label;
    EXPECT_EQ(doc.PickAt(doc.BoxOf(i).centre), i) << prop.label << " is not picked at its own box";
    // A prop with an empty templatePath has no template to compare, so only kind, position and
    // picking are checked for it.
    if (prop.templatePath[0] != '\0') {
      EXPECT_EQ(doc.At(i)["template"], prop.templatePath);
    }
  }
}

TEST(LevelDocumentTest, MoveTurnSizeAndLengthAreWrittenWhereTheLoaderReadsThem) {
  LevelDocument doc = LevelDocument::NewLevel();
  const size_t cup = doc.Add(PropKind::Cup, {0, 0});
  doc.MoveTo(cup, {2, -3});
  // Angles are kept within one turn: 375 - 360 is written as 15.
  doc.SetRotation(cup, 375);
  doc.SetSize(cup, {1.5f, 0.5f});
  EXPECT_EQ(doc.At(cup)["position"], Json::array({2.0, -3.0}));
  EXPECT_EQ(doc.At(cup)["rotation"], 15.0);
  EXPECT_EQ(doc.At(cup)["scale"], Json::array({1.5, 0.5}));

  const size_t wall = doc.Add(PropKind::Wall, {0, 0});
  // A wall's size goes into the _size field of its components, where a cup's goes into "scale".
  // Each component must get it, or the parts of one wall would differ in size. 0.4f is not exactly
  // 0.4 as a double, so the match needs a value written as the short decimal.
  doc.SetSize(wall, {3, 0.4f});
  for (const auto& component : doc.At(wall)["components"])
    EXPECT_EQ(component["fields"]["_size"], Json::array({3.0, 0.4}));

  const size_t rope = doc.Add(PropKind::Rope, {0, 3});
  // A length past the end of the range is clamped, not refused: 99 comes back as kMaxLinks, both
  // from LinksOf and in the override.
  doc.SetLinks(rope, 99);
  EXPECT_EQ(doc.LinksOf(rope), LevelDocument::kMaxLinks);
  EXPECT_EQ(doc.At(rope)["overrides"]["DefaultRope"]["_linksCount"], LevelDocument::kMaxLinks);

  const size_t moving = doc.Add(PropKind::MovingAnchor, {0, 2});
  // The move is (1, -1). The path's points do not follow the anchor's position by themselves, so
  // each has to be shifted by the same amount: the first one goes from (-1.5, 2.35) to (-0.5,
  // 1.35).
  doc.MoveTo(moving, {1, 1});
  const auto& points = doc.At(moving)["children"][0]["components"][3]["fields"]["_points"];
  EXPECT_EQ(points[0], Json::array({-0.5, 1.35, 0})) << "the path goes along with its anchor";
}

TEST(LevelDocumentTest, ARopeHangsFromTheNearestWeightAndLetsGoWhenItIsRemoved) {
  // This does not start from NewLevel, which brings a weight of its own that the rope might take
  // as the nearest.
  LevelDocument doc;
  const size_t far = doc.Add(PropKind::Weight, {-3, 0});
  const size_t near = doc.Add(PropKind::GreyWeight, {2, 0});
  // The rope at (2, 3) is 3 units from the grey weight and about 5.8 from the other, so distance
  // decides and not the order of adding.
  const size_t rope = doc.Add(PropKind::Rope, {2, 3});
  EXPECT_EQ(doc.At(rope)["overrides"]["DefaultRope"]["_targetWeight"]["ref"], doc.At(near)["id"]);
  // With equal ids the check above could not tell which weight the rope took.
  EXPECT_NE(doc.At(far)["id"], doc.At(near)["id"]);
  doc.Remove(near);
  // Removing the weight moves every later object down by one, so the rope is now at rope - 1. It
  // is left without a target and is not hung on the weight that remains.
  EXPECT_FALSE(doc.At(rope - 1)["overrides"]["DefaultRope"].contains("_targetWeight"))
      << "a reference to a removed weight would stop the level from loading";
}

TEST(LevelDocumentTest, PortalsComeAndGoInPairs) {
  LevelDocument doc = LevelDocument::NewLevel();
  const size_t before = doc.Count();
  // One Add makes both ends. The index it returns is the first end's, and the second follows right
  // after it; each end names the other's id as its exit.
  const size_t in = doc.Add(PropKind::Portal, {0, 0});
  ASSERT_EQ(doc.Count(), before + 2);
  EXPECT_EQ(doc.At(in)["overrides"]["Portal"]["_exit"]["ref"], doc.At(in + 1)["id"]);
  EXPECT_EQ(doc.At(in + 1)["overrides"]["Portal"]["_exit"]["ref"], doc.At(in)["id"]);
  // Removing the second end takes the first with it, since a single portal would be left with an
  // exit that is gone.
  doc.Remove(in + 1);
  EXPECT_EQ(doc.Count(), before);
}

TEST(LevelDocumentTest, AFourthStarIsRefused) {
  LevelDocument doc = LevelDocument::NewLevel();
  for (int i = 0; i < LevelDocument::kMaxStars; ++i) doc.Add(PropKind::Star, {static_cast<float>(i), 0});
  // The refusal comes as an exception before the layout changes, so the count below is still the
  // full three.
  EXPECT_THROW(doc.Add(PropKind::Star, {0, 1}), EditRefused);
  EXPECT_EQ(doc.StarCount(), LevelDocument::kMaxStars);
}

TEST(LevelDocumentTest, TheEditPictureLeavesOutWhatOnlyPlayNeeds) {
  const LevelDocument doc = LevelDocument::NewLevel();
  // Templates are named by path in the scene's text, so a search of the dump shows whether a part
  // is in it.
  const std::string play = doc.PlayScene().dump(), edit = doc.EditScene().dump();
  for (const char* part : {"level_ui.json", "cutter.json", "cut_particle.json"}) {
    EXPECT_NE(play.find(part), std::string::npos) << part;
    EXPECT_EQ(edit.find(part), std::string::npos) << part;
  }
  EXPECT_NE(edit.find("system.json"), std::string::npos) << "the props need the scene's container";
}

TEST(LevelDocumentTest, ShippedLevelsOpenWithTheirPropsAndSaveWhatTheyRead) {
  for (const char* name : {"level_05", "level_11", "portal_turn", "bubble_gate", "puffer_portal"}) {
    const std::string path = Source(std::string("assets/scenes/") + name + ".json");
    const LevelDocument doc = LevelDocument::Open(path, name);
    size_t props = 0;
    // KindAt is empty for an object that is no prop of the palette, so only real props are
    // counted.
    for (size_t i = 0; i < doc.Count(); ++i) props += doc.KindAt(i) ? 1 : 0;
    EXPECT_GE(props, 3u) << name;
    // Same content as the file, and once saved, the same bytes after every open.
    std::ifstream in(path);
    // Comparing parsed values ignores spacing and the order of keys, so a shipped file may be laid
    // out differently from what Text() writes. The byte comparison below is between two results of
    // Text() only.
    EXPECT_EQ(nlohmann::json::parse(doc.Text()), nlohmann::json::parse(in)) << name;
    const LevelDocument again = LevelDocument::FromText(doc.Text(), name);
    EXPECT_EQ(again.Text(), doc.Text()) << name;
  }
}

TEST(LevelDocumentTest, BrokenFilesAreRefusedWithTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Column 14 in the first case is one past the 13 characters of the text, the place where the
  // parser runs out of input.
  const std::vector<Case> cases = {
      {"{\"objects\": [", "mine.json: line 1 column 14: not valid JSON"},
      {"{\"objects\": 3}", "mine.json: expected an object with \"objects\""},
      {"{\"objects\": [4]}", "mine.json: objects[0]: expected an object"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
       "nests deeper than"},
  };
  for (const Case& c : cases) {
    try {
      LevelDocument::FromText(c.text, "mine.json");
      // Reached only when nothing was thrown. ADD_FAILURE does not stop the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // One byte more than the largest file taken.
  EXPECT_THROW(LevelDocument::FromText(std::string(LevelLimits::kFileBytes + 1, ' '), "big.json"), LevelError);
}

}  // namespace
}  // namespace rf::test
