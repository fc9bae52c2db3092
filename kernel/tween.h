#pragma once
// Tweens: a value moved from where it is to a target over a duration of scaled time.
// A tween whose target object is destroyed stops without a word.
#include <functional>
#include <memory>
#include <vector>

#include "base/math_types.h"
#include "base/object.h"

namespace rf {

class Transform;

enum class Ease { Linear, Default };  // Default is a quadratic ease-out

struct TweenState {
  Ref<Object> target;
  float duration = 0;
  float elapsed = 0;
  Ease ease = Ease::Default;
  std::function<void()> begin;       // captures the start value on the first step
  std::function<void(float)> apply;  // eased progress in [0, 1]
  std::function<void()> onComplete;
  bool started = false;
  bool killed = false;
  bool done = false;
};

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}
  TweenHandle& SetEase(Ease ease) {
    if (_state) _state->ease = ease;
    return *this;
  }
  TweenHandle& OnComplete(std::function<void()> callback) {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
  }
  void Kill() {
    if (_state) _state->killed = true;
  }
  bool Active() const { return _state && !_state->killed && !_state->done; }

 private:
  std::shared_ptr<TweenState> _state;
};

class Tweens {
 public:
  TweenHandle Scale(Transform& transform, Vector3 to, float duration);
  TweenHandle Move(Transform& transform, Vector3 to, float duration);  // world position
  TweenHandle LocalMove(Transform& transform, Vector3 to, float duration);
  // Turns by the shortest way to the target local rotation.
  TweenHandle LocalRotate(Transform& transform, Quaternion to, float duration);
  // Any value: begin reads the start, apply writes for an eased progress.
  TweenHandle Custom(Ref<Object> target, float duration, std::function<void()> begin, std::function<void(float)> apply);
  template <class V>
  TweenHandle Value(Ref<Object> target, std::function<V()> get, std::function<void(const V&)> set, V to,
                    float duration) {
    auto from = std::make_shared<V>();
    return Custom(
        target, duration, [get, from] { *from = get(); }, [set, from, to](float t) { set(*from + (to - *from) * t); });
  }
  TweenHandle ColorOf(Ref<Object> target, std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                      float duration);

  // Advances every tween by the scaled frame delta; the engine calls it once a frame.
  void Step(float scaledDelta);
  size_t Count() const { return _tweens.size(); }

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace rf
