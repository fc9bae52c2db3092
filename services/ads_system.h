#pragma once
// The front through which the game shows a rewarded ad and learns whether the player
// watched it. The provider is installed by the first front the container initialises
// and then serves every later scene's front on its thread for the rest of the program.
#include <functional>
#include <memory>

#include "core/i_init_system.h"
#include "kernel/behaviour.h"
#include "kernel/routine.h"
#include "services/i_ads_provider.h"

namespace rf {

class AdsSystem : public Behaviour, public IInitSystem {
  RF_CLASS(AdsSystem, Behaviour)

 public:
  using FinishCallback = std::function<void(bool success)>;

  AdsSystem() = default;

  // Called by the container: installs the provider unless one is installed already.
  void OnInit() override;

  // For a host: the provider every front uses from now on, in place of the stand-in
  // network that the first front would install.
  static void InstallProvider(std::unique_ptr<IAdsProvider> provider);

  // False while no provider is installed.
  bool IsAvailable();
  // Calls onFinish (when given) once with the outcome: false when no ad can be shown,
  // or when this front's object is inactive and cannot run the request.
  void ShowAds(FinishCallback onFinish);

 protected:
  // Installs the provider; a derived front overrides it to install another one.
  virtual void Init();

  // For the whole program, which plays one game a thread (verify plays several at once).
  static inline thread_local std::unique_ptr<IAdsProvider> _adsProvider;

 private:
  Routine ShowRoutine(FinishCallback onFinish);

  RoutineHandle _current;
};

}  // namespace rf
