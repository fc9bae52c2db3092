#include "kernel/tween.h"

#include <algorithm>

#include <easing.h>

#include "base/guard.h"
#include "base/log.h"
#include "kernel/transform.h"

namespace rf {
namespace {

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  return tweeny::easing::quadraticOut.run(t, 0.0f, 1.0f);
}

}  // namespace

Tweens::Tweens() {
  _running.reserve(kStatesAtStart);
  _free.reserve(kStatesAtStart);
  _states.reserve(kStatesAtStart);
  for (size_t i = 0; i < kStatesAtStart; ++i) {
    _states.push_back(std::make_unique<TweenState>());
    _free.push_back(_states.back().get());
  }
}

TweenState& Tweens::Take() {
  if (_free.empty()) {
    _states.push_back(std::make_unique<TweenState>());
    _free.reserve(_states.size());  // room to take every state back without growing then
    return *_states.back();
  }
  TweenState* state = _free.back();
  _free.pop_back();
  return *state;
}

void Tweens::Recycle(TweenState& state) {
  const uint32_t generation = state.generation + 1;
  state = TweenState();  // lets go of what the callables captured now, not at the next reuse
  state.generation = generation;
  _free.push_back(&state);
}

TweenHandle Tweens::Add(Ref<Object> target, float duration, TweenState::Step step) {
  TweenState& state = Take();
  state.target = std::move(target);
  state.duration = duration;
  state.step = std::move(step);
  _running.push_back(&state);
  return TweenHandle(&state);
}

TweenHandle Tweens::Scale(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  return Value<Vector3>(
      Ref<Object>(t), [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle Tweens::Move(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  return Value<Vector3>(
      Ref<Object>(t), [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}

TweenHandle Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  return Value<Vector3>(
      Ref<Object>(t), [t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to,
      duration);
}

TweenHandle Tweens::LocalRotate(Transform& transform, Quaternion to, float duration) {
  Transform* t = &transform;
  return Add(Ref<Object>(t), duration, [t, from = Quaternion{}, to](float k, bool first) mutable {
    if (first) from = t->LocalRotation();
    // slerp takes the shorter arc once both ends lie in one hemisphere.
    Quaternion target = glm::dot(from, to) < 0 ? -to : to;
    t->SetLocalRotation(glm::normalize(glm::slerp(from, target, k)));
  });
}

void Tweens::Step(float scaledDelta) {
  // Tweens started by a completion callback begin on the next frame. The list may grow
  // while it is walked, so it is read by index; no state is reused before the walk ends.
  const size_t count = _running.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState& state = *_running[i];
    if (state.killed || state.done) continue;
    if (!state.target) {
      state.killed = true;
      continue;
    }
    bool ok = Guard(*state.target, "A tween", [&] {
      const bool first = !state.started;
      state.started = true;
      state.elapsed += scaledDelta;
      float t = state.duration <= 0 ? 1.0f : std::min(1.0f, state.elapsed / state.duration);
      state.step(Eased(state.ease, t), first);
      if (t >= 1.0f) {
        state.done = true;
        if (state.onComplete) state.onComplete();
      }
    });
    if (!ok) state.killed = true;
  }
  std::erase_if(_running, [this](TweenState* s) {
    if (!s->killed && !s->done) return false;
    Recycle(*s);
    return true;
  });
}

}  // namespace rf
