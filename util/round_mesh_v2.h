#pragma once
// Feeds a material, every frame, the centre of a rounded shape (the local position of
// Center), a power and an offset: the vector "_Center" and the floats "_Power" and
// "_Offset".
#include "kernel/behaviour.h"
#include "kernel/render/material.h"

namespace rf {

class RoundMeshV2 : public Behaviour {
  RF_CLASS(RoundMeshV2, Behaviour)

 public:
  Ref<Transform> Center;
  MaterialRef Material;
  float Power = 0;
  float Offset = 0;

 protected:
  void OnFrame() override;

 private:
  bool _reportedMissing = false;
};

}  // namespace rf
