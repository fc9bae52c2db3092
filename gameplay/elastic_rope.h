#pragma once
// A rope that stretches like a spring: every link hangs from the one before by a soft
// joint that stops hard at `_maxStretch` times its length. The springs are set so that
// the weight it is generated to bobs on the whole rope at `_frequency` hertz, damped by
// `_dampingRatio` (1: critical), whatever the number of links. A weight pulled down on it
// springs back up, so a cut at the stretch throws it. It is drawn thinner as it stretches.
#include "gameplay/default_rope.h"

namespace rf {

class ElasticRope : public DefaultRope {
  RF_CLASS(ElasticRope, DefaultRope)

 public:
  ElasticRope() = default;
  // How long the live links are now against their length at rest (1: at rest).
  float Stretch() const;
  // The width drawn at a stretch.
  float WidthAt(float stretch) const;
  // Stiffness and damping of one of `links` springs in a row that let a body of `mass`
  // bob at `frequency` hertz with `dampingRatio`: each is `links` times the whole's.
  static Vector2 SpringFor(float mass, int links, float frequency, float dampingRatio);

 protected:
  void GenerateRope(Weight& weight) override;
  void OnFrame() override;

 private:
  float _frequency = 0.7f;
  float _dampingRatio = 0.08f;
  float _maxStretch = 1.8f;
  float _thinnest = 0.45f;  // of the rest width, at the hard stop and beyond
};

}  // namespace rf
