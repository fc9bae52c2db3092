/*
 * Registers the link and exposes its Rope reference as a field.
 */
#include "gameplay/link.h"

#include "gameplay/rope.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(Link, "Link") { d.Field("Rope", &Link::Rope); }

}  // namespace rf
