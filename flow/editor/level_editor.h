#pragma once
// The level editor: the layout being edited shown as the level's still picture, a
// palette to drag props from, the selected prop's handles (turn, size, rope length),
// a grid that placing and moving snap to, undo and redo, test play and back to the same
// layout, saving in the game's own level format, and a solver that works on the layout
// in the background after each edit and says what it found.
//
// It lives on an object kept across scene loads: the still picture and the test play
// are scenes it loads from the layout, never from the file, so nothing of the layout is
// lost by playing it. Every finished edit is also written to a recovery file in the data
// folder, so a layout left unsaved (a closed window, a crash, a failed save) comes back
// the next time the same file is opened.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/share_sheet.h"
#include "flow/editor/edit_history.h"
#include "flow/editor/editor_view.h"
#include "flow/editor/level_document.h"
#include "flow/editor/level_solver.h"
#include "flow/editor/play_result.h"
#include "kernel/behaviour.h"

namespace rf {

class WriteBehind;

class LevelEditor : public Behaviour {
  RF_CLASS(LevelEditor, Behaviour)

 public:
  static constexpr float kSnap = 0.25f;           // world units of the grid
  static constexpr float kTurnSnap = 15;          // degrees
  static constexpr float kSizeSnap = 0.1f;        // scale or wall units
  static constexpr float kHandleReach = 0.45f;    // world units a press may miss a handle by
  static constexpr float kLinkLength = 0.35f;     // world units a rope grows by one link
  static constexpr float kDragSlop = 8;           // pixels a press moves before it drags (a tap selects only)
  static constexpr long kSolverPauseFrames = 30;  // a pause in editing this long restarts the solver
  static constexpr long kResultFrames = 120;      // test play shows its outcome this long
  static constexpr const char* kRecoveryFile = "editor/unsaved.json";
  static constexpr const char* kNewLevelFile = "levels/my_level.json";

  LevelEditor();
  ~LevelEditor() override;

  // Opens the editor on a level file; a new level when the path is empty or names no
  // file yet. A file that cannot be opened is reported and left untouched, and the
  // editor starts a new level that saves elsewhere.
  static LevelEditor& Start(Engine& engine, const std::string& path, std::unique_ptr<LevelSolver> solver);
  // Takes a layout that has no file (a level link's) as the one being edited: SAVE
  // writes a new file, and the layout shown before stays one UNDO away. Throws
  // LevelError, leaving the editor as it was, for a layout the game would refuse.
  void Adopt(LevelDocument doc);

  const LevelDocument& Document() const { return _doc; }
  std::optional<size_t> Selection() const { return _selected; }
  bool Playing() const { return _playing; }
  bool Dirty() const { return _doc.Text() != _savedText; }
  const std::string& Path() const { return _path; }
  EditorView& View() { return _view; }
  // The solver's answer as shown.
  const SolverAnswer& Answer() const { return _answer; }

  // What the bar's buttons do.
  void Do(EditorView::Action action);
  void Undo();
  void Redo();
  void DeleteSelection();
  void Save();
  // Makes the layout's link and hands it on (the clipboard, a page's share sheet); the
  // message says what became of it once that is known.
  void Share();
  // The last link made.
  const std::string& Link() const { return _link; }
  void TogglePlay();
  // Back to the game: the editor goes and the boot scene loads the player's level.
  void Exit();
  // Test play with the solver's solution shown as the ghost hand (a tap on the solver's
  // line, or W).
  void Watch();

 protected:
  void OnFrame() override;
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  enum class Drag { None, Move, Place, Turn, Size, Length };

  void Open(const std::string& path);
  // Every check the game's loader makes of a level file at path (the name it is shown
  // under, or where it is saved) with this text; throws its LevelError.
  void CheckPlayable(const std::string& path, const std::string& text);
  void SceneLoaded();
  void HandlePointer();
  void HandleKeys();
  void Press(Vector2 screen);
  void DragTo(Vector2 screen);
  void Release();
  // A finished edit: recorded for undo, kept for recovery, the solver restarted later.
  void Commit();
  void SetDocument(LevelDocument doc);
  void ShowEditView();
  void Show(const std::string& name, nlohmann::json scene);
  void ShowSelection();
  void UpdateSolver();
  void ShowPlayResult();
  // Says what became of the link handed on, once that is known.
  void ReportShare();
  // Goes back from a layout the loader refused, saying why.
  void TakeBackRefused(const std::string& why);
  Vector2 ToWorld(Vector2 screen) const;
  static Vector2 Snap(Vector2 world, float step);
  std::string ShownName() const;
  // A message in the player's language.
  std::string Say(std::string_view key, const std::vector<std::string>& values = {}) const;
  std::string PlayScenePath() const;

  LevelDocument _doc;
  EditHistory _history;
  PlayResult _result;  // of the test play under way
  EditorView _view;
  std::unique_ptr<LevelSolver> _solver;
  std::unique_ptr<WriteBehind> _recovery;
  std::string _path;       // where SAVE writes; empty until a first save picks one
  std::string _savedText;  // the file's bytes as last read or written
  std::optional<size_t> _selected;
  std::string _link;
  std::optional<ShareSheet> _handoff;

  Drag _drag = Drag::None;
  PropKind _placing = PropKind::Weight;
  Vector2 _grab{0, 0};  // the press's offset from the prop's position
  Vector2 _pressWorld{0, 0};
  Vector2 _pressScreen{0, 0};
  bool _dragging = false;  // the pointer has moved past the slop since the press
  float _startRotation = 0;
  Vector2 _startSize{1, 1};
  int _startLinks = 0;
  bool _changed = false;  // the layout changed since the view was last built

  bool _playing = false;
  bool _watching = false;
  long _frame = 0;
  long _resultAt = -1;
  long _solveAt = -1;
  size_t _failuresSeen = 0;
  bool _gridShown = true;
  SolverAnswer _answer;
};

}  // namespace rf
