#pragma once
// A sprite that follows the pointer while it is down (a finger's mark), kept across
// scene loads. A level that brings its own hand while one is already kept drops the
// newcomer, so reloads never stack hands.
#include "kernel/behaviour.h"

namespace rf {

class Camera;
class SpriteRenderer;
class Transform;

class Hand : public Behaviour {
  RF_CLASS(Hand, Behaviour)

 public:
  Hand() = default;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<Transform> _rectTransform;
  Ref<SpriteRenderer> _renderer;
  Ref<Camera> _camera;
  bool _kept = false;
};

}  // namespace rf
