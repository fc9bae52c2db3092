/*
 * Finds the interface elements under a point and turns pointer presses and releases into button
 * clicks. Raycast walks the canvases and their graphics in reverse drawing order, so the first hit
 * is the frontmost. The working lists belong to the current event system and are shared between
 * queries, so their contents last only until the next one. OnFrame remembers the pressed button
 * between frames.
 */
#include "kernel/ui/event_system.h"

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/ui/button.h"
#include "kernel/ui/canvas.h"
#include "kernel/ui/graphic.h"
#include "kernel/ui/ui_tree.h"

namespace rf {

RF_DEFINE_CLASS(EventSystem, "EventSystem") {}

EventSystem::EventSystem() {
  // Made as the scene loads: the first press of a level allocates nothing.
  _scratch.canvases.reserve(kCanvasesAtStart);
  _scratch.placed.reserve(kElementsAtStart);
  _scratch.hits.reserve(kElementsAtStart);
}

EventSystem* EventSystem::Current(const Engine& engine) {
  for (Component* c : engine.ActiveOf(EventSystem::StaticClass())) {
    if (c->IsActiveAndEnabled()) return static_cast<EventSystem*>(c);
  }
  return nullptr;
}

void EventSystem::Raycast(const Engine& engine, Vector2 screenPoint, std::vector<RaycastResult>& out,
                          Scratch& scratch) {
  // The caller may pass scratch.hits as out, so the search itself must use only the canvases and
  // placed lists.
  out.clear();
  CanvasesBackToFront(engine, scratch.canvases);
  for (auto c = scratch.canvases.rbegin(); c != scratch.canvases.rend(); ++c) {
    scratch.placed.clear();
    CollectGraphics(**c, scratch.placed);
    for (auto p = scratch.placed.rbegin(); p != scratch.placed.rend(); ++p) {
      // An element that does not catch hits is passed over, so the point reaches what lies behind
      // it.
      if (!p->graphic->RaycastTarget() || !p->Contains(screenPoint)) continue;
      RaycastResult hit;
      hit.element = Ref<Graphic>(p->graphic);
      hit.module = Ref<Canvas>(*c);
      // The size before the push is the hit's index, counted across canvases: the third hit gets
      // depth 2.
      hit.depth = static_cast<int>(out.size());
      hit.screenPosition = screenPoint;
      out.push_back(hit);
    }
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Engine& engine, Vector2 screenPoint) {
  std::vector<RaycastResult> out;
  WithScratch(engine, [&](Scratch& scratch) { Raycast(engine, screenPoint, out, scratch); });
  return out;
}

void EventSystem::RaycastAll(const PointerEvent& pointer, std::vector<RaycastResult>& out) const {
  Raycast(GetEngine(), pointer.position, out, _scratch);
}

bool EventSystem::AnyAt(const Engine& engine, Vector2 screenPoint) {
  return WithScratch(engine, [&](Scratch& scratch) {
    Raycast(engine, screenPoint, scratch.hits, scratch);
    return !scratch.hits.empty();
  });
}

Button* EventSystem::ButtonAt(const Engine& engine, Vector2 screenPoint) {
  return WithScratch(engine, [&](Scratch& scratch) -> Button* {
    Raycast(engine, screenPoint, scratch.hits, scratch);
    if (scratch.hits.empty()) return nullptr;
    // Only the frontmost hit is asked, so an element with no button on its object or ancestors
    // blocks a button behind it.
    return scratch.hits.front().element->GetObject().GetComponentInParent<Button>();
  });
}

void EventSystem::OnFrame() {
  if (Current(GetEngine()) != this) return;  // a second one in the scene stays idle
  const Input& input = GetEngine().GetInput();
  // The press is handled before the release, so a tap that begins and ends within one frame still
  // clicks.
  if (input.PointerPressed()) {
    if (Button* old = _pressed.Get()) old->SetPressed(false);
    Button* b = ButtonAt(GetEngine(), input.PointerPosition());
    _pressed = Ref<Button>(b && b->IsActiveAndEnabled() ? b : nullptr);
    if (Button* now = _pressed.Get()) now->SetPressed(true);
  }
  if (input.PointerReleased()) {
    Button* pressed = _pressed.Get();
    // Cleared before the click runs, so a listener that asks for PressedButton gets null.
    _pressed = nullptr;
    if (!pressed) return;
    pressed->SetPressed(false);
    if (ButtonAt(GetEngine(), input.PointerPosition()) == pressed) pressed->Click();
  }
}

void EventSystem::OnDisable() {
  // Dropping the button here means a later release does not click it.
  if (Button* b = _pressed.Get()) b->SetPressed(false);
  _pressed = nullptr;
}

}  // namespace rf
