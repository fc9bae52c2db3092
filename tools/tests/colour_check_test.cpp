// The colour check's maths against published figures, its reading of a picture, and the
// shipped palette on a few levels as each colour vision sees them.
#include <filesystem>

#include <gtest/gtest.h>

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

// A dark picture with an orange disc (white eyes on it) and a red bar drawn over it,
// across the disc's box; either can be left out.
Bitmap Picture(bool disc, bool bar) {
  Bitmap b;
  b.width = 120, b.height = 40;
  b.rgba.resize(static_cast<size_t>(b.width * b.height * 4));
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      uint8_t* p = &b.rgba[static_cast<size_t>((y * b.width + x) * 4)];
      p[0] = 30, p[1] = 34, p[2] = static_cast<uint8_t>(53 + y / 4), p[3] = 255;  // a gradient down
      const int dx = x - 20, dy = y - 20;
      if (disc && dx * dx + dy * dy < 15 * 15) p[0] = 255, p[1] = 122, p[2] = 69;
      if (disc && (x == 15 || x == 25) && y == 16) p[0] = p[1] = p[2] = 255;
      if (bar && x < 50 && y >= 18 && y < 26) p[0] = 215, p[1] = 38, p[2] = 61;
    }
  }
  return b;
}

TEST(KindPaletteTest, AThingsColourIsItsBodyNotItsHighlightsNorWhatCrossesItsBox) {
  const Bitmap picture = Picture(true, true);
  const std::vector<Spot> spots = {{"target weight", "Weight", {4, 4, 36, 36}}, {"hazard", "Laser", {0, 18, 50, 26}}};
  const auto rows = KindPalette::RowBackgrounds(picture);
  EXPECT_NEAR(rows[30].b, 53 + 30 / 4, 0.5) << "each row's own background";
  const auto own =
      KindPalette::OwnPixels(picture, {Picture(false, true), Picture(true, false)}, {spots[0].box, spots[1].box});
  const std::vector<int>& disc = own[0];
  const std::vector<int>& bar = own[1];
  EXPECT_EQ(bar.size(), 50u * 8) << "the whole bar, drawn over the disc";
  for (int pixel : disc) EXPECT_FALSE(pixel / picture.width >= 18 && pixel / picture.width < 26) << "under the bar";
  const auto weight = KindPalette::Signature(picture, disc, rows);
  ASSERT_TRUE(weight);
  EXPECT_NEAR(weight->r, 255, 1);
  EXPECT_NEAR(weight->g, 122, 1);
  const auto laser = KindPalette::Signature(picture, bar, rows);
  ASSERT_TRUE(laser);
  EXPECT_NEAR(laser->g, 38, 1);
  EXPECT_TRUE(KindPalette::OwnPixels(picture, {picture}, {{50, 0, 60, 10}})[0].empty()) << "nothing of its own";
  EXPECT_FALSE(KindPalette::Signature(picture, {0, 1, 2}, rows)) << "background alone";

  ColourReport report;
  const auto closest = report.Add("test", Vision::Normal, spots, {weight, laser});
  ASSERT_TRUE(closest);
  EXPECT_EQ(closest->kindA, "hazard");
  EXPECT_EQ(closest->kindB, "target weight");
  EXPECT_FALSE(report.Add("test", Vision::Normal, {spots[0], spots[0]}, {weight, weight})) << "one kind: no pair";
}

// A pixel both change (a star seen through a bubble's thin fill) is the star's: hiding
// the star changes it most.
TEST(KindPaletteTest, APixelTwoThingsChangeIsTheOnesThatChangesItMost) {
  auto pixel = [](uint8_t r, uint8_t g, uint8_t b) {
    Bitmap one;
    one.width = 1, one.height = 1;
    one.rgba = {r, g, b, 255};
    return one;
  };
  const Bitmap seen = pixel(226, 234, 180), noBubble = pixel(255, 240, 160), noStar = pixel(60, 80, 100);
  const Box box{0, 0, 1, 1};
  const auto own = KindPalette::OwnPixels(seen, {noBubble, noStar}, {box, box});
  EXPECT_TRUE(own[0].empty()) << "the bubble";
  EXPECT_EQ(own[1], std::vector<int>{0}) << "the star";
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
      std::vector<std::optional<Rgb>> colours;
      for (const std::vector<int>& own : shot.own) colours.push_back(KindPalette::Signature(seen, own, rows));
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
