/*
 * Plays a sound and a flash when a Weight collides with the platform. The sprite's laid-out colour
 * and scale are captured at creation as the peak of the flash, before the sprite is shrunk and
 * hidden. The later steps chain through callbacks: the end of the colour tween starts the wait,
 * and the end of the wait starts the fade-out.
 */
#include "gameplay/jump_platform.h"

#include <fmt/format.h>

#include "base/log.h"
#include "gameplay/wait_routine.h"
#include "gameplay/weight.h"
#include "kernel/access_settings.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"
#include "kernel/render/sprite_renderer.h"

namespace rf {

RF_DEFINE_CLASS(JumpPlatform, "JumpPlatform") {
  d.Field("_fadeImage", &JumpPlatform::_fadeImage);
  d.Field("_fadeInDuration", &JumpPlatform::_fadeInDuration);
  d.Field("_delay", &JumpPlatform::_delay);
  d.Field("_fadeOutDuration", &JumpPlatform::_fadeOutDuration);
  d.Field("_fadeMinScale", &JumpPlatform::_fadeMinScale);
  d.Field("_bounceSound", &JumpPlatform::_bounceSound);
  d.Method("SaveMinScale", &JumpPlatform::SaveMinScale);
}

namespace {
// White with zero alpha, so the colour tween moves tint and alpha together between here and the
// peak.
constexpr Color kHidden{1, 1, 1, 0};
}

void JumpPlatform::OnCreate() {
  SpriteRenderer* image = _fadeImage.Get();
  if (!image) {
    Log::Error(fmt::format("The platform \"{}\" has no flash sprite.", GetObject().Name()));
    return;
  }
  _fadeTransform = Ref<Transform>(&image->GetTransform());
  _fadeMaxColor = image->GetColor();
  _fadeMaxScale = _fadeTransform->LocalScale();
  _fadeTransform->SetLocalScale(_fadeMinScale);
  image->SetColor(kHidden);
}

void JumpPlatform::OnCollisionBegin(const Collision& collision) {
  // Other colliders, and collisions that carry none, cause neither sound nor flash.
  if (!collision.collider || !collision.collider->GetObject().GetComponent<Weight>()) return;
  GetEngine().GetAudio().PlayAt(_bounceSound, GetTransform().Position());
  OnJump();
}

void JumpPlatform::OnJump() {
  SpriteRenderer* image = _fadeImage.Get();
  Transform* flash = _fadeTransform.Get();
  // The bounce sound has already been played by the caller, so reduced motion drops only the
  // flash.
  if (!image || !flash || GetEngine().Access().ReducedMotion()) return;  // no flash then
  GetEngine().GetTweens().Scale(*flash, _fadeMaxScale, _fadeInDuration);
  image->TweenColor(_fadeMaxColor, _fadeInDuration).OnComplete([this, self = Ref<JumpPlatform>(this)] {
    // The platform may be destroyed while the tween runs, so the Ref is tested before anything is
    // reached through the raw this pointer.
    if (self && self->GetObject().ActiveInHierarchy()) StartRoutine(WaitRoutine(_delay, [this] { FadeOut(); }));
  });
}

void JumpPlatform::FadeOut() {
  SpriteRenderer* image = _fadeImage.Get();
  Transform* flash = _fadeTransform.Get();
  if (!image || !flash) return;
  // Zero, not _fadeMinScale: the minimum is applied only at creation, before the first flash.
  GetEngine().GetTweens().Scale(*flash, {0, 0, 0}, _fadeOutDuration);
  image->TweenColor(kHidden, _fadeOutDuration);
}

void JumpPlatform::SaveMinScale() {
  if (SpriteRenderer* image = _fadeImage.Get()) _fadeMinScale = image->GetTransform().LocalScale();
}

}  // namespace rf
