#pragma once
// Feeds a material, every frame, the centre of a rounded shape (the local position of
// Center), a direction and a power: the vectors "_Center" and "_Direction" and the float
// "_Power".
#include "base/math_types.h"
#include "kernel/behaviour.h"
#include "kernel/render/material.h"

namespace rf {

class RoundMesh : public Behaviour {
  RF_CLASS(RoundMesh, Behaviour)

 public:
  Ref<Transform> Center;
  MaterialRef Material;
  float Power = 0;
  Vector3 Direction{0, 0, 0};

 protected:
  void OnFrame() override;

 private:
  bool _reportedMissing = false;
};

// Whether a round-mesh feed has both its centre and its material; the first time it
// lacks one, says so in the log.
bool RoundMeshReady(const Component& feed, const Ref<Transform>& center, const MaterialRef& material,
                    bool& reportedMissing);

// (x, y, z, 0) of a transform's local position: relative to its parent, not the world.
glm::vec4 LocalCenter(const Transform& center);

}  // namespace rf
