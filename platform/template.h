#pragma once
// Object templates: JSON files of one object tree, read once and copied on demand.
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace rf {

class Template {
 public:
  Template() = default;
  Template(std::string path, std::shared_ptr<const nlohmann::json> root) : _path(std::move(path)), _root(std::move(root)) {}
  const std::string& Path() const { return _path; }
  const nlohmann::json* Root() const { return _root.get(); }
  explicit operator bool() const { return _root != nullptr; }

 private:
  std::string _path;
  std::shared_ptr<const nlohmann::json> _root;  // the "object" entry of the file
};

class TemplateCache {
 public:
  // Throws LevelError when the file is missing or is not a template.
  Template Get(const std::string& assetsRoot, const std::string& path);

 private:
  std::map<std::string, Template> _cache;
};

}  // namespace rf
