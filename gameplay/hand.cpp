#include "gameplay/hand.h"

#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "kernel/render/sprite_renderer.h"

namespace rf {

RF_DEFINE_CLASS(Hand, "Hand") {
  d.Field("_rectTransform", &Hand::_rectTransform);
  d.Field("_renderer", &Hand::_renderer);
}

void Hand::OnCreate() {
  for (Hand* other : GetEngine().FindActive<Hand>()) {
    // Only a kept hand counts, so two newcomers cannot destroy each other.
    if (other != this && other->_kept) {
      Destroy(&GetObject());
      return;
    }
  }
  _camera = Ref<Camera>(GetEngine().MainCamera());
  GetEngine().KeepAcrossLoads(&GetObject());
  _kept = true;
}

void Hand::OnFrame() {
  Camera* camera = GetEngine().MainCamera();
  Transform* target = _rectTransform.Get();
  // Hidden while no finger is down: before the first touch the pointer rests at the
  // screen's corner, and after a lift the mark would stay where the finger left.
  if (SpriteRenderer* sprite = _renderer.Get()) sprite->SetEnabled(GetInput().PointerHeld());
  if (!camera || !target) return;
  Vector2 pointer = GetInput().PointerPosition();
  Vector3 world = camera->ScreenToWorld({pointer.x, pointer.y, 0});
  target->SetPosition({world.x, world.y, 0});
}

}  // namespace rf
