#pragma once
// The browser game's start in steps, each in a task of its own: between them the page
// paints, answers touches and takes in its downloads, where one long start would hold it
// still (a phone's browser counts every long task against the page).
//
//   auto* start = new BrowserStart(settings);
//   start->Begin();  // returns at once; the steps follow
//
// The steps: the engine and its classes; its setup; the sound recipes; the window and its
// drawing context; the language and the start scene; the level templates, read ahead a
// few at a time; then the host's animation frames, and the start frees itself. A step
// that fails says why on the page (as the whole start did before it was split), frees
// what it made, and the start stops there.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rf {

class Engine;
class EngineGame;
class EnginePage;
class WebHost;

struct BrowserStartSettings {
  std::string dataDir;
  std::string language;
  int sceneIndex = 0;
  std::string scenePath;
  std::string levelLink;
  std::optional<std::string> edit;
};

class BrowserStart {
 public:
  explicit BrowserStart(BrowserStartSettings settings);
  ~BrowserStart();
  BrowserStart(const BrowserStart&) = delete;
  BrowserStart& operator=(const BrowserStart&) = delete;

  // Schedules the first step and returns; the object deletes itself after the last.
  void Begin();

 private:
  enum class Step { Engine, SetUp, Sounds, Window, StartScene, Templates, Frames, Over };

  static void RunNext(void* self);
  void Schedule();
  // Runs the step due and moves on; false once the start ends (done or failed).
  bool RunStep();
  void MakeEngine();
  bool OpenStartScene();
  void ListTemplates();
  // Reads templates for a while; false once all are read.
  bool ReadTemplates();

  BrowserStartSettings _settings;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<EngineGame> _game;
  std::unique_ptr<EnginePage> _page;
  std::unique_ptr<WebHost> _host;
  Step _step = Step::Engine;
  std::vector<std::string> _templates;  // file names, in order
  size_t _nextTemplate = 0;
};

}  // namespace rf
