/*
 * Resolves the material a renderer draws with and flattens world matrices to 2D. The queue and
 * tint getters read through DrawMaterial and fall back to defaults when there is no material.
 * GetMaterial creates the instance, which hides the shared material until SetSharedMaterial drops
 * it.
 */
#include "kernel/render/drawable.h"

#include "kernel/class_builder.h"
#include "kernel/engine.h"

namespace rf {

RF_DEFINE_CLASS(Drawable, "Drawable") {
  d.Field("_material", &Drawable::_material);
  d.Field("_sortingOrder", &Drawable::_sortingOrder);
}

Affine2 Affine2D(const glm::mat4& w) {
  Affine2 m(1.0f);
  m[0] = {w[0].x, w[0].y, 0};
  m[1] = {w[1].x, w[1].y, 0};
  m[2] = {w[3].x, w[3].y, 1};
  return m;
}

void Drawable::SetSharedMaterial(MaterialRef material) {
  _material = std::move(material);
  _instance = nullptr;
}

Material& Drawable::GetMaterial() {
  if (!_instance) _instance = _material ? _material->Clone() : std::make_shared<Material>();
  return *_instance;
}

int Drawable::RenderQueue() const {
  const Material* m = DrawMaterial();
  return m ? m->EffectiveRenderQueue() : Material::kDefaultQueue;
}

Color Drawable::MaterialColor() const {
  const Material* m = DrawMaterial();
  return m ? m->GetColor() : Color{1, 1, 1, 1};
}

TweenHandle Drawable::TweenMaterialColor(Color to, float duration) {
  // The kept reference leaves m valid if SetSharedMaterial drops the instance mid-tween; the tween
  // then colours a copy this renderer no longer draws.
  Material* m = &GetMaterial();
  MaterialRef keep = _instance;  // the tween holds the instance it began on
  return GetEngine().GetTweens().ColorOf(
      Ref<Object>(this), [m, keep] { return m->GetColor(); }, [m, keep](const Color& c) { m->SetColor(c); }, to,
      duration);
}

}  // namespace rf
