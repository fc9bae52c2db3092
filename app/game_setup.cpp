#include "app/game_setup.h"

#include <filesystem>
#include <iostream>

#include "app/game_classes.h"
#ifdef __EMSCRIPTEN__
#include "app/page_solver.h"
#else
#include "app/generate/background_daily_maker.h"
#include "app/verify/background_solver.h"
#endif
#include "base/file_system.h"
#include "flow/daily/daily_launcher.h"
#include "flow/editor/editor_launcher.h"
#include "flow/level_replay.h"
#include "flow/settings_handler.h"
#include "gameplay/layers.h"
#include "kernel/audio/audio.h"
#include "kernel/level_error.h"
#include "kernel/level_link.h"

namespace rf {

void ConfigureGamePhysics(Engine& engine) {
  PhysicsWorld& physics = engine.Physics();
  // A rope is a chain of some fifteen joints, and a correction travels about one link
  // per iteration: at 8/3 a weight swinging on one rope stretches it by 0.15 to 0.25
  // units (10 to 15 px); at 40/15 by 0.024 (1.4 px), and three ropes hold a weight
  // with 0.2 px of stretch. A level has under a hundred bodies, so the cost is small.
  physics.SetIterations(40, 15);
  // The cutter takes the first collider its cast reports: trigger zones (fans, finish and
  // death triggers, waiting trigger ropes) must never be that collider.
  physics.SetQueriesHitTriggers(false);
  physics.SetLayerCollision(Layers::RopeLinks, Layers::RopeLinks, false);
  physics.SetLayerCollision(Layers::RopeLinks, Layers::Uncut, false);
}

void ConfigureGameAudio(Engine& engine) {
  Engine* e = &engine;
  e->GetAudio().SetGates([e] { return SettingsHandler::IsSound(e->Prefs()); },
                         [e] { return SettingsHandler::IsMusic(e->Prefs()); });
}

std::string SoundRecipeFolder(const Engine& engine) {
  const EngineOptions& options = engine.Options();
  if (!options.soundRecipes.empty()) return options.soundRecipes;
  return (std::filesystem::path(options.assetsRoot) / "assets" / "sound_recipes").string();
}

std::unique_ptr<Engine> CreateGameEngine(EngineOptions options, bool prepareSounds) {
  auto engine = NewGameEngine(std::move(options));
  SetUpGameEngine(*engine, prepareSounds);
  return engine;
}

std::unique_ptr<Engine> NewGameEngine(EngineOptions options) {
  // Writes that a crash or a kill interrupted leave their new files; the old ones hold.
  if (!options.dataDir.empty()) FileSystem::RemoveStaleTemporaries(options.dataDir);
  auto engine = std::make_unique<Engine>(std::move(options));
  RegisterAppClasses(engine->Registry());
  return engine;
}

void SetUpGameEngine(Engine& engine, bool prepareSounds) {
  ConfigureGamePhysics(engine);
  ConfigureGameAudio(engine);
#ifndef __EMSCRIPTEN__
  // The effects' files are read before the first frame, so that no first play reads one in
  // its frame; the page makes its sounds between frames instead.
  if (prepareSounds) engine.GetAudio().PrepareEffects(SoundRecipeFolder(engine));
#else
  (void)prepareSounds;
#endif
  engine.LoadBuildList();
#ifdef __EMSCRIPTEN__
  // A page has neither the threads nor the processes the search runs on natively: its
  // editor's solver runs in a worker of the page, and it plays the daily pack's days only.
  EditorLauncher::Install(engine, [] { return std::make_unique<PageSolver>(); });
  DailyLauncher::Install(engine, LocalNow, nullptr);
#else
  EditorLauncher::Install(engine, [] { return std::make_unique<BackgroundSolver>(); });
  DailyLauncher::Install(engine, LocalNow, std::make_unique<BackgroundDailyMaker>());
#endif
}

bool StartEditor(Engine& engine, const std::string& path, const std::string& levelLink, std::ostream& err) {
  if (levelLink.empty()) {
    EditorLauncher::Open(engine, path);
    return true;
  }
  try {
    EditorLauncher::OpenLayout(engine, DecodeLevelLink(levelLink));
    return true;
  } catch (const LevelError& e) {  // a link that cannot be decoded, or a level refused
    err << "ropefall: " << e.what() << "\n";
  }
  return false;
}

bool LoadStartScene(Engine& engine, int sceneIndex, const std::string& scenePath, const std::string& levelLink,
                    std::ostream& err) {
  if (!levelLink.empty()) {
    try {
      LoadLevelLinkNow(engine, levelLink);
    } catch (const LevelLinkError& e) {
      err << "ropefall: " << e.what() << "\n";
      return false;
    }
  } else if (!scenePath.empty()) {
    engine.LoadScenePathNow(scenePath);
  } else if (sceneIndex < 0 || sceneIndex >= engine.SceneCount()) {
    err << "ropefall: --scene-index " << sceneIndex << " is outside the build list (0 to " << engine.SceneCount() - 1
        << ")\n";
    return false;
  } else {
    LevelReplay(engine).StartAt(sceneIndex);
    engine.LoadSceneNow(sceneIndex);
  }
  return true;
}

}  // namespace rf
