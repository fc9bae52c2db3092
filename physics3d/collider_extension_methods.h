#pragma once
// Whether a 3D capsule or sphere stands on ground that is flat enough.
namespace rf {
class CapsuleCollider3D;
class SphereCollider3D;
}  // namespace rf

namespace rf::ColliderExtensionMethods {

// True when a short ray down the collider's up axis, from just above its lowest
// point, meets a surface (default ray-cast layers) tilted less than slopeLimit
// degrees from that axis and close enough for the collider to rest on it.
bool IsGrounded(const CapsuleCollider3D& collider, float slopeLimit);
bool IsGrounded(const SphereCollider3D& collider, float slopeLimit);

}  // namespace rf::ColliderExtensionMethods
