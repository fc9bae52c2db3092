/*
 * Carries the state of one file's read: the place that failures name, the ids, the references put
 * off until the objects exist, and the object count. Ids are entered and lookups queued while the
 * file is built; ResolveAll at the end runs the queue. Template paths found in level data go
 * through AssetFile before the template is loaded.
 */
#include "platform/load_context.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/engine.h"
#include "platform/level_limits.h"

namespace rf {

namespace fs = std::filesystem;

LoadContext::LoadContext(Engine& engine, std::string file, std::string folder)
    : _engine(engine), _file(std::move(file)), _folder(std::move(folder)), _objects(&_ownObjects) {
  if (_folder.empty()) _folder = fs::path(_engine.AssetPath(_file)).parent_path().string();
}

void LoadContext::AddId(const std::string& id, SceneObject* object) { _ids[id] = object; }

SceneObject* LoadContext::FindId(const std::string& id) const {
  auto it = _ids.find(id);
  return it == _ids.end() ? nullptr : it->second;
}

void LoadContext::ResolveLater(std::function<void(LoadContext&)> resolve) {
  _later.emplace_back(_place, std::move(resolve));
}

void LoadContext::ResolveAll() {
  // Moved out first, so a resolver that calls ResolveLater does not disturb this loop; what it
  // adds waits for another ResolveAll.
  auto later = std::move(_later);
  _later.clear();
  for (auto& [place, resolve] : later) {
    _place = place;
    resolve(*this);
  }
}

Template LoadContext::LoadTemplate(const std::string& path) {
  std::string full = AssetFile(path);
  try {
    return _engine.LoadTemplate(full, path);
  } catch (const LevelError& e) {
    Fail(std::string("the template cannot be loaded: ") + e.what());
  }
}

std::string LoadContext::AssetFile(const std::string& path) const {
  if (path.empty()) Fail("expected a file path, got an empty text");
  if (path.find('\0') != std::string::npos) Fail("a file path holds no NUL character");
  fs::path given(path);
  if (given.has_root_path())
    Fail("\"" + path + "\" is not a relative path; level data names files in the assets folder or its own folder");
  fs::path normal = given.lexically_normal();
  // Checked after normalizing: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and
  // fails.
  if (normal.empty() || *normal.begin() == "..")
    Fail("\"" + path + "\" climbs out of its folder; level data names files in the assets folder or its own folder");
  // assets/... is the assets folder; anything else, or what is not there, this file's folder.
  bool inAssets = *normal.begin() == "assets";
  fs::path underAssets = fs::path(_engine.Options().assetsRoot) / normal;
  fs::path own = fs::path(_folder) / normal;
  std::error_code ignored;
  // When neither file exists the assets path is returned, so the later failure concerns that one.
  if (inAssets && (fs::exists(underAssets, ignored) || !fs::exists(own, ignored))) return underAssets.string();
  return own.string();
}

void LoadContext::CountObject() {
  // The 2000th object passes and the 2001st fails; the counter may belong to the outer file.
  if (++*_objects > LevelLimits::kObjects)
    Fail(fmt::format("one load builds at most {} objects, templates' copies included", LevelLimits::kObjects));
}

}  // namespace rf
