/*
 * Registers the fields and feeds the material each frame, sharing the readiness check and centre
 * conversion with RoundMesh.
 */
#include "util/round_mesh_v2.h"

#include "kernel/class_builder.h"
#include "util/round_mesh.h"

namespace rf {

RF_DEFINE_CLASS(RoundMeshV2, "RoundMeshV2") {
  d.Field("Center", &RoundMeshV2::Center);
  d.Field("Material", &RoundMeshV2::Material);
  d.Field("Power", &RoundMeshV2::Power);
  d.Field("Offset", &RoundMeshV2::Offset);
}

void RoundMeshV2::OnFrame() {
  // Returns before either reference is dereferenced; the flag belongs to this component, so each
  // instance logs for itself.
  if (!RoundMeshReady(*this, Center, Material, _reportedMissing)) return;
  Material->SetVector("_Center", LocalCenter(*Center));
  Material->SetFloat("_Power", Power);
  Material->SetFloat("_Offset", Offset);
}

}  // namespace rf
