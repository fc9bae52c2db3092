#pragma once
// Helpers on 3D rigid bodies: velocity, jumps, constraints and turns.
#include "base/math_types.h"

namespace rf {
class Body3D;
}

namespace rf::BodyExtensionMethods {

// Which directions a turn is given in: the world's, or the body's own.
enum class Space { World, Self };

// Velocity = direction x the current speed (direction is not normalised).
void ChangeDirection(Body3D& body, Vector3 direction);
// Adds the body's up vector x jumpForce to its velocity at once, whatever its mass.
void Jump(Body3D& body, float jumpForce);
// Replace all constraints: position frozen; rotation frozen; both.
void FreezePosition(Body3D& body);
void FreezeRotation(Body3D& body);
void FreezeAll(Body3D& body);

// Turns the body at the next physics step: its rotation x the rotation of these Euler
// angles in degrees. With Self, the angles are first turned from the body's own
// directions into the world's.
void Rotate(Body3D& body, float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self);
void Rotate(Body3D& body, Vector3 eulerAngles, Space relativeTo = Space::Self);
// The same with angle degrees about axis; a zero axis turns nothing.
void Rotate(Body3D& body, Vector3 axis, float angle, Space relativeTo = Space::Self);

}  // namespace rf::BodyExtensionMethods
