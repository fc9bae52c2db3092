#pragma once
// The interface as it stands this frame: the active canvases in drawing order and each
// canvas's active, enabled elements placed on the screen. Drawing walks it back to
// front, pointer hits front to back.
#include <vector>

#include "kernel/ui/ui_rect.h"
#include "render/draw_list.h"

namespace rf {

class Engine;
class Canvas;
class Graphic;

struct PlacedGraphic {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Affine2 toScreen{1.0f};  // the element's own space to design pixels
  UiBox rect;              // in its own space
  // Whether a design-area point falls inside the placed rectangle.
  bool Contains(Vector2 screenPoint) const;
};

// Camera canvases first, then overlay canvases; by sorting order within each kind.
std::vector<Canvas*> CanvasesBackToFront(const Engine& engine);
// The same into out, emptied first; allocates nothing once out has room.
void CanvasesBackToFront(const Engine& engine, std::vector<Canvas*>& out);
// In drawing order: depth first, an object's elements before its children's. A nested
// canvas is left out here; it is a canvas of its own.
void CollectGraphics(Canvas& canvas, std::vector<PlacedGraphic>& out);

}  // namespace rf
