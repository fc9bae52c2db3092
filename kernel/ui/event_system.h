#pragma once
// The interface's pointer handling: lists the elements under a screen point, front to
// back, and turns a press and release of the primary pointer on the same button into
// that button's click. A scene has one, on any object; the first active one is current.
#include <vector>

#include "base/math_types.h"
#include "base/object.h"
#include "kernel/component.h"
#include "kernel/ui/ui_tree.h"

namespace rf {

class Engine;
class Graphic;
class Canvas;
class Button;

// The pointer a query is made for; -1 is the mouse's left button or the first finger.
struct PointerEvent {
  int pointerId = -1;
  Vector2 position{0, 0};  // design-area pixels, origin at the bottom left
};

struct RaycastResult {
  Ref<Graphic> element;
  Ref<Canvas> module;  // the canvas whose elements were searched
  int depth = 0;       // 0 is the frontmost hit
  Vector2 screenPosition{0, 0};
  // A hit names an element and the canvas that found it.
  bool IsValid() const { return element && module; }
};

class EventSystem : public Component {
  RF_CLASS(EventSystem, Component)

 public:
  EventSystem();
  static EventSystem* Current(const Engine& engine);

  // Every element that catches hits (see Graphic::RaycastTarget) under the point, the
  // frontmost first. `out` is emptied first.
  void RaycastAll(const PointerEvent& pointer, std::vector<RaycastResult>& out) const;
  static std::vector<RaycastResult> RaycastAll(const Engine& engine, Vector2 screenPoint);
  // Whether any element that catches hits lies under the point.
  static bool AnyAt(const Engine& engine, Vector2 screenPoint);

  // The button under the frontmost hit (on the hit element's object or an ancestor).
  static Button* ButtonAt(const Engine& engine, Vector2 screenPoint);
  Button* PressedButton() const { return _pressed.Get(); }

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  // The lists a query fills, kept by the scene's current event system so that queries
  // allocate nothing once the lists have grown (none is current: a query's own lists).
  static constexpr size_t kCanvasesAtStart = 8;
  static constexpr size_t kElementsAtStart = 64;
  struct Scratch {
    std::vector<Canvas*> canvases;
    std::vector<PlacedGraphic> placed;
    std::vector<RaycastResult> hits;
  };
  static void Raycast(const Engine& engine, Vector2 screenPoint, std::vector<RaycastResult>& out, Scratch& scratch);
  // Calls query with the current event system's lists, or with lists of its own.
  template <class Query>
  static auto WithScratch(const Engine& engine, Query&& query) {
    if (EventSystem* current = Current(engine)) return query(current->_scratch);
    Scratch own;
    return query(own);
  }

  Ref<Button> _pressed;
  mutable Scratch _scratch;
};

}  // namespace rf
