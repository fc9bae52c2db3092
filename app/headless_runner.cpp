#include "app/headless_runner.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include <fmt/format.h>

#include "app/engine_game.h"
#include "app/game_setup.h"
#include "app/input_script.h"
#include "app/run_summary.h"
#include "base/log.h"
#include "base/private_folder.h"
#include "flow/editor/editor_launcher.h"
#include "flow/language_choice.h"
#include "flow/settings_handler.h"
#include "hosts/headless/headless_host.h"
#include "kernel/audio/audio.h"
#include "kernel/level_link.h"
#include "kernel/render/renderer.h"
#include "services/analytics/event_reporter.h"

namespace rf {
namespace {

constexpr const char* kRunFolderPrefix = "ropefall-run";

}  // namespace

std::string ScreenshotPath(const std::string& folder, long frame) {
  return (std::filesystem::path(folder) / fmt::format("frame-{:05}.png", frame)).string();
}

namespace {

// Loads the run's start: the editor, a level link's level, a scene file or a build index.
void LoadStart(Engine& engine, const HeadlessOptions& options, const nlohmann::json& linked) {
  if (options.edit && !options.levelLink.empty()) {
    EditorLauncher::OpenLayout(engine, linked);  // the link's level, as a new level
  } else if (options.edit) {
    StartEditor(engine, options.editPath);
  } else if (!options.levelLink.empty()) {
    engine.ProvideScene(kLevelLinkScene, linked);
    engine.LoadScenePathNow(kLevelLinkScene);
  } else {
    if (options.scenePath.empty() && (options.sceneIndex < 0 || options.sceneIndex >= engine.SceneCount()))
      throw std::runtime_error(fmt::format("--scene-index {} is outside the build list (0 to {})", options.sceneIndex,
                                           engine.SceneCount() - 1));
    LoadStartScene(engine, options.sceneIndex, options.scenePath);
  }
}

// Frames are drawn offscreen only when a screenshot asks for one.
std::unique_ptr<Renderer> ScreenshotRenderer(Engine& engine, const HeadlessOptions& options) {
  if (options.screenshotAt.empty()) return nullptr;
  std::error_code error;
  std::filesystem::create_directories(options.screenshotDir, error);
  if (error)
    throw std::runtime_error("cannot make the screenshot folder " + options.screenshotDir + ": " + error.message());
  const int scale = std::max(1, options.screenshotScale);
  auto renderer = Renderer::Offscreen(engine, 540 * scale, 960 * scale);
  renderer->SetDrawEveryFrame(false);
  return renderer;
}

// The run itself, from the start scene to the last frame, into result. Everything made
// here listens to or draws the engine, so it all goes before the engine does.
void Play(Engine& engine, const HeadlessOptions& options, InputScript script, const nlohmann::json& linked,
          const AfterFrame& afterFrame, HeadlessResult& result) {
  RunSummary summary(engine);
  // Also in the page, whose sounds are otherwise made from their recipes at their first
  // play: a run's frames then cost what a native run's do.
  if (options.sounds) engine.GetAudio().PrepareEffects(SoundRecipeFolder(engine));
  // A run repeats on any machine: the device's language is not asked.
  LanguageChoice::Apply(engine, options.language, {});
  if (!options.music) SettingsHandler::SetIsMusic(engine.Prefs(), false);
  if (!options.sounds) SettingsHandler::SetIsSound(engine.Prefs(), false);
  Log::Info("A headless run opens no sound device; the sounds are counted in the summary.");
  LoadStart(engine, options, linked);

  std::unique_ptr<Renderer> renderer = ScreenshotRenderer(engine, options);
  EngineGame game(engine);
  HeadlessHost host(game, std::move(script));
  bool shot = false;
  const auto before = [&](long frame) {
    if (!engine.LoadFailures().empty()) return false;  // the run stops at a failed load
    shot = renderer &&
           std::find(options.screenshotAt.begin(), options.screenshotAt.end(), frame) != options.screenshotAt.end();
    if (shot) renderer->RequestScreenshot(ScreenshotPath(options.screenshotDir, frame));
    return true;
  };
  const auto after = [&](long frame) {
    if (frame > 1) result.frameWorkSeconds += engine.FrameWorkSeconds();
    if (shot && !renderer->LastScreenshotOk()) ++result.screenshotFailures;
    if (afterFrame) afterFrame(engine, frame, summary);
    return !options.stopAtOutcome || summary.History().empty() || summary.History().front().outcome.empty();
  };
  result.frames = host.Run(options.frames, before, after);
  renderer.reset();
  result.sounds = engine.GetAudio().Counts();
  for (const auto& play : summary.History()) {
    auto stars = play.tallies.find("stars");
    result.scenes.push_back({play.index, play.path, play.outcome.empty() ? "none" : play.outcome,
                             stars == play.tallies.end() ? -1 : stars->second});
  }
  result.loadFailures = engine.LoadFailures();
}

}  // namespace

HeadlessResult RunHeadless(const HeadlessOptions& options, const AfterFrame& afterFrame) {
  InputScript script = options.inputPath.empty() ? InputScript() : InputScript::Load(options.inputPath);
  // Before the engine, so a link that cannot be read says only that.
  const nlohmann::json linked = options.levelLink.empty() ? nlohmann::json() : DecodeLevelLink(options.levelLink);
  std::optional<PrivateFolder> temporary;
  EngineOptions engineOptions;
  engineOptions.seed = options.seed;
  if (options.dataDir.empty()) {
    PrivateFolder::RemoveStale(kRunFolderPrefix);  // of runs that crashed
    temporary.emplace(kRunFolderPrefix);
    engineOptions.dataDir = temporary->Path();
  } else {
    engineOptions.dataDir = options.dataDir;
  }
  auto counts = Log::Counts();
  auto engine = CreateGameEngine(engineOptions, options.sounds);
  HeadlessResult result;
  Play(*engine, options, std::move(script), linked, afterFrame, result);
  engine.reset();  // its last events go out here
  EventReporter::Close(engineOptions.dataDir);
  auto now = Log::Counts();
  result.logInfo = now[0] - counts[0];
  result.logWarning = now[1] - counts[1];
  result.logError = now[2] - counts[2];
  return result;
}

void PrintSummary(const HeadlessResult& result, std::ostream& out) {
  out << "frames " << result.frames << "\n";
  for (const auto& s : result.scenes) {
    out << "scene " << s.index << " " << s.path << ": " << s.outcome;
    // Stars are written for a win alone, so a lost scene reads back with -1 whatever it collected.
    if (s.outcome == "win" && s.stars >= 0) out << " stars " << s.stars;
    out << "\n";
  }
  for (const auto& [name, count] : result.sounds) out << "sound " << name << " " << count << "\n";
  out << "log info " << result.logInfo << " warning " << result.logWarning << " error " << result.logError << "\n";
}

void PrintFrameWork(const HeadlessResult& result, std::ostream& out) {
  out << fmt::format("frame work {:.3f} ms\n", result.frameWorkSeconds * 1e3);
}

}  // namespace rf

namespace rf {

std::optional<SceneRecord> ParseSceneLine(const std::string& line) {
  static const std::string kPrefix = "scene ";
  // The last colon and space split the line, so the path may contain that pair itself: "scene 3 a:
  // b.json: win stars 2" gives index 3, path "a: b.json", outcome "win" and 2 stars.
  const size_t colon = line.rfind(": ");
  if (line.rfind(kPrefix, 0) != 0 || colon == std::string::npos) return std::nullopt;
  std::istringstream head(line.substr(kPrefix.size(), colon - kPrefix.size()));
  SceneRecord record{0, "", "", -1};
  if (!(head >> record.index)) return std::nullopt;
  // Takes all that is left of the head, so spaces inside the path survive.
  std::getline(head >> std::ws, record.path);
  std::istringstream tail(line.substr(colon + 2));
  std::string word;
  if (!(tail >> record.outcome)) return std::nullopt;
  // The stars part may be absent, but the word "stars" without a number rejects the line.
  if (tail >> word && word == "stars" && !(tail >> record.stars)) return std::nullopt;
  return record;
}

SceneRecord FirstPlayOf(const std::vector<SceneRecord>& scenes, int index) {
  for (const auto& s : scenes) {
    if (s.index == index) return {s.index, s.path, s.outcome, std::max(s.stars, 0)};
  }
  return {index, "", "none", 0};
}

}  // namespace rf
