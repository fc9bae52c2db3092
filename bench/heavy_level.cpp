// The heaviest level the load limits allow against the heaviest shipped level (the most
// bodies and rope links): the load (file read, build, ropes making their links, first
// frame) and one frame of play after it, the physics running.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "base/private_folder.h"
#include "bench/ratio_reporter.h"
#include "kernel/engine.h"
#include "tests/support/heaviest_level.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// 29 bodies, 25 rope links: no shipped level has more of either.
const char* const kShipped = "assets/scenes/laser_clock.json";

const std::string& HeaviestFile() {
  static rf::PrivateFolder folder("ropefall-bench-heavy");
  static const std::string path = [] {
    const std::string file = folder.File("heaviest.json");
    std::ofstream(file, std::ios::binary) << rf::test::HeaviestLevel();
    return file;
  }();
  return path;
}

std::string Level(int which) { return which == 0 ? std::string(kShipped) : HeaviestFile(); }

struct Game {
  rf::PrivateFolder data{"ropefall-bench-heavy-data"};
  std::unique_ptr<rf::Engine> engine;

  Game() {
    rf::EngineOptions options;
    options.dataDir = data.Path();
    engine = rf::CreateGameEngine(options);
  }
  void Load(const std::string& path) {
    engine->LoadScenePathNow(path);
    if (!engine->LoadFailures().empty()) throw std::runtime_error(engine->LoadFailures().back());
    engine->Frame(kFrame);
  }
};

// Arg 0: the shipped level; 1: the heaviest the limits allow.
void BM_Load(benchmark::State& state) {
  const std::string path = Level(static_cast<int>(state.range(0)));
  Game game;
  for (auto _ : state) game.Load(path);
}

void BM_Frame(benchmark::State& state) {
  Game game;
  game.Load(Level(static_cast<int>(state.range(0))));
  game.engine->HoldSimulation(false);  // as after the start tap
  // Past the links' first settling, as a player would meet it.
  for (int i = 0; i < 30; ++i) game.engine->Frame(kFrame);
  for (auto _ : state) game.engine->Frame(kFrame);
}

BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rf::RunWithRatios(argc, argv, [](const rf::RatioReporter& r) {
    r.PrintRatio("heaviest_level_load_vs_shipped", "BM_Load/1", "BM_Load/0");
    r.PrintRatio("heaviest_level_frame_vs_shipped", "BM_Frame/1", "BM_Frame/0");
  });
}
