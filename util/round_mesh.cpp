/*
 * Registers the component's fields by name and, on each frame, copies them into the material once
 * both references are set.
 */
#include "util/round_mesh.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(RoundMesh, "RoundMesh") {
  d.Field("Center", &RoundMesh::Center);
  d.Field("Material", &RoundMesh::Material);
  d.Field("Power", &RoundMesh::Power);
  d.Field("Direction", &RoundMesh::Direction);
}

// The caller owns reportedMissing and nothing here clears it, so a reference lost again later is
// not logged twice. With both missing, the message names Center.
bool RoundMeshReady(const Component& feed, const Ref<Transform>& center, const MaterialRef& material,
                    bool& reportedMissing) {
  if (center && material) return true;
  if (!reportedMissing) {
    reportedMissing = true;
    Log::Error(fmt::format("{} on \"{}\" has no {}; it feeds nothing until one is set.", feed.Class().name,
                           feed.GetObject().Name(), center ? "Material" : "Center"));
  }
  return false;
}

glm::vec4 LocalCenter(const Transform& center) { return glm::vec4(center.LocalPosition(), 0); }

void RoundMesh::OnFrame() {
  // Must come first: the lines below dereference Center and Material.
  if (!RoundMeshReady(*this, Center, Material, _reportedMissing)) return;
  Material->SetVector("_Center", LocalCenter(*Center));
  Material->SetVector("_Direction", glm::vec4(Direction, 0));
  Material->SetFloat("_Power", Power);
}

}  // namespace rf
