#pragma once
// Particles: small shapes thrown from the emitter's position, each living for the
// emitter's lifetime while it flies at its start speed, falls under a share of the
// world's gravity and moves from the start colour and size to the end ones. Playing
// emits a steady rate for the duration (again and again when looping); Emit(n) throws
// exactly n at once (fewer only when the emitter is full), playing or not. With reduced
// motion both throw a third as many.
#include <vector>

#include "kernel/render/drawable.h"
#include "render/shape_mesh.h"

namespace rf {

class ParticleEmitter : public Drawable {
  RF_CLASS(ParticleEmitter, Drawable)

 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    long long bornFrame = 0;
  };

  void Play();
  // Stops the steady emission; particles in flight live on.
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }
  void Emit(int count);
  void Clear() { _particles.clear(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }

  void SetLifetime(float seconds) { _lifetime = seconds; }
  float Lifetime() const { return _lifetime; }
  void SetSpeed(float speed, float variation = 0) {
    _speed = speed;
    _speedVariation = variation;
  }
  // Direction of throw in degrees (0 is +x, 90 is up) and the cone's full width.
  void SetDirection(float degrees, float spread) {
    _direction = degrees;
    _spread = spread;
  }
  void SetGravity(float shareOfWorldGravity) { _gravity = shareOfWorldGravity; }
  void SetRate(float perSecond) { _rate = perSecond; }
  void SetLooping(bool looping) { _looping = looping; }
  void SetDuration(float seconds) { _duration = seconds; }
  void SetMaxParticles(int count) { _maxParticles = count; }
  void SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
  }
  void SetSizes(float start, float end) {
    _startSize = start;
    _endSize = end;
  }
  void SetShape(SpriteShape shape) { _shape = shape; }

  void Draw(DrawContext& ctx) const override;
  Bounds WorldBounds() const override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void Spawn();
  void Reserve();         // room for the most particles there can be
  void Throw(int count);  // exactly count, while there is room

  bool _playOnStart = true;
  bool _looping = true;
  float _duration = 1;
  float _rate = 10;
  int _maxParticles = 200;
  float _lifetime = 1;
  float _speed = 2;
  float _speedVariation = 0;  // share of the speed, at random either way
  float _direction = 90;
  float _spread = 360;
  float _gravity = 0;
  float _startSize = 0.2f;
  float _endSize = -1;  // follows the start size
  Color _startColor{1, 1, 1, 1};
  Color _endColor{1, 1, 1, 1};
  SpriteShape _shape = SpriteShape::Circle;

  std::vector<Particle> _particles;
  bool _playing = false;
  float _playTime = 0;
  float _pending = 0;  // fractional particles owed by the rate
};

}  // namespace rf
