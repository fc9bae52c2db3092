#pragma once
// A shipped level played by its solution, one frame a call, over and over: the scene the
// drawing benchmarks draw.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_setup.h"
#include "app/input_script.h"
#include "kernel/engine.h"

namespace rf {

class PlayedLevel {
 public:
  // The level played, and the frames of its solution played: from just before the cut
  // until the weight has landed; then it starts again. Found in the build list by name,
  // since the levels' order changes.
  static constexpr const char* kLevel = "level_15";
  static constexpr long kFirstDrawn = 30, kLastDrawn = 150;

  explicit PlayedLevel(const std::string& dataDir = "/tmp/ropefall-bench-render-level")
      : _script(InputScript::Load(std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + kLevel + ".input")) {
    EngineOptions options;
    options.dataDir = dataDir;
    _engine = CreateGameEngine(options);
    const auto& list = _engine->BuildList();
    auto found = std::find_if(list.begin(), list.end(),
                              [](const std::string& path) { return std::filesystem::path(path).stem() == kLevel; });
    if (found == list.end()) throw std::runtime_error(std::string(kLevel) + " is not in the build list");
    _index = static_cast<int>(found - list.begin());
    Restart();
  }
  Engine& GetEngine() { return *_engine; }
  // One frame of play, restarting the level after the last frame drawn.
  void Next() {
    if (_frame >= kLastDrawn) Restart();
    Step();
  }

 private:
  void Restart() {
    _engine->LoadSceneNow(_index);
    _frame = 0;
    while (_frame < kFirstDrawn) Step();
  }
  void Step() {
    ++_frame;
    _script.Feed(_frame, _engine->GetInput());
    _engine->Frame(1.0f / 60);
  }

  InputScript _script;
  std::unique_ptr<Engine> _engine;
  int _index = 0;
  long _frame = 0;
};

}  // namespace rf
