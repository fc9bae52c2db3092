#pragma once
// A material: main colour, named float, vector and integer properties, shader keywords
// and a render queue. Renderers share one material; a renderer's own changes go to its
// material instance (Drawable::GetMaterial), a copy that leaves the shared one alone.
//
// In level data a material field holds a material file path ("assets/materials/rope.json"),
// {"material": PATH}, or the material itself inline:
//   {"color": "#C8A26B", "floats": {"_Power": 1}, "vectors": {"_Center": [0, 0, 0, 0]},
//    "ints": {"_ZWrite": 1}, "keywords": ["_ALPHABLEND_ON"], "renderQueue": 3000}
// A material file holds that same object. Every field that names a file gets a material
// of its own read from it; code shares one material by handing the same MaterialRef on.
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/math_types.h"

namespace rf {

class LoadContext;

class Material {
 public:
  // The queue a material draws in when it names none of its own.
  static constexpr int kDefaultQueue = 3000;

  Material() = default;
  explicit Material(Color color) : _color(color) {}

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  // Properties read 0 (or a zero vector) when they were never set.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  bool HasFloat(const std::string& name) const { return _floats.count(name) > 0; }
  glm::vec4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, glm::vec4 value) { _vectors[name] = value; }
  bool HasVector(const std::string& name) const { return _vectors.count(name) > 0; }
  int GetInt(const std::string& name) const;
  void SetInt(const std::string& name, int value) { _ints[name] = value; }
  bool HasInt(const std::string& name) const { return _ints.count(name) > 0; }

  void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) > 0; }
  const std::set<std::string>& Keywords() const { return _keywords; }

  // -1 means the shader's own queue, which is kDefaultQueue here.
  int RenderQueue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }
  int EffectiveRenderQueue() const { return _renderQueue < 0 ? kDefaultQueue : _renderQueue; }

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  // Reads the inline form; throws std::invalid_argument naming the key at fault.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& j);

 private:
  Color _color{1, 1, 1, 1};
  std::map<std::string, float> _floats;
  std::map<std::string, glm::vec4> _vectors;
  std::map<std::string, int> _ints;
  std::set<std::string> _keywords;
  int _renderQueue = -1;
};

using MaterialRef = std::shared_ptr<Material>;

// Level files: material fields (declared here so every class with such a field gets it).
template <class T, class>
struct FieldCodec;
template <>
struct FieldCodec<MaterialRef, void> {
  static void Read(MaterialRef& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace rf
