#pragma once
// What the editor shows over the level: a bar of buttons at the top, the palette of
// props below it, a status line (the solver's answer and the last message), and in the
// level the grid and the selected prop's box with its handles. It only shows and says
// where things are; LevelEditor decides what a press does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "flow/editor/prop_box.h"
#include "flow/editor/prop_palette.h"

namespace rf {

class Button;
class Engine;
class SceneObject;
class SpriteRenderer;
class TextLabel;

class EditorView {
 public:
  static constexpr float kGridStep = 0.5f;  // world units between grid lines

  // Where the bar and the palette go, in design-area pixels (540x960, origin at the
  // bottom left). Large text takes two rows of bar buttons and wider tiles, so each
  // caption, a quarter larger, still fits its button.
  struct Layout {
    size_t buttonsPerRow;
    float barRowHeight;
    float tile;
    size_t tilesPerRow;
    float captionHeight;
    float PaletteTop() const;  // under the bar's last row

    static constexpr float kBarTop = 958;
    static constexpr float kGap = 4;
    static constexpr float kTileGap = 3.5f;
    static Layout For(bool largeText);
  };

  // Bar buttons, left to right.
  enum class Action { Play, Undo, Redo, Delete, Grid, Save, Share, Props, Exit };

  // Builds the interface under `root` (a kept object with a canvas) and the world marks.
  void Build(Engine& engine, SceneObject& root, const std::function<void(Action)>& pressed);

  // The palette tile under a screen point, when the palette is shown.
  std::optional<PropKind> TileAt(Vector2 screen) const;
  // Whether a screen point is on the bar or the shown palette.
  bool OnInterface(Vector2 screen) const;
  // Whether a screen point is on the solver's line while it shows.
  bool OnSolverLine(Vector2 screen) const;
  void ShowPalette(bool shown);
  bool PaletteShown() const { return _paletteShown; }
  void ShowGrid(bool shown);
  // Editing shows everything; test play shows only the EDIT button.
  void SetPlaying(bool playing);

  void SetSolverLine(const std::string& text);
  void SetMessage(const std::string& text);
  const std::string& SolverLine() const { return _solverText; }
  const std::string& Message() const { return _messageText; }

  // The selected prop's box and which handles it has; none hides them.
  struct Handles {
    bool turn = false, size = false, length = false;
  };
  void ShowSelection(const std::optional<PropBox>& box, Handles handles);

  Button* ButtonOf(Action action) const;
  Button* EditButton() const { return _edit.Get(); }
  // The world marks' own root (the grid, the selection), kept across loads like the bar.
  SceneObject* Marks() const { return _marks.Get(); }

 private:
  void BuildBar(Engine& engine, SceneObject& root, const std::function<void(Action)>& pressed);
  void BuildPalette(Engine& engine, SceneObject& root);
  void BuildMarks(Engine& engine, SceneObject& root);
  Vector2 TileCentre(size_t index) const;
  size_t PaletteRows() const;

  std::vector<Ref<Button>> _buttons;
  Ref<Button> _edit;
  Ref<SceneObject> _bar, _palette, _grid, _status, _marks;
  Ref<TextLabel> _solver, _message;
  Ref<SpriteRenderer> _box, _turn, _size, _length;
  std::string _solverText, _messageText;
  bool _paletteShown = true;
  bool _playing = false;
  Layout _layout = Layout::For(false);
};

}  // namespace rf
