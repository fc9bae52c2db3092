/*
 * Sends each collected star across the canvas as a tween and fills its icon on arrival. OnStar
 * raises _launched and Arrive raises _filled, so the difference between them is the number still
 * flying.
 */
#include "flow/star_counter.h"

#include "flow/star_icons.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "kernel/transform.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"

namespace rf {

RF_DEFINE_CLASS(StarCounter, "StarCounter") {
  d.Field("_icons", &StarCounter::_icons);
  d.Field("_flightLayer", &StarCounter::_flightLayer);
  d.Sub("OnStar", &StarCounter::OnStar);
}

void StarCounter::OnSyncStart() { StarIcons::ShowCount(_icons, 0); }

void StarCounter::OnStar(StarCollected obj) {
  // Stars beyond the number of icons are ignored, which also keeps slot a valid index for Arrive.
  if (_launched >= static_cast<int>(_icons.size())) return;
  // The slot is taken at launch: two stars collected during one flight get icons 0 and 1, not the
  // same one.
  const size_t slot = static_cast<size_t>(_launched++);
  TextLabel* icon = _icons[slot].Get();
  SceneObject* layer = _flightLayer.Get();
  Camera* camera = GetEngine().MainCamera();
  // With no way to draw the flight, the star arrives at once and still counts.
  if (!icon || !layer || !camera || !icon->Rect()) {
    Arrive(slot, {});
    return;
  }
  const Vector3 from3 = camera->WorldToScreen(obj.Pos);
  const Vector2 from{from3.x, from3.y};
  const Vector2 to = icon->Rect()->ScreenBounds().Center();

  // The flying star sits on the canvas with its anchors at the bottom left, so its
  // anchored position is a design-area point.
  SceneObject* flyer = GetEngine().CreateObject("Flying star", layer);
  auto* rect = flyer->AddComponent<UiRect>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetSize({kFlyerSize, kFlyerSize});
  rect->SetAnchoredPosition(from);
  auto* label = flyer->AddComponent<TextLabel>();
  label->SetFontSize(kFlyerSize * 0.8f);
  label->SetRaycastTarget(false);
  StarIcons::Show(*label, true);

  // The tween's callbacks resolve these Refs at each step instead of keeping raw pointers to the
  // flyer.
  Ref<UiRect> moving(rect);
  Ref<SceneObject> flying(flyer);
  GetEngine()
      .GetTweens()
      .Value<Vector2>(
          flying, [moving] { return moving ? moving->AnchoredPosition() : Vector2{}; },
          [moving](const Vector2& at) {
            if (UiRect* r = moving.Get()) r->SetAnchoredPosition(at);
          },
          to, kFlightSeconds)
      .SetEase(Ease::Default)
      .OnComplete([this, slot, flying] { Arrive(slot, flying); });
}

void StarCounter::Arrive(size_t slot, Ref<SceneObject> flyer) {
  // The Ref is empty when the star came without a flight.
  if (SceneObject* done = flyer.Get()) Destroy(done);
  if (TextLabel* icon = _icons[slot].Get()) StarIcons::Pop(GetEngine(), *icon);
  ++_filled;
}

}  // namespace rf
