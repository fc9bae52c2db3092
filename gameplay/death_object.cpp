/*
 * Registers a marker component that has no fields or behaviour of its own.
 */
#include "gameplay/death_object.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(DeathObject, "DeathObject") {}

}  // namespace rf
