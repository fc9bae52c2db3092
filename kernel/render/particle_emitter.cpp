/*
 * Simulates and draws short-lived particles. Play starts the steady emission, and OnLateFrame
 * moves the living particles, removes the expired ones and then throws the new ones the rate has
 * earned. Both the rate and Emit go through Throw, which stops at _maxParticles, and Spawn, which
 * sets a particle's start. Size and colour are not stored per particle: Draw works them out from
 * age, so changing them on the emitter alters particles already in flight.
 */
#include "kernel/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "kernel/access_settings.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"

namespace rf {

RF_DEFINE_CLASS(ParticleEmitter, "ParticleEmitter") {
  d.Field("_playOnStart", &ParticleEmitter::_playOnStart);
  d.Field("_looping", &ParticleEmitter::_looping);
  d.Field("_duration", &ParticleEmitter::_duration);
  d.Field("_rate", &ParticleEmitter::_rate).Within(0, 10000);
  d.Field("_maxParticles", &ParticleEmitter::_maxParticles).Within(0, 10000);
  d.Field("_lifetime", &ParticleEmitter::_lifetime);
  d.Field("_speed", &ParticleEmitter::_speed);
  d.Field("_speedVariation", &ParticleEmitter::_speedVariation);
  d.Field("_direction", &ParticleEmitter::_direction);
  d.Field("_spread", &ParticleEmitter::_spread);
  d.Field("_gravity", &ParticleEmitter::_gravity);
  d.Field("_startSize", &ParticleEmitter::_startSize);
  d.Field("_endSize", &ParticleEmitter::_endSize);
  d.Field("_startColor", &ParticleEmitter::_startColor);
  d.Field("_endColor", &ParticleEmitter::_endColor);
  d.Field("_shape", &ParticleEmitter::_shape);
}

void ParticleEmitter::OnCreate() {
  // Room for the most there can be as the level loads, so no frame of play allocates it.
  Reserve();
  if (_playOnStart) Play();
}

void ParticleEmitter::Reserve() {
  if (_particles.capacity() < static_cast<size_t>(_maxParticles))
    _particles.reserve(static_cast<size_t>(_maxParticles));
}

// Calling this while playing restarts the duration and forgets the fraction owed; particles in
// flight stay.
void ParticleEmitter::Play() {
  _playing = true;
  _playTime = 0;
  _pending = 0;
}

void ParticleEmitter::Spawn() {
  auto& random = GetEngine().Random();
  std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
  // The object's own rotation is added, so the cone turns with it. Direction 90 and spread 30 on
  // an unrotated object give 75 to 105 degrees.
  float angle = glm::radians(_direction + GetTransform().Angle() + unit(random) * _spread);
  // The factor 2 widens the half-unit range to the full variation: speed 2 with variation 0.25
  // gives 1.5 to 2.5.
  float speed = _speed * (1 + 2 * unit(random) * _speedVariation);
  Particle p;
  p.position = GetTransform().Position();
  p.velocity = Vector3(std::cos(angle), std::sin(angle), 0) * speed;
  p.lifetime = _lifetime;
  p.bornFrame = GetEngine().GetTime().FrameCount();
  Reserve();  // the most may have been raised since
  _particles.push_back(p);
}

// The count is adjusted for reduced motion here and not in Throw, because the steady emission has
// already lowered its rate and would be cut twice.
void ParticleEmitter::Emit(int count) { Throw(GetEngine().Access().ParticleCount(count)); }

void ParticleEmitter::Throw(int count) {
  // What does not fit is dropped, not owed to a later frame.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) Spawn();
}

void ParticleEmitter::OnLateFrame() {
  const Time& time = GetEngine().GetTime();
  float dt = time.Delta();
  long long frame = time.FrameCount();
  Vector2 g = GetEngine().Physics().Gravity() * _gravity;
  // Particles thrown during this frame start moving with the next one.
  for (Particle& p : _particles) {
    if (p.bornFrame == frame) continue;
    p.age += dt;
    // Velocity changes before position, so a frame's gravity already counts in that frame's
    // movement.
    p.velocity += Vector3(g, 0) * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones are thrown, which frees their room under the limit.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_playing) return;
  _playTime += dt;
  const bool fewer = GetEngine().Access().ReducedMotion();
  // Fractions carry over between frames: rate 10 over 0.25 s earns 2.5, so two are thrown and 0.5
  // is kept.
  _pending += (fewer ? _rate / AccessSettings::kParticleDivisor : _rate) * dt;
  int whole = static_cast<int>(_pending);
  _pending -= static_cast<float>(whole);
  Throw(whole);
  // The small tolerance covers rounding in the summed frame times, which may end just short of the
  // duration.
  if (_playTime + 1e-4f >= _duration) {
    if (_looping) {
      // The remainder keeps a loop's overshoot, 1.05 s of a 1 s duration going on from 0.05; the
      // lower limit avoids a division by zero.
      _playTime = std::fmod(_playTime, std::max(_duration, 1e-3f));
    } else {
      _playing = false;
    }
  }
}

void ParticleEmitter::Draw(DrawContext& ctx) const {
  Color tint = MaterialColor();
  float endSize = _endSize < 0 ? _startSize : _endSize;
  for (const Particle& p : _particles) {
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
    ShapeStyle s;
    // Particles carry no picture, so the Image shape is drawn as a circle.
    s.shape = _shape == SpriteShape::Image ? SpriteShape::Circle : _shape;
    float size = _startSize + (endSize - _startSize) * t;
    s.size = {size, size};
    s.color = Lerp(_startColor, _endColor, t) * tint;
    if (s.color.a <= 0 || size <= 0) continue;
    Affine2 at(1.0f);
    at[2] = {p.position.x, p.position.y, 1};
    AppendShape(ctx.list, s, ctx.worldToScreen * at, ctx.feather);
  }
}

Bounds ParticleEmitter::WorldBounds() const {
  // An end size left at -1 loses to the start size here, which matches Draw.
  return Bounds::Around(GetTransform().Position(), _particles, &Particle::position,
                        std::max(_startSize, _endSize) * 0.5f);
}

}  // namespace rf
