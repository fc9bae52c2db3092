#pragma once
// A rope that waits, marked by a round image, until a weight enters its trigger, and
// then generates itself to that weight (target or not) once.
#include <string>

#include "gameplay/rope.h"

namespace rf {

class SpriteRenderer;

class RopeOnTrigger : public Rope {
  RF_CLASS(RopeOnTrigger, Rope)

 public:
  RopeOnTrigger() = default;
  bool Generated() const { return _generated; }

 protected:
  void OnTriggerBegin(Collider& other) override;

 private:
  // Shrinks and spins the waiting marker away.
  void DisableImage();

  Ref<SpriteRenderer> _roundImage;
  bool _generated = false;
  std::string _catchSound;
};

}  // namespace rf
