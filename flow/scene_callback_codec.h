/*
 * Turns a JSON object with exactly three keys into a SceneCallback, looking its class and method
 * up by name in the engine's registry, so a misspelt name fails while the level loads.
 */
#pragma once
// Reads a SceneCallback from level data. Include it only in a source file that defines
// a class table (it brings in class_builder.h).
#include <string>

#include "flow/scene_callback.h"
#include "platform/class_builder.h"

namespace rf {

template <>
struct FieldCodec<SceneCallback> {
  // Relies on Fail not returning: info and m are used right after their null checks.
  static void Read(SceneCallback& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("method"))
      ctx.Fail("a callback is {\"target\": {\"ref\": ID}, \"component\": CLASS, \"method\": NAME}");
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() != "target" && it.key() != "component" && it.key() != "method")
        ctx.Fail("unknown key \"" + it.key() + "\" in a callback");
    }
    if (!j["component"].is_string() || !j["method"].is_string()) ctx.Fail("a callback names its class and method as texts");
    const std::string cls = j["component"].get<std::string>();
    const std::string method = j["method"].get<std::string>();
    const ClassInfo* info = ctx.GetEngine().Registry().Find(cls);
    if (!info) ctx.Fail("no class is called \"" + cls + "\"");
    const MethodInfo* m = info->FindMethod(method);
    if (!m) ctx.Fail("class " + cls + " offers no method \"" + method + "\" for bindings");
    // The names are resolved before out is touched; the target goes to the Ref codec as it stands,
    // since only its presence was checked above.
    out.component = info;
    out.method = m;
    FieldCodec<Ref<SceneObject>>::Read(out.target, j["target"], ctx);
  }
};

}  // namespace rf
