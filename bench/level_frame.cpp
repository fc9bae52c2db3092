// Every shipped level played by its solution, frame by frame as the game runs it headless,
// against a raw Box2D world that follows the game's (bench/world_mirror.h): before each
// frame it takes the game's bodies, joints and states, and after the game's frame it takes
// as many steps as the game took (none while the level holds its physics). The two sides
// run in turn every frame, so a change of load lands on both. Also counts the frames that
// allocate on the heap.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "app/input_script.h"
#include "base/log.h"
#include "base/private_folder.h"
#include "bench/world_mirror.h"
#include "kernel/engine.h"

namespace {

std::atomic<long long> allocations{0};

// With --allocations, where the frames allocate: the call chains of the allocations made
// inside the game's frames, with the number of frames each allocated in (most first), and
// the chains of each allocating frame's first allocation (what a frame must lose first).
constexpr int kTraceDepth = 8;
constexpr size_t kTracesShown = 30;
bool tracing = false;
thread_local bool inFrame = false;
thread_local bool inTrace = false;
long frameNumber = 0;  // counts every frame played, over all runs
long lastTracedFrame = -1;
struct Site {
  long allocations = 0, frames = 0, lastFrame = -1;
};
std::map<std::vector<void*>, Site>* traces = nullptr;
std::map<std::vector<void*>, Site>* firsts = nullptr;

void Trace() {
  if (!tracing || !inFrame || inTrace) return;
  inTrace = true;
  std::vector<void*> chain(kTraceDepth);
  chain.resize(static_cast<size_t>(backtrace(chain.data(), kTraceDepth)));
  auto count = [&](std::map<std::vector<void*>, Site>& sites) {
    Site& site = sites[chain];
    ++site.allocations;
    if (site.lastFrame != frameNumber) ++site.frames;
    site.lastFrame = frameNumber;
  };
  count(*traces);
  if (lastTracedFrame != frameNumber) count(*firsts);
  lastTracedFrame = frameNumber;
  inTrace = false;
}

void PrintTraces(const char* title, const std::map<std::vector<void*>, Site>& sites) {
  std::printf("%s\n", title);
  std::vector<std::pair<Site, std::vector<void*>>> sorted;
  for (const auto& [chain, site] : sites) sorted.emplace_back(site, chain);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first.frames > b.first.frames; });
  inTrace = true;
  for (size_t i = 0; i < std::min(sorted.size(), kTracesShown); ++i) {
    std::printf("%ld frames, %ld allocations:\n", sorted[i].first.frames, sorted[i].first.allocations);
    const auto& chain = sorted[i].second;
    char** names = backtrace_symbols(chain.data(), static_cast<int>(chain.size()));
    for (size_t f = 1; f < chain.size(); ++f) std::printf("    %s\n", names ? names[f] : "?");
    std::free(names);
  }
  inTrace = false;
}

using Clock = std::chrono::steady_clock;

constexpr long kMaxFrames = 600;
// A level is played this many times; each frame counts at its quickest play on each side,
// so that a frame preempted by another program in one play does not stand for it.
constexpr int kRuns = 5;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

struct Run {
  std::vector<double> engineFrames, rawFrames;  // seconds of each frame played
  long frames = 0;
  long allocatingFrames = 0;
  long long mostAllocations = 0;  // in one frame
  bool same = false;              // the raw world ended with the game's bodies, fixtures and joints
  rf::WorldMirror::Counts game, raw;
};

Run Play(int index, const std::string& name) {
  Run run;
  rf::PrivateFolder folder("ropefall-bench-level");
  rf::EngineOptions options;
  options.dataDir = folder.Path();
  auto engine = rf::CreateGameEngine(options);
  if (!rf::LoadStartScene(*engine, index, "") || !engine->LoadFailures().empty())
    throw std::runtime_error("cannot start " + name +
                             (engine->LoadFailures().empty() ? "" : ": " + engine->LoadFailures().front()));
  const auto script = rf::InputScript::Load(std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + name + ".input");
  rf::WorldMirror mirror(engine->Physics());
  for (long frame = 1; frame <= kMaxFrames && engine->ScenesLoaded() == 1; ++frame) {
    script.Feed(frame, engine->GetInput());
    mirror.Sync();
    const unsigned long long steps = engine->Physics().StepCount();
    const long long allocated = allocations.load(std::memory_order_relaxed);
    const auto start = Clock::now();
    ++frameNumber;
    inFrame = frame > 1;
    engine->Frame(1.0f / 60.0f);
    inFrame = false;
    const auto end = Clock::now();
    const long long made = allocations.load(std::memory_order_relaxed) - allocated;
    const int taken = static_cast<int>(engine->Physics().StepCount() - steps);
    const auto rawStart = Clock::now();
    mirror.Step(taken);
    const auto rawEnd = Clock::now();
    // The first frame makes the level's bodies; a frame that loads the next scene is not the level's.
    if (frame == 1 || engine->ScenesLoaded() != 1) continue;
    run.engineFrames.push_back(Seconds(start, end));
    run.rawFrames.push_back(Seconds(rawStart, rawEnd));
    ++run.frames;
    if (made > 0) ++run.allocatingFrames;
    run.mostAllocations = std::max(run.mostAllocations, made);
  }
  if (run.frames == 0) throw std::runtime_error(name + " played no frame");
  run.game = mirror.Game();
  run.raw = mirror.Raw();
  mirror.Sync();
  run.same = mirror.Game() == mirror.Raw();
  return run;
}

int Usage(const char* program, const std::string& argument) {
  std::fprintf(stderr, "%s: \"%s\" is neither an option nor a level of assets/build.json\n", program, argument.c_str());
  std::fprintf(stderr,
               "usage: %s [--allocations] [LEVEL ...]\n"
               "  LEVEL          a level by name, as level_15 (none: every level)\n"
               "  --allocations  also print where the frames allocate\n",
               program);
  return 2;
}

}  // namespace

// Plays and prints every level named (all when none); throws when a level cannot be played.
int Measure(const std::vector<std::string>& names, const std::vector<std::string>& only);

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  rf::Log::SetEcho(false);
  std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/build.json");
  auto scenes = nlohmann::json::parse(in).at("scenes");
  std::vector<std::string> names;
  for (const auto& scene : scenes) names.push_back(std::filesystem::path(scene.get<std::string>()).stem().string());
  std::vector<std::string> only;
  for (int a = 1; a < argc; ++a) {
    const std::string argument = argv[a];
    if (argument == "--allocations") {
      tracing = true;
    } else if (std::find(names.begin() + 1, names.end(), argument) != names.end()) {
      only.push_back(argument);
    } else {
      return Usage(argv[0], argument);
    }
  }
  std::map<std::vector<void*>, Site> found, first;
  traces = &found;
  firsts = &first;

  try {
    return Measure(names, only);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
}

int Measure(const std::vector<std::string>& names, const std::vector<std::string>& only) {
  std::vector<double> ratios;
  long frames = 0, allocating = 0, same = 0, levels = 0;
  std::printf("%-14s %10s %10s %7s %10s %10s %9s %15s %15s\n", "level", "engine ms", "raw ms", "ratio", "alloc fr",
              "most/fr", "worst ms", "joints g/raw", "contacts g/raw");
  for (size_t i = 1; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
    Run best;
    bool allSame = true;
    std::vector<double> engineQuickest, rawQuickest;
    for (int r = 0; r < kRuns; ++r) {
      Run run = Play(static_cast<int>(i), name);
      frames += run.frames;
      allocating += run.allocatingFrames;
      allSame = allSame && run.same && (r == 0 || run.engineFrames.size() == engineQuickest.size());
      if (r == 0) {
        best = run;
        engineQuickest = run.engineFrames;
        rawQuickest = run.rawFrames;
      }
      for (size_t f = 0; f < std::min(engineQuickest.size(), run.engineFrames.size()); ++f) {
        engineQuickest[f] = std::min(engineQuickest[f], run.engineFrames[f]);
        rawQuickest[f] = std::min(rawQuickest[f], run.rawFrames[f]);
      }
    }
    const double engineSeconds = std::accumulate(engineQuickest.begin(), engineQuickest.end(), 0.0);
    const double rawSeconds = std::accumulate(rawQuickest.begin(), rawQuickest.end(), 0.0);
    const double worstFrame =
        engineQuickest.empty() ? 0 : *std::max_element(engineQuickest.begin(), engineQuickest.end());
    const double ratio = engineSeconds / std::max(rawSeconds, 1e-9);
    ratios.push_back(ratio);
    ++levels;
    if (allSame) ++same;
    std::printf("%-14s %10.2f %10.2f %7.2f %10ld %10lld %9.2f %7d/%-7d %7d/%-7d%s\n", name.c_str(), engineSeconds * 1e3,
                rawSeconds * 1e3, ratio, best.allocatingFrames, best.mostAllocations, worstFrame * 1e3,
                best.game.joints, best.raw.joints, best.game.contacts, best.raw.contacts,
                allSame ? "" : "  (raw world differs)");
  }
  std::printf("ratio level_frame_joint_count_match %.3f\n",
              levels ? static_cast<double>(same) / static_cast<double>(levels) : 0.0);
  std::printf("ratio level_frame_vs_raw_box2d %.3f\n", Median(ratios));
  std::printf("ratio level_frame_vs_raw_box2d_worst %.3f\n",
              ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end()));
  std::printf("ratio level_frame_allocating_share %.4f\n",
              frames ? static_cast<double>(allocating) / static_cast<double>(frames) : 0.0);
  if (tracing) {
    std::printf("frames played %ld, allocating %ld\n", frames, allocating);
    PrintTraces("Where the frames allocate:", *traces);
    PrintTraces("Where the allocating frames allocate first:", *firsts);
  }
  return 0;
}
