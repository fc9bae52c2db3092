/*
 * Finds the kept launcher through the engine and starts LevelEditor with a new solver from its
 * factory.
 */
#include "flow/editor/editor_launcher.h"

#include "flow/editor/level_editor.h"
#include "kernel/class_builder.h"
#include "kernel/level_link.h"

namespace rf {

RF_DEFINE_CLASS(EditorLauncher, "EditorLauncher") {}

void EditorLauncher::Install(Engine& engine, SolverFactory makeSolver) {
  SceneObject* object = engine.CreateObject("Editor launcher");
  engine.KeepAcrossLoads(object);
  object->AddComponent<EditorLauncher>()->_makeSolver = std::move(makeSolver);
}

void EditorLauncher::Open(Engine& engine, const std::string& path) {
  // One editor at a time.
  if (engine.FirstActiveOf<LevelEditor>()) return;
  EditorLauncher* launcher = engine.FirstActiveOf<EditorLauncher>();
  LevelEditor::Start(engine, path, launcher && launcher->_makeSolver ? launcher->_makeSolver() : nullptr);
}

void EditorLauncher::OpenLayout(Engine& engine, const nlohmann::json& level) {
  // Parsed before the editor opens, so a refused layout throws with nothing started.
  LevelDocument doc = LevelDocument::FromText(level.dump(1) + "\n", kLevelLinkScene);
  Open(engine, "");
  // With an editor already open, Open returns at once and that editor adopts the layout.
  engine.FirstActiveOf<LevelEditor>()->Adopt(std::move(doc));
}

}  // namespace rf
