/*
 * Builds the links through the base rope, then gives every live joint the same spring, worked out
 * from the weight's mass and the number of links. Each frame it compares the joints' summed length
 * with their rest length and sets the line width from that ratio. The base generation has to run
 * first, because the springs go on the joints it leaves in the connected list.
 */
#include "gameplay/elastic_rope.h"

#include <algorithm>

#include "gameplay/weight.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/line_renderer.h"

namespace rf {

RF_DEFINE_CLASS(ElasticRope, "ElasticRope") {
  d.Field("_frequency", &ElasticRope::_frequency).Within(0.05, 20);
  d.Field("_dampingRatio", &ElasticRope::_dampingRatio).Within(0, 5);
  d.Field("_maxStretch", &ElasticRope::_maxStretch).Within(1, 5);
  d.Field("_thinnest", &ElasticRope::_thinnest).Within(0.05, 1);
}

Vector2 ElasticRope::SpringFor(float mass, int links, float frequency, float dampingRatio) {
  constexpr float kTwoPi = 6.2831853f;
  const float omega = kTwoPi * frequency;
  const float n = static_cast<float>(std::max(links, 1));
  // Springs in a row share the stretch, so each must be n times as stiff as the whole. With mass
  // 1, 10 links, 0.7 Hz and ratio 0.08, omega is about 4.4, giving a stiffness near 193 and a
  // damping near 7.
  return {n * mass * omega * omega, n * 2.0f * dampingRatio * mass * omega};
}

void ElasticRope::GenerateRope(Weight& weight) {
  DefaultRope::GenerateRope(weight);
  const Body* body = weight.GetComponent<Body>();
  const Vector2 spring =
      SpringFor(body ? body->Mass() : 1.0f, static_cast<int>(_connectedLinks.size()), _frequency, _dampingRatio);
  for (const Ref<DistanceJoint>& link : _connectedLinks) {
    if (DistanceJoint* joint = link.Get()) joint->SetSpring(spring.x, spring.y, _maxStretch);
  }
}

float ElasticRope::Stretch() const {
  float now = 0, rest = 0;
  for (const Ref<DistanceJoint>& link : _connectedLinks) {
    if (const DistanceJoint* joint = link.Get()) {
      now += joint->CurrentLength();
      rest += joint->Distance();
    }
  }
  // With no live joint the rope counts as at rest, which also avoids dividing by zero.
  return rest > 0 ? now / rest : 1.0f;
}

float ElasticRope::WidthAt(float stretch) const {
  // Thinner as it lengthens, as rubber does, down to the thinnest at the hard stop.
  const float span = std::max(_maxStretch - 1.0f, 1e-3f);
  // At the defaults a stretch of 1.4 is halfway to 1.8, so u is 0.5 and the width is 0.725 of the
  // rest width.
  const float u = std::clamp((stretch - 1.0f) / span, 0.0f, 1.0f);
  return kLineWidth * (1.0f - (1.0f - _thinnest) * u);
}

void ElasticRope::OnFrame() {
  DefaultRope::OnFrame();
  const float width = WidthAt(Stretch());
  for (const Ref<LineRenderer>& line : _lineRenderers) {
    if (LineRenderer* live = line.Get()) live->SetStartWidth(width);
  }
}

}  // namespace rf
