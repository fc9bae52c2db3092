/*
 * Picks a music track and background colours by the active scene's chapter and applies them when
 * the component is enabled. OnEnable turns the scene index into a chapter; TrackFor and Tint then
 * look up their entries through ForChapter, which gives null for an empty list.
 */
#include "flow/chapter_look.h"

#include <algorithm>

#include "flow/chapters.h"
#include "kernel/audio/audio.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/render/sprite_renderer.h"

namespace rf {

RF_DEFINE_CLASS(ChapterLook, "ChapterLook") {
  d.Field("_tracks", &ChapterLook::_tracks);
  d.Field("_tops", &ChapterLook::_tops);
  d.Field("_bottoms", &ChapterLook::_bottoms);
}

namespace {

// Entry k - 1 of the list for chapter k; its last entry for the chapters beyond it.
template <class T>
const T* ForChapter(const std::vector<T>& list, int chapter) {
  // Must come before the clamp, whose upper bound would be -1 for an empty list. With three
  // entries, chapter 5 gives clamp(4, 0, 2) = 2, the last one.
  if (list.empty()) return nullptr;
  return &list[static_cast<size_t>(std::clamp(chapter - 1, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

const std::string& ChapterLook::TrackFor(int buildIndex) const {
  // Static, so the reference returned when there are no tracks outlives the call.
  static const std::string kNone;
  const std::string* track = ForChapter(_tracks, buildIndex >= 1 ? Chapters::Of(buildIndex) : 1);
  return track ? *track : kNone;
}

void ChapterLook::OnEnable() {
  const int level = GetEngine().ActiveSceneIndex();
  const std::string& track = TrackFor(level);
  if (!track.empty()) GetEngine().GetAudio().PlayMusic(track);
  if (level >= 1) Tint(Chapters::Of(level));
}

void ChapterLook::Tint(int chapter) {
  const Color* top = ForChapter(_tops, chapter);
  const Color* bottom = ForChapter(_bottoms, chapter);
  // Both colours or neither: one empty list leaves the scene as it is.
  if (!top || !bottom) return;
  for (SceneObject* root : GetEngine().SceneRoots()) {
    if (root->Name() != kBackgroundName) continue;
    if (auto* sprite = root->GetComponent<SpriteRenderer>()) {
      sprite->SetColor(*top);
      sprite->SetGradient(true, *bottom);
    }
  }
  if (Camera* camera = GetEngine().MainCamera()) camera->SetBackground(*top);
}

}  // namespace rf
