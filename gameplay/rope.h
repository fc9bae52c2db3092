#pragma once
// A rope: a chain of link bodies held by distance joints from a hook to a weight. It
// draws every unbroken run of links as one polyline, and fades out after a cut.
#include <string>
#include <vector>

#include "base/math_types.h"
#include "kernel/behaviour.h"
#include "kernel/render/material.h"
#include "kernel/template.h"

namespace rf {

class DistanceJoint;
class LineRenderer;
class SpriteRenderer;
class Weight;

class Rope : public Behaviour {
  RF_CLASS(Rope, Behaviour)

 public:
  // Start width of every polyline the rope draws, in world units.
  static constexpr float kLineWidth = 0.06474467f;
  static constexpr int kLineVertices = 90;  // corner and cap vertices of the polylines

  // Fades the rope's polylines and sprites out, one second from now.
  void DisableMaterial();
  // Breaks every live link loose (its joint goes; body, collider and sprite stay) and
  // fades it out. Only the first call does anything.
  void DestroyAllRow();

  // The links in chain order, next to the hook first; a cut one tests as none.
  const std::vector<Ref<DistanceJoint>>& ConnectedLinks() const { return _connectedLinks; }
  // Line renderer k draws segment k.
  const std::vector<Ref<LineRenderer>>& LineRenderers() const { return _lineRenderers; }
  // Its links count against the level's limits when the level loads, though they are
  // made only when the rope runs.
  void CountBuild(LoadContext& load) const override;

 protected:
  Rope() = default;

  void OnCreate() override;
  void OnFrame() override;

  // Creates the links from this rope to the weight and hooks the weight to the last one.
  virtual void GenerateRope(Weight& weight);

  Ref<DistanceJoint> _hook;
  Template _linkTemplate;
  Ref<Weight> _targetWeight;
  MaterialRef _lineRendererMaterial;
  int _linksCount = 7;
  float _linksMass = 5.0f;
  std::string _fallSound;  // a cut piece falling away
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  std::vector<Ref<LineRenderer>> _lineRenderers;
  std::vector<Ref<DistanceJoint>> _connectedLinks;
  bool _destroyed = false;

 private:
  void Fade();
  LineRenderer& LineFor(size_t segment);
};

}  // namespace rf
