/*
 * Delays the base class's rope generation until a weight touches the trigger, then plays a sound
 * and shrinks the marker away.
 */
#include "gameplay/rope_on_trigger.h"

#include "gameplay/weight.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"
#include "kernel/render/sprite_renderer.h"

namespace rf {

RF_DEFINE_CLASS(RopeOnTrigger, "RopeOnTrigger") {
  d.Field("_roundImage", &RopeOnTrigger::_roundImage);
  d.Field("_catchSound", &RopeOnTrigger::_catchSound);
}

void RopeOnTrigger::OnTriggerBegin(Collider& other) {
  if (_generated) return;
  Weight* weight = other.GetObject().GetComponent<Weight>();
  if (!weight) return;
  // Set for good at the first weight, so later contacts add no second chain.
  _generated = true;
  GenerateRope(*weight);
  GetEngine().GetAudio().PlayAt(_catchSound, GetTransform().Position());
  DisableImage();
}

void RopeOnTrigger::DisableImage() {
  SpriteRenderer* image = _roundImage.Get();
  if (!image) return;
  Tweens& tweens = GetEngine().GetTweens();
  Transform& marker = image->GetTransform();
  // The turn ends after half a second, while the shrinking goes on for a full one.
  tweens.Scale(marker, {0, 0, 0}, 1.0f);
  // 500 degrees is the orientation of 140; the tween takes the shortest turn there.
  tweens.LocalRotate(marker, RotationZ(500), 0.5f);
}

}  // namespace rf
