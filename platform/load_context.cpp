#include "platform/load_context.h"

#include "platform/engine.h"

namespace rf {

void LoadContext::AddId(const std::string& id, SceneObject* object) { _ids[id] = object; }

SceneObject* LoadContext::FindId(const std::string& id) const {
  auto it = _ids.find(id);
  return it == _ids.end() ? nullptr : it->second;
}

void LoadContext::ResolveLater(std::function<void(LoadContext&)> resolve) {
  _later.emplace_back(_place, std::move(resolve));
}

void LoadContext::ResolveAll() {
  auto later = std::move(_later);
  _later.clear();
  for (auto& [place, resolve] : later) {
    _place = place;
    resolve(*this);
  }
}

Template LoadContext::LoadTemplate(const std::string& path) {
  try {
    return _engine.LoadTemplate(path);
  } catch (const LevelError& e) {
    Fail(std::string("the template cannot be loaded: ") + e.what());
  }
}

}  // namespace rf
