#pragma once
// The level map: a screen of tiles, one for every level of the build, each with its
// number and best stars; tiles beyond the farthest level reached are locked. A header
// names the totals ("12/21 levels, 30/63 stars"). The tiles scroll by drag when they do
// not fit; a tap on an unlocked tile plays that level (a replay unless it is the
// player's current one). Opened from the start menu's LEVELS button.
#include <string>
#include <vector>

#include "core/injected_mono.h"

namespace rf {

class Button;
class SceneProgression;
class TextLabel;
class UiRect;

class LevelMap : public InjectedMono {
  RF_CLASS(LevelMap, InjectedMono)

 public:
  static constexpr int kColumns = 4;
  static constexpr float kTile = 104;
  static constexpr float kGap = 16;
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
  std::string Totals() const;
  float Scroll() const;
  float MaxScroll() const;

 protected:
  void OnSyncStart() override;
  void OnFrame() override;

 private:
  struct Tile {
    Ref<SceneObject> object;
    Ref<Button> button;
    Ref<TextLabel> number;
    std::vector<Ref<TextLabel>> stars;
  };
  void BuildTiles();
  void Refresh();
  void SetScroll(float scroll);
  void ShowTilesInView();

  Ref<SceneProgression> _sceneProgression;
  Ref<SceneObject> _view;
  Ref<UiRect> _viewport;
  Ref<UiRect> _content;
  Ref<TextLabel> _totals;
  std::vector<Tile> _tiles;  // index 0 is build index 1

  bool _pressedInView = false;
  bool _dragged = false;
  float _pressY = 0;
  float _scrollAtPress = 0;
};

}  // namespace rf
