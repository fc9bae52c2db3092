#pragma once
// Scene pieces for drawing and interface tests: the main camera, a canvas with an event
// system, and images placed by their lower-left corner in design-area pixels.
#include <string>

#include "kernel/camera.h"
#include "kernel/engine.h"
#include "kernel/ui/button.h"
#include "kernel/ui/canvas.h"
#include "kernel/ui/event_system.h"
#include "kernel/ui/image.h"

namespace rf::test {

// Looks at the origin from z = -10 and shows the 9x16 design area.
inline Camera* MakeCamera(Engine& engine, Vector3 at = {0, 0, -10}) {
  SceneObject* o = engine.CreateObject("Camera");
  o->GetTransform().SetPosition(at);
  return o->AddComponent<Camera>();
}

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
