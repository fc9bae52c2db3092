#include "flow/flow_classes.h"

#include "core/core_classes.h"
#include "flow/click_tutoral_ui.h"
#include "flow/finish_level_handler.h"
#include "flow/finish_view.h"
#include "flow/first_scene.h"
#include "flow/level_text.h"
#include "flow/money_system.h"
#include "flow/money_text.h"
#include "flow/money_view.h"
#include "flow/restart_button.h"
#include "flow/scene_progression.h"
#include "flow/settings_handler.h"
#include "flow/start_menu.h"
#include "flow/ui_progress_view.h"
#include "flow/ui_progress_view_bar.h"
#include "services/services_classes.h"

namespace rf {

void RegisterFlowClasses(ClassRegistry& registry) {
  // Every scene holds the System template, so whatever names flow classes needs the
  // framework's and the services' components that the template holds as well.
  RegisterCoreClasses(registry);
  RegisterServicesClasses(registry);

  registry.Add<SceneProgression>();
  registry.Add<FirstScene>();
  registry.Add<MoneySystem>();
  registry.Add<FinishLevelHandler>();
  registry.Add<FinishView>();
  registry.Add<RestartButton>();
  registry.Add<StartMenu>();
  registry.Add<LevelText>();
  registry.Add<MoneyText>();
  registry.Add<MoneyView>();
  registry.Add<UiProgressView>();
  registry.Add<UiProgressViewBar>();
  registry.Add<SettingsHandler>();
  registry.Add<ClickTutoralUi>();
}

}  // namespace rf
