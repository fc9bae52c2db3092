#pragma once
// Object templates: JSON files of one object tree, read once and copied on demand.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rf {

class Template {
 public:
  Template() = default;
  Template(std::string path, std::shared_ptr<const nlohmann::json> root, std::string fullPath = "")
      : _path(std::move(path)), _fullPath(std::move(fullPath)), _root(std::move(root)) {}
  // As written where it was named, for messages.
  const std::string& Path() const { return _path; }
  // Where it was read from; paths inside it may be relative to its folder.
  const std::string& FullPath() const { return _fullPath; }
  const nlohmann::json* Root() const { return _root.get(); }
  const std::shared_ptr<const nlohmann::json>& Shared() const { return _root; }
  explicit operator bool() const { return _root != nullptr; }

 private:
  std::string _path;
  std::string _fullPath;
  std::shared_ptr<const nlohmann::json> _root;  // the "object" entry of the file
};

class TemplateCache {
 public:
  // Reads fullPath once; messages name shownPath. Throws LevelError when the file is
  // missing or is not a template.
  Template Get(const std::string& fullPath, const std::string& shownPath);

 private:
  std::map<std::string, Template> _cache;
};

}  // namespace rf
