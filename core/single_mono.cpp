/*
 * Supplies the class definition of SingleMono, with an empty body.
 */
#include "core/single_mono.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(SingleMono, "SingleMono") {}

}  // namespace rf
