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

TweenHandle Tweens::Custom(Ref<Object> target, float duration, std::function<void()> begin,
                           std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->target = std::move(target);
  state->duration = duration;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  _tweens.push_back(state);
  return TweenHandle(state);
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
  auto from = std::make_shared<Quaternion>();
  return Custom(
      Ref<Object>(t), duration, [t, from] { *from = t->LocalRotation(); },
      [t, from, to](float k) {
        // slerp takes the shorter arc once both ends lie in one hemisphere.
        Quaternion target = glm::dot(*from, to) < 0 ? -to : to;
        t->SetLocalRotation(glm::normalize(glm::slerp(*from, target, k)));
      });
}

TweenHandle Tweens::ColorOf(Ref<Object> target, std::function<Color()> get, std::function<void(const Color&)> set,
                            Color to, float duration) {
  auto from = std::make_shared<Color>();
  return Custom(
      std::move(target), duration, [get, from] { *from = get(); },
      [set, from, to](float t) {
        set({from->r + (to.r - from->r) * t, from->g + (to.g - from->g) * t, from->b + (to.b - from->b) * t,
             from->a + (to.a - from->a) * t});
      });
}

void Tweens::Step(float scaledDelta) {
  // Tweens started by a completion callback begin on the next frame.
  size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = _tweens[i];
    if (state->killed || state->done) continue;
    if (!state->target) {
      state->killed = true;
      continue;
    }
    bool ok = Guard(*state->target, "A tween", [&] {
      if (!state->started) {
        state->started = true;
        if (state->begin) state->begin();
      }
      state->elapsed += scaledDelta;
      float t = state->duration <= 0 ? 1.0f : std::min(1.0f, state->elapsed / state->duration);
      state->apply(Eased(state->ease, t));
      if (t >= 1.0f) {
        state->done = true;
        if (state->onComplete) state->onComplete();
      }
    });
    if (!ok) state->killed = true;
  }
  std::erase_if(_tweens, [](const auto& s) { return s->killed || s->done; });
}

}  // namespace rf
