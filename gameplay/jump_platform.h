#pragma once
// A bouncing platform: when a weight hits it, its flash sprite grows and shows, holds,
// then shrinks to nothing and hides. The bounce itself is the level's physics data.
#include <string>

#include "base/math_types.h"
#include "kernel/behaviour.h"

namespace rf {

class SpriteRenderer;

class JumpPlatform : public Behaviour {
  RF_CLASS(JumpPlatform, Behaviour)

 public:
  JumpPlatform() = default;

  // Level editing: the flash's current scale becomes the scale it first grows from.
  void SaveMinScale();

 protected:
  void OnCreate() override;
  void OnCollisionBegin(const Collision& collision) override;

 private:
  void OnJump();
  void FadeOut();

  Ref<SpriteRenderer> _fadeImage;
  float _fadeInDuration = 0;
  float _delay = 0;
  float _fadeOutDuration = 0;
  std::string _bounceSound;
  Ref<Transform> _fadeTransform;
  Vector3 _fadeMaxScale{1, 1, 1};
  Vector3 _fadeMinScale{0, 0, 0};
  Color _fadeMaxColor{1, 1, 1, 1};
};

}  // namespace rf
