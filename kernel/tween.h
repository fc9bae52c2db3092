#pragma once
// Tweens: a value moved from where it is to a target over a duration of scaled time.
// A tween whose target object is destroyed stops without a word.
//
// A frame that starts or ends tweens allocates nothing once the engine has run that many
// at once before: the tweens' states are kept and reused by their Tweens, and their
// callables live inside the states (InlineFunction), so a callable with large captures
// fails to compile instead of allocating.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/inline_function.h"
#include "base/math_types.h"
#include "base/object.h"

namespace rf {

class Transform;

enum class Ease { Linear, Default };  // Default is a quadratic ease-out

struct TweenState {
  static constexpr std::size_t kStepCapacity = 128;
  static constexpr std::size_t kCompletionCapacity = 64;
  // Eased progress in [0, 1]; `first` is true on the first step, which reads the start value.
  using Step = InlineFunction<void(float progress, bool first), kStepCapacity>;
  using Completion = InlineFunction<void(), kCompletionCapacity>;

  Ref<Object> target;
  float duration = 0;
  float elapsed = 0;
  Ease ease = Ease::Default;
  Step step;
  Completion onComplete;
  bool started = false;
  bool killed = false;
  bool done = false;
  uint32_t generation = 0;  // counts the reuses, so that an old handle lets go of a reused state
};

// Names one tween; stays harmless after the tween ended (its state may serve another
// tween by then). A handle must not outlive the engine whose tweens made it.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenState* state) : _state(state), _generation(state ? state->generation : 0) {}
  TweenHandle& SetEase(Ease ease) {
    if (TweenState* s = Live()) s->ease = ease;
    return *this;
  }
  template <class F>
  TweenHandle& OnComplete(F&& callback) {
    if (TweenState* s = Live()) s->onComplete = TweenState::Completion(std::forward<F>(callback));
    return *this;
  }
  void Kill() {
    if (TweenState* s = Live()) s->killed = true;
  }
  bool Active() const {
    const TweenState* s = Live();
    return s && !s->killed && !s->done;
  }

 private:
  TweenState* Live() const { return _state && _state->generation == _generation ? _state : nullptr; }

  TweenState* _state = nullptr;
  uint32_t _generation = 0;
};

class Tweens {
 public:
  Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  TweenHandle Scale(Transform& transform, Vector3 to, float duration);
  TweenHandle Move(Transform& transform, Vector3 to, float duration);  // world position
  TweenHandle LocalMove(Transform& transform, Vector3 to, float duration);
  // Turns by the shortest way to the target local rotation.
  TweenHandle LocalRotate(Transform& transform, Quaternion to, float duration);
  // Any value: begin reads the start, apply writes for an eased progress.
  template <class Begin, class Apply>
  TweenHandle Custom(Ref<Object> target, float duration, Begin begin, Apply apply) {
    return Add(std::move(target), duration,
               [begin = std::move(begin), apply = std::move(apply)](float progress, bool first) mutable {
                 if (first) {
                   if constexpr (std::is_constructible_v<bool, const Begin&>) {
                     if (begin) begin();  // an empty std::function: nothing to read
                   } else {
                     begin();
                   }
                 }
                 apply(progress);
               });
  }
  // get reads the value at the start, set writes each step's value.
  template <class V, class Get, class Set>
  TweenHandle Value(Ref<Object> target, Get get, Set set, V to, float duration) {
    return Add(std::move(target), duration,
               [get = std::move(get), set = std::move(set), from = V{}, to](float t, bool first) mutable {
                 if (first) from = get();
                 set(from + (to - from) * t);
               });
  }
  template <class Get, class Set>
  TweenHandle ColorOf(Ref<Object> target, Get get, Set set, Color to, float duration) {
    return Add(std::move(target), duration,
               [get = std::move(get), set = std::move(set), from = Color{}, to](float t, bool first) mutable {
                 if (first) from = get();
                 set(Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                           from.a + (to.a - from.a) * t});
               });
  }

  // Advances every tween by the scaled frame delta; the engine calls it once a frame.
  void Step(float scaledDelta);
  size_t Count() const { return _running.size(); }

 private:
  TweenHandle Add(Ref<Object> target, float duration, TweenState::Step step);
  TweenState& Take();
  void Recycle(TweenState& state);

  // States made with the engine, so that the first tweens of a level do not allocate
  // in its frames; more are made as needed.
  static constexpr size_t kStatesAtStart = 32;

  std::vector<TweenState*> _running;  // in start order
  std::vector<TweenState*> _free;
  std::vector<std::unique_ptr<TweenState>> _states;  // every state made, running or free
};

}  // namespace rf
