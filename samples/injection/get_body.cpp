/*
 * Asks the container for the rigid body on its own object and, in the first frame, logs that
 * object's name or an error if none was found.
 */
#include "samples/injection/get_body.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(GetBody, "GetBody") { d.Get("_rigidbody", &GetBody::_rigidbody); }

void GetBody::OnFirstFrame() {
  if (!_rigidbody) {
    Log::Error(fmt::format("GetBody on \"{}\" found no rigid body on its object.", GetObject().Name()));
    return;
  }
  Log::Info(_rigidbody->GetObject().Name());
}

}  // namespace rf
