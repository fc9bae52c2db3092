#pragma once
// Turns a swipe into cuts: while the pointer is held it samples the pointer's path from
// the previous point towards the current one, ten times a frame or more, so that no two
// samples lie farther apart than the cut radius, and cuts the rope link that a small
// circle cast finds at each sample. The frame of the release samples up to and including
// the release point; a press and release in one frame is a tap there. A trail follows
// the pointer from the fourth held frame on. A press on a tappable prop that stays put is
// a tap for that prop and cuts nothing; once it moves on it is a swipe from the press. A
// press on a button or an open panel belongs to it: that hold neither taps nor cuts.
#include <string>
#include <vector>

#include "base/math_types.h"
#include "core/injected_mono.h"
#include "gameplay/layers.h"

namespace rf {

class Camera;
class ParticleEmitter;
class Tappable;
class TrailRenderer;

class MouseCutter : public InjectedMono {
  RF_CLASS(MouseCutter, InjectedMono)

 public:
  MouseCutter() { _trails.reserve(kTrailsAtStart); }  // made as the level loads, not in a swipe

  static constexpr int kSamplesPerFrame = 10;  // the least
  static constexpr int kMaxSamples = 1024;
  static constexpr int kTrailFromHeldFrame = 4;
  // The cast finds nothing on this layer: the weight and solid scenery live there.
  static constexpr int kUncutLayer = Layers::Uncut;

 protected:
  void OnFrame() override;

 private:
  // A frame's steps, in this order.
  // A new press: where it began and what it landed on.
  void BeginPress(Vector3 world);
  // The press on a prop ends where it began: the prop's tap.
  void Tap();
  // A held frame of a swipe: the trail follows, and the way since the last frame is cut.
  void FollowHeldPointer(Vector3 world, TrailRenderer* trail);
  // The release of a swipe: its last stretch is cut, the release point included.
  void FinishSwipe(Vector3 world, bool pressedThisFrame);

  Vector3 PointerInWorld(const Camera& camera) const;
  // Tests one sample and cuts the link found there (the name says collisions).
  void CheckForColls(Vector3 mousePos);
  // Samples from `from` towards `to`, ten or more samples no farther apart than the cut
  // radius; `to` itself only when withEnd.
  void Sweep(Vector3 from, Vector3 to, bool withEnd);
  void SetTrailEmitting(TrailRenderer& trail, bool on);
  // The topmost active tappable prop under a world point, if any.
  Tappable* TappableAt(Vector3 world) const;
  // Still a tap: the press began on a prop and the pointer has not left it.
  bool StillTapping() const;

  Ref<ParticleEmitter> _particle;  // level data that nothing reads
  Ref<TrailRenderer> _trailRenderer;
  float _cutRadius = 0.05f;
  std::string _cutSound;
  int a = 0;                   // frames held since the last press, the press included
  bool _removedTutor = false;  // RemoveTutorial was fired, at the first cut
  Vector3 _lastPos{0, 0, 0};
  // The hold began on a button or an open panel: that press belongs to it, not to the ropes.
  bool _onInterface = false;
  Ref<Tappable> _tapTarget;
  Vector2 _pressPixels{0, 0};
  static constexpr size_t kTrailsAtStart = 4;
  std::vector<Component*> _trails;  // SetTrailEmitting's list, kept so a swipe allocates nothing
};

}  // namespace rf
