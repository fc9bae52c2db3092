#pragma once
// Interface pieces for tests: a canvas with an event system, and images placed by their
// lower-left corner in design-area pixels.
#include <string>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace rf::test {

inline SceneObject* MakeCanvas(Engine& engine, const std::string& name = "Canvas", int order = 0) {
  SceneObject* canvas = engine.CreateObject(name);
  canvas->AddComponent<Canvas>()->SetSortingOrder(order);
  if (!EventSystem::Current(engine)) canvas->AddComponent<EventSystem>();
  return canvas;
}

inline Image* MakeImage(Engine& engine, SceneObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  auto* image = engine.CreateObject(name, parent)->AddComponent<Image>();
  image->Rect()->SetAnchors({0, 0}, {0, 0});
  image->Rect()->SetPivot({0, 0});
  image->Rect()->SetAnchoredPosition(at);
  image->Rect()->SetSize(size);
  return image;
}

}  // namespace rf::test
