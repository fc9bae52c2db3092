#pragma once
// The level map: a screen of tiles, one for every level of the build, each with its
// number and best stars; tiles beyond the farthest level reached are locked and show a
// padlock. A header
// names the totals ("12/21 levels, 30/63 stars"). The tiles are grouped by chapter,
// each under a heading row with the chapter's stars ("CHAPTER 2", "4/18"), dim while
// the chapter's first level is locked. Everything scrolls by drag when it does not fit;
// a tap on an unlocked tile plays that level (a replay unless it is the player's current
// one). Opened from the start menu's LEVELS button, scrolled to the player's chapter.
#include <string>
#include <vector>

#include "core/injected_mono.h"

namespace rf {

class Button;
class Image;
class SceneProgression;
class TextLabel;
class UiRect;

class LevelMap : public InjectedMono {
  RF_CLASS(LevelMap, InjectedMono)

 public:
  static constexpr int kColumns = 4;
  static constexpr float kTile = 104;
  static constexpr float kGap = 16;
  static constexpr float kHeading = 60;        // a chapter's heading row
  static constexpr float kChapterGap = 36;     // above every heading but the first
  static constexpr float kCountFontSize = 30;  // a heading's "4/18"
  static constexpr float kAskFontSize = 24;    // a heading's "COLLECT 60"
  // Pixels a press may move before it is a drag rather than a tap.
  static constexpr float kDragSlop = 12;

  LevelMap() = default;

  void Open();
  void Close();
  bool IsOpen() const;
  // What a tap on a tile does: plays an unlocked level; nothing while dragging.
  void Choose(int buildIndex);

  // For tests and screenshots: the tiles and the scroll.
  Button* TileButton(int buildIndex) const;
  // A chapter's heading (from 1); null past the build's chapters.
  SceneObject* Heading(int chapter) const;
  bool IsChapterUnlocked(int chapter) const;
  // "11/53 levels, 2/159 stars" in the player's language.
  std::string Totals() const;
  float Scroll() const;
  float MaxScroll() const;

 protected:
  void OnSyncStart() override;
  void OnFrame() override;

 private:
  std::vector<std::string> TotalsArgs() const;
  struct Tile {
    Ref<SceneObject> object;
    Ref<Button> button;
    Ref<TextLabel> number;
    std::vector<Ref<TextLabel>> stars;
    Ref<SceneObject> lock;  // shown while the level is locked
    float top = 0;          // below the content's top edge
  };
  struct ChapterHeading {
    Ref<SceneObject> object;
    Ref<TextLabel> title, count, star;
    Ref<Image> rule;
    float top = 0;
    bool unlocked = false;
  };
  void BuildTiles();
  // Adds chapter `chapter`'s heading at `top`.
  void BuildHeading(int chapter, float top);
  void RefreshHeadings();
  void Refresh();
  void SetScroll(float scroll);
  // Where the map opens for the player's current level.
  float OpeningScroll(int current) const;
  void ShowTilesInView();

  Ref<SceneProgression> _sceneProgression;
  Ref<SceneObject> _view;
  Ref<UiRect> _viewport;
  Ref<UiRect> _content;
  Ref<TextLabel> _totals;
  std::vector<Tile> _tiles;               // index 0 is build index 1
  std::vector<ChapterHeading> _headings;  // index 0 is chapter 1

  bool _pressedInView = false;
  bool _dragged = false;
  float _pressY = 0;
  float _scrollAtPress = 0;
};

}  // namespace rf
