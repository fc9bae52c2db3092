/*
 * Fills a registry with the sample classes, grouped as injection, signals, pool and money, on top
 * of the core classes.
 */
#include "samples/samples_classes.h"

#include "core/core_classes.h"
#include "flow/money_system.h"
#include "samples/injection/get_body.h"
#include "samples/injection/input_system.h"
#include "samples/injection/player_controller.h"
#include "samples/injection/player_move_controller.h"
#include "samples/injection/player_single.h"
#include "samples/money/money_example.h"
#include "samples/pool/pool_controller.h"
#include "samples/pool/pool_object_mono.h"
#include "samples/signals/input_signal_system.h"
#include "samples/signals/player_signal_controller.h"

namespace rf {

void RegisterSamplesClasses(ClassRegistry& registry) {
  // The samples derive from core types such as InjectedMono and SingleMono, so the core classes go
  // in first.
  RegisterCoreClasses(registry);

  registry.Add<InputSystem>();
  registry.Add<PlayerController>();
  registry.Add<PlayerMoveController>();
  registry.Add<PlayerSingle>();
  registry.Add<GetBody>();

  registry.Add<InputSignalSystem>();
  registry.Add<PlayerSignalController>();

  registry.Add<PoolController>();
  registry.Add<PoolObjectMono>();

  // Comes from flow/ and not from the samples, but MoneyExample has an In field for it.
  registry.Add<MoneySystem>();
  registry.Add<MoneyExample>();
}

}  // namespace rf
