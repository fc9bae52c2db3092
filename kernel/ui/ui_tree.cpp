/*
 * Turns a canvas's object tree into a flat list of placed graphics and puts the active canvases
 * into drawing order. The walk carries a transform and a rectangle down from the canvas's object,
 * replaces both wherever a child has a UiRect, and records them with the graphics it meets.
 * PlacedGraphic::Contains later runs the recorded transform backwards to test a point.
 */
#include "kernel/ui/ui_tree.h"

#include <algorithm>

#include "kernel/engine.h"
#include "kernel/ui/canvas.h"
#include "kernel/ui/graphic.h"

namespace rf {
namespace {

void Walk(SceneObject& object, const Affine2& parentToScreen, const UiBox& parentRect, Canvas& canvas, bool root,
          std::vector<PlacedGraphic>& out) {
  if (!object.ActiveInHierarchy()) return;
  // The root's own Canvas must not stop the walk, hence the flag; a Canvas further down ends its
  // branch.
  if (!root && object.GetComponent<Canvas>()) return;
  Affine2 toScreen = parentToScreen;
  UiBox rect = parentRect;
  if (!root) {
    // Without a UiRect the parent's placement passes through unchanged, so children are laid out
    // against the nearest rectangle above.
    if (UiRect* r = object.GetComponent<UiRect>()) {
      toScreen = parentToScreen * r->ToParent(parentRect);
      Vector2 pivot;
      r->Place(parentRect, pivot, rect);
    }
  }
  for (const auto& c : object.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->IsAlive() && g->IsActiveAndEnabled()) out.push_back({g, &canvas, toScreen, rect});
  }
  for (Transform* child : object.GetTransform().Children())
    Walk(child->GetObject(), toScreen, rect, canvas, false, out);
}

}  // namespace

bool PlacedGraphic::Contains(Vector2 screenPoint) const {
  float det = toScreen[0][0] * toScreen[1][1] - toScreen[0][1] * toScreen[1][0];
  // The inverse below needs a nonzero determinant; a scale of 1e-7 on both axes gives 1e-14 and
  // contains no point.
  if (std::fabs(det) < 1e-12f) return false;  // scaled to nothing
  return rect.Contains(Apply(glm::inverse(toScreen), screenPoint));
}

std::vector<Canvas*> CanvasesBackToFront(const Engine& engine) {
  std::vector<Canvas*> canvases;
  CanvasesBackToFront(engine, canvases);
  return canvases;
}

void CanvasesBackToFront(const Engine& engine, std::vector<Canvas*>& out) {
  out.clear();
  for (Component* c : engine.ActiveOf(Canvas::StaticClass())) {
    if (c->IsActiveAndEnabled()) out.push_back(static_cast<Canvas*>(c));
  }
  auto before = [](const Canvas* a, const Canvas* b) {
    // A canvas in another mode but without a camera sorts as an overlay.
    bool overlayA = a->Mode() == CanvasMode::Overlay || !a->WorldCamera();
    bool overlayB = b->Mode() == CanvasMode::Overlay || !b->WorldCamera();
    if (overlayA != overlayB) return !overlayA;
    return a->SortingOrder() < b->SortingOrder();
  };
  // An insertion sort: stable like std::stable_sort, without the buffer that one
  // allocates; a scene has a few canvases.
  for (size_t i = 1; i < out.size(); ++i) {
    for (size_t k = i; k > 0 && before(out[k], out[k - 1]); --k) std::swap(out[k], out[k - 1]);
  }
}

void CollectGraphics(Canvas& canvas, std::vector<PlacedGraphic>& out) {
  UiBox area{{0, 0}, canvas.GetEngine().ScreenSize()};
  Walk(canvas.GetObject(), Affine2(1.0f), area, canvas, true, out);
}

}  // namespace rf
