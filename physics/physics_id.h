#pragma once
// Plain handles to what the physics service holds: a slot and the generation that filled
// it. A handle kept after its body, shape or joint went finds nothing instead of whatever
// took the slot later; the default handle is none.
#include <cstdint>

namespace rf {

template <class Tag>
struct PhysicsId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: none

  explicit operator bool() const { return generation != 0; }
  bool operator==(const PhysicsId&) const = default;
  // Slot and generation as one number.
  uint64_t Packed() const { return (static_cast<uint64_t>(generation) << 32) | slot; }
};

using BodyId = PhysicsId<struct BodyTag>;
using ShapeId = PhysicsId<struct ShapeTag>;
using JointId = PhysicsId<struct JointTag>;

}  // namespace rf
