#pragma once
// Colour maths for checking pictures against colour-vision deficiencies.
//
// Simulation: Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", IEEE TVCG 15(6), 2009: one 3x3 matrix a kind at
// severity 1 (full dichromacy), applied to linear sRGB. Their model is weakest for
// tritanopia, which it approximates well enough to rank colour pairs.
// Difference: CIEDE2000 (Sharma, Wu and Dalal, Color Research and Application 30(1),
// 2005) between CIELAB colours under D65.
#include <array>
#include <string>

namespace rf::colours {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

struct Rgb {
  double r = 0, g = 0, b = 0;  // sRGB, 0..255
};

struct Lab {
  double L = 0, a = 0, b = 0;
};

class ColourVision {
 public:
  static constexpr std::array<Vision, 4> kAll = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                 Vision::Tritanopia};
  static std::string Name(Vision vision);
  // The colour as a viewer with that vision sees it, as the sRGB colour a typical viewer
  // would match it with (clamped to the gamut).
  static Rgb Simulate(Rgb colour, Vision vision);
  static Lab ToLab(Rgb colour);
  static double DeltaE2000(const Lab& x, const Lab& y);
  // CIE76: the plain distance in CIELAB, cheap, for sorting out the background.
  static double DeltaE76(const Lab& x, const Lab& y);
};

}  // namespace rf::colours
