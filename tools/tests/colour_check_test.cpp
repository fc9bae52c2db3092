// The colour check's maths against published figures, its reading of a picture, and the
// shipped palette on a few levels as each colour vision sees them.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/colours/colour_report.h"
#include "tools/colours/colour_vision.h"
#include "tools/colours/kind_palette.h"
#include "tools/colours/level_colours.h"

namespace rf::colours {
namespace {

TEST(ColourVisionTest, Ciede2000MatchesSharmasTestPairs) {
  struct Case {
    Lab x, y;
    double deltaE;
  };
  // Sharma, Wu and Dalal 2005, table 1: pairs 1, 7, 17 and 25.
  const Case cases[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                        {{50, 0, 0}, {50, -1, 2}, 2.3669},
                        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
  for (const Case& c : cases) {
    EXPECT_NEAR(ColourVision::DeltaE2000(c.x, c.y), c.deltaE, 1e-4);
    EXPECT_NEAR(ColourVision::DeltaE2000(c.y, c.x), c.deltaE, 1e-4) << "either way round";
  }
}

TEST(ColourVisionTest, EachDeficiencyLosesItsOwnAxisAndKeepsGreys) {
  auto apart = [](Rgb a, Rgb b, Vision v) {
    return ColourVision::DeltaE2000(ColourVision::ToLab(ColourVision::Simulate(a, v)),
                                    ColourVision::ToLab(ColourVision::Simulate(b, v)));
  };
  const Rgb red{190, 90, 60}, green{110, 130, 50}, blue{60, 90, 220}, violet{120, 80, 220};
  EXPECT_GT(apart(red, green, Vision::Normal), 30);
  EXPECT_LT(apart(red, green, Vision::Protanopia), 10) << "red and green fall together";
  EXPECT_LT(apart(red, green, Vision::Deuteranopia), 5);
  EXPECT_GT(apart(red, green, Vision::Tritanopia), 20) << "but not for a blue-yellow deficiency";
  EXPECT_LT(apart(blue, violet, Vision::Protanopia), apart(blue, violet, Vision::Normal));
  for (Vision v : ColourVision::kAll) {
    const Rgb grey = ColourVision::Simulate({128, 128, 128}, v);
    EXPECT_NEAR(grey.r, 128, 2) << ColourVision::Name(v);
    EXPECT_NEAR(grey.g, 128, 2) << ColourVision::Name(v);
    EXPECT_NEAR(grey.b, 128, 2) << ColourVision::Name(v);
  }
}

// A dark picture with an orange disc (white eyes on it) and a small yellow star inside
// the disc's box.
Bitmap Picture() {
  Bitmap b;
  b.width = 60, b.height = 40;
  b.rgba.resize(static_cast<size_t>(b.width * b.height * 4));
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      uint8_t* p = &b.rgba[static_cast<size_t>((y * b.width + x) * 4)];
      p[0] = 30, p[1] = 34, p[2] = static_cast<uint8_t>(53 + y / 4), p[3] = 255;  // a gradient down
      const int dx = x - 20, dy = y - 20;
      if (dx * dx + dy * dy < 15 * 15) p[0] = 255, p[1] = 122, p[2] = 69;
      if ((x == 15 || x == 25) && y == 16) p[0] = p[1] = p[2] = 255;
      if (x >= 30 && x < 34 && y >= 18 && y < 22) p[0] = 255, p[1] = 209, p[2] = 102;
    }
  }
  return b;
}

TEST(KindPaletteTest, AThingsColourIsItsBodyNotItsHighlightsNorWhatSitsInItsBox) {
  const Bitmap picture = Picture();
  const std::vector<Spot> spots = {{"target weight", "Weight", {4, 4, 36, 36}}, {"star", "Star", {30, 18, 34, 22}}};
  const auto rows = KindPalette::RowBackgrounds(picture);
  EXPECT_NEAR(rows[30].b, 53 + 30 / 4, 0.5) << "each row's own background";
  const auto cuts = KindPalette::Cuts(spots);
  ASSERT_EQ(cuts[0].size(), 1u) << "the star is cut out of the weight's box";
  EXPECT_TRUE(cuts[1].empty());
  const auto weight = KindPalette::Signature(picture, spots[0].box, rows, cuts[0]);
  ASSERT_TRUE(weight);
  EXPECT_NEAR(weight->r, 255, 1);
  EXPECT_NEAR(weight->g, 122, 1);
  const auto star = KindPalette::Signature(picture, spots[1].box, rows, cuts[1]);
  ASSERT_TRUE(star);
  EXPECT_NEAR(star->g, 209, 1);
  EXPECT_FALSE(KindPalette::Signature(picture, {50, 0, 60, 10}, rows)) << "background alone";

  ColourReport report;
  const auto closest = report.Add("test", Vision::Normal, spots, {weight, star});
  ASSERT_TRUE(closest);
  EXPECT_EQ(closest->kindA, "star");
  EXPECT_EQ(closest->kindB, "target weight");
  EXPECT_FALSE(report.Add("test", Vision::Normal, {spots[0], spots[0]}, {weight, weight})) << "one kind: no pair";
}

// The kinds a player decides by: which weight, which cup, what kills, what counts.
TEST(ShippedPaletteTest, TheKindsAPlayerDecidesByStayApartForEveryColourVision) {
  constexpr double kThreshold = 10;
  const auto scratch = std::filesystem::temp_directory_path() / ("ropefall-colour-test-" + std::to_string(::getpid()));
  // A level of weights and cups, one with hazards and a laser, one with stars in bubbles.
  for (int level : {2, 20, 21}) {
    const LevelShot shot = LevelColours::Take(level, 3, scratch.string());
    ASSERT_FALSE(shot.spots.empty()) << level;
    for (Vision vision : ColourVision::kAll) {
      const Bitmap seen = KindPalette::Simulate(shot.picture, vision);
      const auto rows = KindPalette::RowBackgrounds(seen);
      const auto cuts = KindPalette::Cuts(shot.spots);
      std::vector<std::optional<Rgb>> colours;
      for (size_t i = 0; i < shot.spots.size(); ++i) colours.push_back(KindPalette::Signature(seen, shot.spots[i].box, rows, cuts[i]));
      ColourReport report;
      report.Add(shot.path, vision, shot.spots, colours);
      for (const auto& [pair, c] : report.ByPair()) {
        EXPECT_GE(c.deltaE, kThreshold) << shot.path << " " << ColourVision::Name(vision) << ": " << pair.first << " / "
                                        << pair.second;
      }
    }
  }
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace rf::colours
