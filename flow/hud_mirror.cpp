/*
 * Gathers the rectangles once, on the first frame, and afterwards touches them only when the
 * setting differs from the state last applied. Rectangles added under the sides later are not
 * picked up.
 */
#include "flow/hud_mirror.h"

#include "kernel/access_settings.h"
#include "kernel/class_builder.h"
#include "kernel/transform.h"
#include "kernel/ui/ui_rect.h"

namespace rf {

RF_DEFINE_CLASS(HudMirror, "HudMirror") { d.Field("_sides", &HudMirror::_sides); }

// Goes on below a child that has no UiRect, since deeper ones may have one. The side's own
// rectangle is not included.
void HudMirror::Collect(Transform& object, std::vector<Ref<UiRect>>& out) {
  for (Transform* child : object.Children()) {
    if (UiRect* rect = child->GetObject().GetComponent<UiRect>()) out.emplace_back(rect);
    Collect(*child, out);
  }
}

void HudMirror::OnFirstFrame() {
  // Taken once the scene's templates are in, so their buttons are found too.
  for (const Ref<SceneObject>& side : _sides) {
    if (SceneObject* object = side.Get()) Collect(object->GetTransform(), _rects);
  }
  Apply(GetEngine().Access().LeftHanded());
}

void HudMirror::OnFrame() {
  const bool wanted = GetEngine().Access().LeftHanded();
  if (wanted != _mirrored) Apply(wanted);
}

void HudMirror::Apply(bool mirrored) {
  _mirrored = mirrored;
  for (const Ref<UiRect>& rect : _rects) {
    if (UiRect* r = rect.Get()) r->SetMirrored(mirrored);
  }
}

}  // namespace rf
