#pragma once
// What a field reader needs while one file is read: where it is (for messages), the
// objects by id, and references to resolve once every object of the file exists.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kernel/level_error.h"
#include "kernel/template.h"

namespace rf {

class Engine;
class SceneObject;

class LoadContext {
 public:
  // folder: where the file lives, for paths relative to it; empty: the folder of the
  // file's path under the assets root.
  LoadContext(Engine& engine, std::string file, std::string folder = "");

  Engine& GetEngine() const { return _engine; }
  const std::string& File() const { return _file; }
  const std::string& Place() const { return _place; }
  void SetPlace(std::string place) { _place = std::move(place); }
  [[noreturn]] void Fail(const std::string& problem) const { throw LevelError(_file, _place, problem); }

  void AddId(const std::string& id, SceneObject* object);
  SceneObject* FindId(const std::string& id) const;
  // Runs after the whole file is built, with the place restored for messages.
  void ResolveLater(std::function<void(LoadContext&)> resolve);
  void ResolveAll();
  Template LoadTemplate(const std::string& path);
  // Where a file named in level data lives: a relative path that stays within the assets
  // folder or within this file's own folder, symbolic links followed. Anything else
  // fails here, so level data cannot read other files of the machine.
  std::string AssetFile(const std::string& path) const;
  // What one load builds, each counted once against its limit; past one, Fail.
  struct Tally {
    int objects = 0;
    int bodies = 0;
    int ropeLinks = 0;
  };
  void CountObject();
  void CountBodies(int count);
  // links copies of the link template, each with the bodies one copy holds.
  void CountRopeLinks(int links, const Template& link);
  const Tally& Counted() const { return *_tally; }
  // Template copies count against the file that placed them.
  void ShareCountWith(LoadContext& outer) { _tally = outer._tally; }
  // How many template copies deep this file is read: 0 for a file read on its own.
  int TemplateDepth() const { return _templateDepth; }
  // This file is a template that the outer file places: one copy deeper.
  void NestIn(const LoadContext& outer) { _templateDepth = outer._templateDepth + 1; }

 private:
  // Fails unless the path, through any symbolic links, ends in the assets folder or
  // this file's folder.
  void CheckContained(const std::filesystem::path& chosen, const std::string& path) const;

  Engine& _engine;
  std::string _file;
  std::string _folder;
  std::string _place;
  std::map<std::string, SceneObject*> _ids;
  std::vector<std::pair<std::string, std::function<void(LoadContext&)>>> _later;
  Tally* _tally;
  Tally _ownTally;
  int _templateDepth = 0;
};

}  // namespace rf
