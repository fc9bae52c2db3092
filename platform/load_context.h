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
  LoadContext(Engine& engine, std::string file) : _engine(engine), _file(std::move(file)) {}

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

 private:
  Engine& _engine;
  std::string _file;
  std::string _place;
  std::map<std::string, SceneObject*> _ids;
  std::vector<std::pair<std::string, std::function<void(LoadContext&)>>> _later;
};

}  // namespace rf
