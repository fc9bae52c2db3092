#pragma once
// The engine's clocks. Scaled time drives gameplay; real time ignores the time scale.

namespace rf {

class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  // Scaled frame delta; inside a physics step, the physics step length.
  float Delta() const { return _inPhysicsStep ? kPhysicsStep : _delta; }
  float UnscaledDelta() const { return _unscaledDelta; }
  double TimeSinceStart() const { return _time; }  // scaled
  double RealTimeSinceStart() const { return _realTime; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
  long long FrameCount() const { return _frame; }
  bool InPhysicsStep() const { return _inPhysicsStep; }

 private:
  friend class Engine;
  void Advance(float unscaledDelta) {
    _unscaledDelta = unscaledDelta;
    _delta = unscaledDelta * _timeScale;
    _time += _delta;
    _realTime += unscaledDelta;
    ++_frame;
  }

  float _delta = 0;
  float _unscaledDelta = 0;
  double _time = 0;
  double _realTime = 0;
  float _timeScale = 1;
  long long _frame = 0;
  bool _inPhysicsStep = false;
};

}  // namespace rf
