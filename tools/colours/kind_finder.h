#pragma once
// Finds the things a player must tell apart in the scene on show, each with the part of
// the screen it covers: the target weight, the other weights, the right and the wrong
// cup, the hazards (spikes, zones, lasers), the stars and each kind of prop.
#include <string>
#include <vector>

namespace rf {
class Engine;
class SceneObject;
}  // namespace rf

namespace rf::colours {

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the top left, x1 and y1 past the end
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

struct Spot {
  std::string kind;  // "target weight", "cup", "hazard", "fan"...
  std::string name;  // of the scene object
  Box box;
  SceneObject* object = nullptr;  // valid only in the frame it was found in
};

class KindFinder {
 public:
  // The kind of a gameplay class by its name in level files, or empty for one that is
  // none of them (ropes, links, the interface).
  static std::string KindOf(const std::string& className);
  // Every active object of a kind in the current scene, with its drawings' screen box in
  // a picture of width x height pixels of the design area.
  static std::vector<Spot> Find(const Engine& engine, int width, int height);
};

}  // namespace rf::colours
