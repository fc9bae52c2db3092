#pragma once
// The engine as a host's game: frames, input, the design area and screen wishes, the
// drawing of the scene into the backend a host lends, and the engine's sound.
//
//   auto engine = CreateGameEngine(options);
//   EngineGame game(*engine);   // outlives the host, goes before its engine
//   WindowHost host(game);
#include <memory>

#include "hosts/hosted_game.h"

namespace rf {

class Engine;
class Renderer;

class EngineGame final : public HostedGame {
 public:
  explicit EngineGame(Engine& engine);
  ~EngineGame() override;
  EngineGame(const EngineGame&) = delete;
  EngineGame& operator=(const EngineGame&) = delete;

  void Frame(float delta) override;
  Input& GetInput() override;
  Vector2 DesignSize() const override;
  HostScreen Screen() const override;
  void DrawInto(std::unique_ptr<RenderBackend> backend) override;
  void OpenSound(AudioOutputFactory open) override;
  void CloseSound() override;
  void ReopenSound() override;
  void SetFocused(bool focused) override;

  // What draws the scene into the lent backend; none while no host lends one.
  Renderer* GetRenderer() { return _renderer.get(); }

 private:
  Engine& _engine;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace rf
