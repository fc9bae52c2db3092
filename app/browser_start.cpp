#include "app/browser_start.h"

#ifdef __EMSCRIPTEN__
#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>

#include <emscripten.h>

#include "app/engine_game.h"
#include "app/engine_page.h"
#include "app/game_setup.h"
#include "device/device_locales.h"
#include "flow/language_choice.h"
#include "hosts/browser/web_host.h"
#include "kernel/engine.h"
#include "kernel/level_error.h"
#include "kernel/preferences.h"
#include "kernel/text/texts.h"
#include "services/ads_system.h"
#include "services/no_ads_provider.h"

// clang-format off
EM_JS(void, show_failure, (const char* text), {
  if (Module.ropefallFail) Module.ropefallFail(UTF8ToString(text));
});
EM_JS(void, start_failed, (), {
  if (Module.ropefallStartFailed) Module.ropefallStartFailed();
});
// clang-format on

namespace rf {
namespace {

// The templates the levels are made of: read ahead, a few in each task, so loading the
// first level finds them parsed.
constexpr const char* kTemplateFolder = "assets/templates";
constexpr auto kTemplateBudget = std::chrono::milliseconds(8);

}  // namespace

BrowserStart::BrowserStart(BrowserStartSettings settings) : _settings(std::move(settings)) {}

// In the order they hold on to each other: the host first, the engine last.
BrowserStart::~BrowserStart() {
  _host.reset();
  _page.reset();
  _game.reset();
}

void BrowserStart::Begin() { Schedule(); }

// A task of its own: a timer of no delay runs after what the page has waiting.
void BrowserStart::Schedule() { emscripten_async_call(&BrowserStart::RunNext, this, 0); }

void BrowserStart::RunNext(void* self) {
  auto* start = static_cast<BrowserStart*>(self);
  bool more = false;
  try {
    more = start->RunStep();
  } catch (const std::exception& e) {
    // The console says why, as it did when the start ran inside main.
    std::cerr << "ropefall: " << e.what() << "\n";
    start_failed();
  }
  if (more) {
    start->Schedule();
  } else {
    delete start;
  }
}

bool BrowserStart::RunStep() {
  switch (_step) {
    case Step::Engine:
      MakeEngine();
      _step = Step::SetUp;
      return true;
    case Step::SetUp:
      SetUpGameEngine(*_engine);
      _step = Step::Sounds;
      return true;
    case Step::Sounds:
      _page = std::make_unique<EnginePage>(*_engine);  // reads the recipes
      _step = Step::Window;
      return true;
    case Step::Window:
      _game = std::make_unique<EngineGame>(*_engine);
      _host = std::make_unique<WebHost>(*_game, *_page);
      _step = Step::StartScene;
      return true;
    case Step::StartScene:
      if (!OpenStartScene()) return false;
      ListTemplates();
      _step = Step::Templates;
      return true;
    case Step::Templates:
      if (!ReadTemplates()) _step = Step::Frames;
      return true;
    case Step::Frames:
      _host->Start();
      // All live as long as the page: its animation frames call the host from now on.
      _host.release();
      _page.release();
      _game.release();
      _engine.release();
      _step = Step::Over;
      return false;
    case Step::Over: break;
  }
  return false;
}

void BrowserStart::MakeEngine() {
  EngineOptions options;
  options.dataDir = _settings.dataDir.empty() ? Preferences::DefaultDataDir() : _settings.dataDir;
  options.seed = std::random_device{}();
  _engine = NewGameEngine(options);
  // A page has no ad network: hints are paid with money.
  AdsSystem::InstallProvider(std::make_unique<NoAdsProvider>());
}

void BrowserStart::ListTemplates() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(_engine->AssetPath(kTemplateFolder), error)) {
    if (entry.path().extension() == ".json") _templates.push_back(entry.path().filename().string());
  }
  std::sort(_templates.begin(), _templates.end());
}

bool BrowserStart::ReadTemplates() {
  const auto end = std::chrono::steady_clock::now() + kTemplateBudget;
  while (_nextTemplate < _templates.size()) {
    try {
      _engine->LoadTemplate(std::string(kTemplateFolder) + "/" + _templates[_nextTemplate++]);
    } catch (const LevelError&) {
      // Not kept: the level that uses it reads it again and says what is wrong.
    }
    if (std::chrono::steady_clock::now() >= end) return _nextTemplate < _templates.size();
  }
  return false;
}

bool BrowserStart::OpenStartScene() {
  Engine& engine = *_engine;
  LanguageChoice::Apply(engine, _settings.language, DeviceLocales::Preferred());
  // Standard error reaches only the console; a start that fails is said on the page too.
  std::ostringstream why;
  const bool started =
      _settings.edit ? StartEditor(engine, *_settings.edit, _settings.levelLink, why)
                     : LoadStartScene(engine, _settings.sceneIndex, _settings.scenePath, _settings.levelLink, why);
  if (started && engine.LoadFailures().empty()) return true;
  std::string text = why.str().empty() ? engine.LoadFailures().front() : why.str();
  if (text.rfind("ropefall: ", 0) == 0) text.erase(0, 10);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  show_failure(engine.GetTexts().Format("web.level_failed", {text}).c_str());
  return false;
}

}  // namespace rf
#endif
