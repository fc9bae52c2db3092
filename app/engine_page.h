#pragma once
// The engine's side of the browser page (hosts/browser/page_game.h): scene loads, the
// device's reduced motion, and the sounds made from the engine's recipes (none without).
#include <memory>

#include "hosts/browser/page_game.h"

namespace rf {

class Engine;
class SoundMaker;

class EnginePage final : public PageGame {
 public:
  // Reads the sound recipes of the engine's options, when it has any.
  explicit EnginePage(Engine& engine);
  ~EnginePage() override;
  EnginePage(const EnginePage&) = delete;
  EnginePage& operator=(const EnginePage&) = delete;

  void OnSceneLoaded(std::function<void(int, const std::string&)> callback) override;
  void SetDeviceReducedMotion(bool reduced) override;
  bool SoundsLeft() const override;
  bool MakeSounds(std::chrono::steady_clock::duration budget) override;
  size_t SoundsMade() const override;

 private:
  Engine& _engine;
  std::unique_ptr<SoundMaker> _sounds;
};

}  // namespace rf
