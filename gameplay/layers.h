#pragma once
// The physics layers that levels and templates use.
namespace rf {

struct Layers {
  // Trigger zones, fans, finish and death triggers.
  static constexpr int Default = 0;
  // The weights, hooks and solid scenery: the swipe's circle cast skips this layer, so a
  // weight or a wall over a rope never shadows the link under the finger.
  static constexpr int Uncut = 2;
  // Rope links: they touch neither each other nor the Uncut layer, so ropes that meet at
  // a weight (and the last link, which sits inside the weight) never push one another.
  static constexpr int RopeLinks = 8;
};

}  // namespace rf
