/*
 * Builds a chain of links, redraws it every frame and fades it out. GenerateRope fills the list of
 * links from the hook outwards, and the other methods walk that list. An entry is not removed when
 * its joint is destroyed: it stays as an empty Ref, and OnFrame reads each empty one as the place
 * where one polyline ends and the next begins. LineFor makes those polylines on demand, and Fade
 * later changes their colour.
 */
#include "gameplay/rope.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "base/log.h"
#include "gameplay/link.h"
#include "gameplay/wait_routine.h"
#include "gameplay/weight.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/load_context.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/line_renderer.h"
#include "kernel/render/sprite_renderer.h"

namespace rf {

RF_DEFINE_CLASS(Rope, "Rope") {
  d.Field("_hook", &Rope::_hook);
  d.Field("_linkTemplate", &Rope::_linkTemplate);
  d.Field("_targetWeight", &Rope::_targetWeight);
  d.Field("_lineRendererMaterial", &Rope::_lineRendererMaterial);
  d.Field("_linksCount", &Rope::_linksCount).Within(INT_MIN, 200);  // below one: no links
  d.Field("_linksMass", &Rope::_linksMass);
  d.Field("_fallSound", &Rope::_fallSound);
  d.Method("DestroyAllRow", &Rope::DestroyAllRow);
}

namespace {
constexpr float kFadeDelay = 1.0f;
constexpr float kFadeDuration = 1.0f;
constexpr Color kFaded{1, 1, 1, 0};
constexpr float kLineZ = -1;

Body* BodyOf(const DistanceJoint& joint) { return joint.GetComponent<Body>(); }
}  // namespace

// A snapshot of the sprites enabled now; links made afterwards are not in it, so Fade does not
// touch them and DestroyAllRow fades them itself.
void Rope::OnCreate() {
  _spriteRenderers.clear();
  for (SpriteRenderer* sprite : GetObject().GetComponentsInChildren<SpriteRenderer>(false)) {
    if (sprite->Enabled()) _spriteRenderers.emplace_back(sprite);
  }
}

void Rope::CountBuild(LoadContext& load) const { load.CountRopeLinks(_linksCount, _linkTemplate); }

void Rope::GenerateRope(Weight& weight) {
  if (_linksCount < 1) {
    Log::Warning(fmt::format("The rope \"{}\" has {} links, so it generates none and leaves its weight unhooked.",
                             GetObject().Name(), _linksCount));
    return;
  }
  if (!_linkTemplate) {
    Log::Error(fmt::format("The rope \"{}\" has no link template, so it generates no links.", GetObject().Name()));
    return;
  }
  Body* hookBody = _hook ? _hook->GetComponent<Body>() : nullptr;
  if (!hookBody) {
    Log::Warning(fmt::format("The rope \"{}\" has no hook with a body; its first link hangs from the world.",
                             GetObject().Name()));
  }

  const Vector3 from = GetTransform().Position();
  const Vector3 to = weight.GetTransform().Position();
  const float step = 1.0f / static_cast<float>(_linksCount);
  // Link i sits i/n of the way along: with 7 links the first is at the rope's own position and the
  // last at 6/7, which leaves the final step for the weight's own hookup.
  for (int i = 0; i < _linksCount; ++i) {
    SceneObject* copy = GetEngine().Instantiate(_linkTemplate, &GetObject());
    if (Link* link = copy->GetComponent<Link>()) link->Rope = Ref<Rope>(this);
    const float t = std::clamp(step * static_cast<float>(i), 0.0f, 1.0f);
    copy->GetTransform().SetPosition(from + (to - from) * t);

    DistanceJoint* joint = copy->GetComponent<DistanceJoint>();
    if (!joint) {
      Log::Error(fmt::format("The link template \"{}\" of the rope \"{}\" has no distance joint; the rope stops there.",
                             _linkTemplate.Path(), GetObject().Name()));
      GetEngine().Destroy(copy);
      // The links made so far stay connected, but the weight is not hooked to them.
      return;
    }
    // Connected only now, so an automatic distance is taken from the placed link.
    joint->SetConnectedBody(_connectedLinks.empty() ? hookBody : BodyOf(*_connectedLinks.back()));
    if (Body* body = BodyOf(*joint)) body->SetMass(_linksMass);
    _connectedLinks.emplace_back(joint);
  }
  // The list is not empty here: the count is at least 1 and each pass either added a link or
  // returned.
  if (Body* last = BodyOf(*_connectedLinks.back())) weight.SetupRigidbody(*last);
}

LineRenderer& Rope::LineFor(size_t segment) {
  while (_lineRenderers.size() <= segment) {
    SceneObject* holder = GetEngine().CreateObject(GetObject().Name() + " line");
    auto* line = holder->AddComponent<LineRenderer>();
    line->SetCornerVertices(kLineVertices);
    line->SetCapVertices(kLineVertices);
    line->SetSharedMaterial(_lineRendererMaterial);
    line->GetMaterial();  // its own copy now, which the fade changes later: the fade's frame allocates nothing
    line->SetStartWidth(kLineWidth);
    _lineRenderers.emplace_back(line);
  }
  return *_lineRenderers[segment];
}

void Rope::OnFrame() {
  // Each run of live members is one line, and every cut starts the next. The lines are
  // refilled in place, so a steady frame allocates nothing here.
  size_t segment = 0;
  std::vector<Vector3>* points = &LineFor(segment).EditPositions();
  points->clear();
  // Captures the pointer by reference, so that after a cut it writes to the next line's points.
  auto add = [&points](const DistanceJoint& member) {
    const Vector3 p = member.GetTransform().Position();
    // Two points a member; the second sits on the member too (halfway to itself).
    points->emplace_back(p.x, p.y, kLineZ);
    points->emplace_back(p.x, p.y, kLineZ);
  };
  if (DistanceJoint* hook = _hook.Get()) add(*hook);
  for (const Ref<DistanceJoint>& link : _connectedLinks) {
    if (DistanceJoint* live = link.Get()) {
      add(*live);
    } else {
      // A hook, a link, a cut link and another link give two lines: the hook with the first link,
      // then the last link alone. Two cut links in a row leave an empty line between them. Empty
      // entries stay in the list, so the number of lines in use does not fall and no earlier line
      // keeps stale points.
      points = &LineFor(++segment).EditPositions();
      points->clear();
    }
  }
}

// The sound plays at once; the fade starts after 1 second and ends after 2.
void Rope::DisableMaterial() {
  GetEngine().GetAudio().PlayAt(_fallSound, GetTransform().Position());
  StartRoutine(WaitRoutine(kFadeDelay, [this] { Fade(); }));
}

void Rope::Fade() {
  for (const Ref<LineRenderer>& line : _lineRenderers) {
    if (LineRenderer* live = line.Get()) live->TweenMaterialColor(kFaded, kFadeDuration);
  }
  for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) {
    if (SpriteRenderer* live = sprite.Get()) live->TweenColor(kFaded, kFadeDuration);
  }
}

// Unlike DisableMaterial, this fades the links' sprites at once, without the delay.
void Rope::DestroyAllRow() {
  if (_destroyed) return;
  _destroyed = true;
  for (const Ref<DistanceJoint>& link : _connectedLinks) {
    DistanceJoint* live = link.Get();
    if (!live) continue;
    if (auto* sprite = live->GetComponent<SpriteRenderer>()) sprite->TweenColor(kFaded, kFadeDuration);
    GetEngine().Destroy(live);
  }
}

}  // namespace rf
