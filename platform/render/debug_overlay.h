#pragma once
// The debug overlay, toggled by F1: the physics world's shapes (bodies by kind, trigger
// zones filled), its joints, and the frame time, drawn over everything else.
#include "platform/render/draw_list.h"

namespace rf {

class Engine;

class DebugOverlay {
 public:
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }
  void Toggle() { _visible = !_visible; }

  // worldToScreen maps world units to design pixels; drawMs is the last frame's drawing
  // time; rendererName says what draws.
  void Append(Engine& engine, DrawList& list, const Affine2& worldToScreen, bool hasCamera, double drawMs,
              const char* rendererName) const;

 private:
  bool _visible = false;
};

}  // namespace rf
