/*
 * Looks up material properties and reads materials from JSON. FieldCodec::Read decides whether a
 * level field is null, a path or an inline object, and in the last two cases ends in
 * Material::FromJson. FromJson checks every value's type before using it and throws on the first
 * mistake. Read catches that and reports it through the LoadContext, adding the file's path when
 * there was one.
 */
#include "kernel/render/material.h"

#include <filesystem>

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/level_loader.h"

namespace rf {

float Material::GetFloat(const std::string& name) const {
  // A find, unlike operator[], adds no entry, so reading an unset name leaves HasFloat false.
  auto it = _floats.find(name);
  return it == _floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetVector(const std::string& name) const {
  auto it = _vectors.find(name);
  return it == _vectors.end() ? glm::vec4(0) : it->second;
}

int Material::GetInt(const std::string& name) const {
  auto it = _ints.find(name);
  return it == _ints.end() ? 0 : it->second;
}

namespace {

[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument(what); }

const nlohmann::json& ObjectAt(const nlohmann::json& j, const char* key) {
  const auto& v = j.at(key);
  if (!v.is_object()) Bad(std::string("\"") + key + "\" is an object of names and values");
  return v;
}

}  // namespace

// Keys may come in any order and all are optional; what is left out keeps the default of a new
// Material. The result is returned only once the whole object has been read, so a caller gets no
// half-read material.
MaterialRef Material::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) Bad("a material is an object");
  auto m = std::make_shared<Material>();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const auto& v = it.value();
    if (key == "color") {
      if (v.is_string()) {
        m->_color = Color::FromHex(v.get<std::string>());
      } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Three numbers leave alpha at 1, so [0.5, 0, 0] is an opaque dark red.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
          if (!v[i].is_number()) Bad("\"color\" holds numbers");
          c[i] = v[i].get<float>();
        }
        m->_color = {c[0], c[1], c[2], c[3]};
      } else {
        Bad("\"color\" is \"#RRGGBB\", \"#RRGGBBAA\" or a list of 3 or 4 numbers");
      }
    } else if (key == "floats") {
      const auto& all = ObjectAt(j, "floats");
      for (auto f = all.begin(); f != all.end(); ++f) {
        if (!f->is_number()) Bad("float property \"" + f.key() + "\" is not a number");
        m->_floats[f.key()] = f->get<float>();
      }
    } else if (key == "ints") {
      const auto& all = ObjectAt(j, "ints");
      for (auto f = all.begin(); f != all.end(); ++f) {
        // A number written 2.0 is stored as floating point by the JSON library and is refused
        // here, while the floats above accept 2 as well as 2.0.
        if (!f->is_number_integer()) Bad("integer property \"" + f.key() + "\" is not a whole number");
        m->_ints[f.key()] = f->get<int>();
      }
    } else if (key == "vectors") {
      const auto& all = ObjectAt(j, "vectors");
      for (auto f = all.begin(); f != all.end(); ++f) {
        if (!f->is_array() || f->size() > 4) Bad("vector property \"" + f.key() + "\" is a list of up to 4 numbers");
        // Components not listed stay 0: [1, 2] reads as (1, 2, 0, 0).
        glm::vec4 out(0);
        for (size_t i = 0; i < f->size(); ++i) {
          if (!(*f)[i].is_number()) Bad("vector property \"" + f.key() + "\" holds numbers");
          out[static_cast<int>(i)] = (*f)[i].get<float>();
        }
        m->_vectors[f.key()] = out;
      }
    } else if (key == "keywords") {
      if (!v.is_array()) Bad("\"keywords\" is a list of texts");
      for (const auto& k : v) {
        if (!k.is_string()) Bad("\"keywords\" is a list of texts");
        m->_keywords.insert(k.get<std::string>());
      }
    } else if (key == "renderQueue") {
      if (!v.is_number_integer()) Bad("\"renderQueue\" is a whole number");
      m->_renderQueue = v.get<int>();
    } else {
      // Refusing unknown keys makes a misspelt one an error instead of a setting that silently
      // does nothing.
      Bad("unknown material key \"" + key + "\"");
    }
  }
  return m;
}

// Assigns out only for null or after a material was read in full, so an exception on the way
// leaves the old value in place.
void FieldCodec<MaterialRef, void>::Read(MaterialRef& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  // Stays empty for the inline form, and the steps below use that to choose between file and
  // object. An object that has "material" beside another key also counts as inline, and FromJson
  // then refuses "material" as unknown.
  std::string path;
  if (j.is_string()) {
    path = j.get<std::string>();
  } else if (j.is_object() && j.size() == 1 && j.contains("material")) {
    if (!j["material"].is_string()) ctx.Fail("\"material\" is a file path");
    path = j["material"].get<std::string>();
  }
  // Resolved before the try block, so an exception from AssetFile passes on without the wording
  // added below.
  std::string full = path.empty() ? "" : ctx.AssetFile(path);
  try {
    if (path.empty()) {
      out = Material::FromJson(j);
      return;
    }
    nlohmann::json file = LevelLoader::ParseFile(full, path);
    out = Material::FromJson(file);
  } catch (const LevelError& e) {
    // Handlers are tried in order, so a LevelError gets this wording and not the general one
    // below.
    ctx.Fail(std::string("the material cannot be read: ") + e.what());
  } catch (const std::exception& e) {
    ctx.Fail(path.empty() ? std::string(e.what()) : "the material file \"" + path + "\": " + e.what());
  }
}

}  // namespace rf
