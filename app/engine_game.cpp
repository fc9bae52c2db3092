/*
 * Passes a host's calls on to the engine and its audio, and owns just the renderer, which exists
 * while a host lends a backend.
 */
#include "app/engine_game.h"

#include "kernel/audio/audio.h"
#include "kernel/engine.h"
#include "kernel/render/renderer.h"

namespace rf {

EngineGame::EngineGame(Engine& engine) : _engine(engine) {}

// Defined here, where Renderer is a complete type, as unique_ptr needs to delete it.
EngineGame::~EngineGame() = default;

void EngineGame::Frame(float delta) { _engine.Frame(delta); }

Input& EngineGame::GetInput() { return _engine.GetInput(); }

Vector2 EngineGame::DesignSize() const { return _engine.ScreenSize(); }

HostScreen EngineGame::Screen() const {
  const ScreenSettings& screen = _engine.Screen();
  return {screen.targetFrameRate, screen.keepAwake};
}

// A null backend only takes the drawing away: GetRenderer then returns null until the next lend.
void EngineGame::DrawInto(std::unique_ptr<RenderBackend> backend) {
  _renderer.reset();  // the old one lets go of the engine's drawing first
  if (backend) _renderer = std::make_unique<Renderer>(_engine, std::move(backend));
}

void EngineGame::OpenSound(AudioOutputFactory open) { _engine.GetAudio().OpenOutput(std::move(open)); }

void EngineGame::CloseSound() { _engine.GetAudio().CloseOutput(); }

void EngineGame::ReopenSound() { _engine.GetAudio().ReopenOutput(); }

void EngineGame::SetFocused(bool focused) { _engine.GetAudio().SetFocused(focused); }

}  // namespace rf
