#pragma once
// What a field reader needs while one file is read: where it is (for messages), the
// objects by id, and references to resolve once every object of the file exists.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/level_error.h"
#include "platform/template.h"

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
  // folder or within this file's own folder. Anything else fails here, so level data
  // cannot read other files of the machine.
  std::string AssetFile(const std::string& path) const;
  // Counts the objects one load builds, failing past the limit.
  void CountObject();
  // Template copies count against the file that placed them.
  void ShareCountWith(LoadContext& outer) { _objects = outer._objects; }

 private:
  Engine& _engine;
  std::string _file;
  std::string _folder;
  std::string _place;
  std::map<std::string, SceneObject*> _ids;
  std::vector<std::pair<std::string, std::function<void(LoadContext&)>>> _later;
  int* _objects;
  int _ownObjects = 0;
};

}  // namespace rf
