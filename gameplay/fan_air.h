#pragma once
// The air a fan blows, made visible: the streaks under `_air` travel across the fan's
// zone in the direction it pushes, fading in and out at its ends, so a player sees the
// stream's way at a glance. Only the look; the push is the fan's.
#include <vector>

#include "kernel/behaviour.h"

namespace rf {

class SpriteRenderer;
class Ventilator;

class FanAir : public Behaviour {
  RF_CLASS(FanAir, Behaviour)

 public:
  FanAir() = default;
  // How far a streak reaches from its middle, its head included, in the fan's space.
  static constexpr float kStreakReach = 0.6f;

  // The stream's direction in the fan's own space (unit length).
  Vector2 LocalFlow() const { return _flow; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  struct Streak {
    Ref<Transform> transform;
    std::vector<Ref<SpriteRenderer>> sprites;  // the streak's and its head's
    float along = 0;                           // place on the way through the zone
    float across = 0;                          // fixed place across the stream
    float alpha = 1;                           // as laid out
  };
  void Place(Streak& s);
  float Travel() const;

  Ref<Transform> _air;  // the streaks are its children
  float _speed = 2.4f;  // world units a second along the stream
  std::vector<Streak> _streaks;
  Vector2 _flow{0, 1};
  float _length = 3;  // the zone's depth along the stream
};

}  // namespace rf
