/*
 * Holds the state of one file's load: the place named in messages, the objects by id, the
 * references put off until later, and the running counts. Readers add ids and queue resolvers
 * while they build, and ResolveAll must come after that. File names from level data go through
 * AssetFile before they are opened. Counts are kept behind a pointer, so nested template loads can
 * add to one tally.
 */
#include "kernel/load_context.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "kernel/engine.h"
#include "kernel/level_limits.h"
#include "kernel/level_loader.h"

namespace rf {

namespace fs = std::filesystem;

// _tally points into this very object until ShareCountWith redirects it. A copied context would
// still count into the original, and an outer context must outlive those sharing its tally.
LoadContext::LoadContext(Engine& engine, std::string file, std::string folder)
    : _engine(engine), _file(std::move(file)), _folder(std::move(folder)), _tally(&_ownTally) {
  if (_folder.empty()) _folder = fs::path(_engine.AssetPath(_file)).parent_path().string();
}

// A repeated id replaces the earlier object. The map does not own what it points to.
void LoadContext::AddId(const std::string& id, SceneObject* object) { _ids[id] = object; }

SceneObject* LoadContext::FindId(const std::string& id) const {
  auto it = _ids.find(id);
  return it == _ids.end() ? nullptr : it->second;
}

void LoadContext::ResolveLater(std::function<void(LoadContext&)> resolve) {
  // Stores the place as it is now, so a reference that fails later is reported at the field that
  // asked for it.
  _later.emplace_back(_place, std::move(resolve));
}

void LoadContext::ResolveAll() {
  // The list is moved out first, so a resolver may call ResolveLater without upsetting the loop.
  // What it adds waits for another ResolveAll.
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
    // Wraps the template's error so that the message starts at the file and place that asked for
    // it.
    Fail(std::string("the template cannot be loaded: ") + e.what());
  }
}

std::string LoadContext::AssetFile(const std::string& path) const {
  if (path.empty()) Fail("expected a file path, got an empty text");
  // System calls end a path at NUL, so the file opened would differ from the name checked.
  if (path.find('\0') != std::string::npos) Fail("a file path holds no NUL character");
  fs::path given(path);
  if (given.has_root_path())
    Fail("\"" + path + "\" is not a relative path; level data names files in the assets folder or its own folder");
  // Normalizing folds inner dots: a/../b becomes b and passes, while a/../../b becomes ../b and is
  // refused by its first part.
  fs::path normal = given.lexically_normal();
  if (normal.empty() || *normal.begin() == "..")
    Fail("\"" + path + "\" climbs out of its folder; level data names files in the assets folder or its own folder");
  // assets/... is the assets folder; anything else, or what is not there, this file's folder.
  bool inAssets = *normal.begin() == "assets";
  fs::path underAssets = fs::path(_engine.Options().assetsRoot) / normal;
  fs::path own = fs::path(_folder) / normal;
  std::error_code ignored;
  // An assets/ name found in neither folder stays with the assets folder.
  fs::path chosen = inAssets && (fs::exists(underAssets, ignored) || !fs::exists(own, ignored)) ? underAssets : own;
  CheckContained(chosen, path);
  return chosen.string();
}

void LoadContext::CheckContained(const fs::path& chosen, const std::string& path) const {
  // Symbolic links on the way may lead anywhere: where the path really ends must lie
  // in one of the two folders. Nothing is opened before this, so nothing of a file
  // outside shows in any message.
  std::error_code error;
  // Resolves links in the part of the path that exists and keeps the rest, so a missing file can
  // be checked too.
  const fs::path real = fs::weakly_canonical(chosen, error);
  if (error) Fail("\"" + path + "\" cannot be looked up: " + error.message());
  for (const fs::path& root : {fs::path(_engine.Options().assetsRoot), fs::path(_folder)}) {
    const fs::path realRoot = fs::weakly_canonical(root, error);
    if (error) continue;
    // Compares whole path parts, not characters, so /a/lev does not contain /a/level/x. The path
    // is inside when the root runs out first; a root with a trailing slash has one empty part left
    // over.
    auto [rootEnd, realAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (rootEnd == realRoot.end() || (std::next(rootEnd) == realRoot.end() && rootEnd->empty())) return;
  }
  Fail("\"" + path +
       "\" leads out of the assets folder and the level's own folder through a symbolic link; "
       "level data names files in the assets folder or its own folder");
}

void LoadContext::CountObject() {
  // The object that reaches the limit is still accepted; the next one fails.
  if (++_tally->objects > LevelLimits::kObjects)
    Fail(fmt::format("one load builds at most {} objects, templates' copies included", LevelLimits::kObjects));
}

void LoadContext::CountBodies(int count) {
  _tally->bodies += count;
  if (_tally->bodies > LevelLimits::kBodies)
    Fail(fmt::format("one load builds at most {} bodies, rope links included; this level needs {} so far",
                     LevelLimits::kBodies, _tally->bodies));
}

void LoadContext::CountRopeLinks(int links, const Template& link) {
  if (links < 1 || !link) return;  // such a rope makes no links
  _tally->ropeLinks += links;
  if (_tally->ropeLinks > LevelLimits::kRopeLinks)
    Fail(fmt::format("the ropes of one load make at most {} links; this level needs {} so far", LevelLimits::kRopeLinks,
                     _tally->ropeLinks));
  // Links are checked before they are multiplied: 20 links of a template holding 2 bodies add 40
  // bodies.
  CountBodies(links * LevelLoader(_engine).CopyCost(link, *this).bodies);
}

}  // namespace rf
