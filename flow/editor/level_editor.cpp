/*
 * Turns pointer presses, keys and bar buttons into edits of a level document, and shows the result
 * by loading scenes built from that document in memory. Each frame it first looks for refused
 * loads, then either follows the test play or handles input, reloads the still picture if the
 * layout changed, and polls the solver. A gesture changes the document as it goes; committing it
 * at the end adds one undo step, queues the recovery write and schedules the solver. Undo, redo
 * and a refused layout all rebuild the document from text in the history. The playing flag decides
 * what a finished scene load means, so it is set before the load is asked for.
 */
#include "flow/editor/level_editor.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "base/file_system.h"
#include "base/log.h"
#include "base/write_behind.h"
#include "device/share_sheet.h"
#include "flow/finish_level_handler.h"
#include "flow/hint_ghost.h"
#include "flow/solution_scripts.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "kernel/level_error.h"
#include "kernel/level_link.h"
#include "kernel/level_loader.h"
#include "kernel/text/texts.h"
#include "kernel/ui/canvas.h"
#include "kernel/ui/event_system.h"

namespace rf {
namespace {

constexpr float kPixelsPerUnit = 60;  // the design area is 9 by 16 world units
constexpr int kCanvasOrder = 50;      // over the level's own interface

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// An idle solver gives an empty line. An unavailable one is described by its own note when it has
// one, and by the general text otherwise.
std::string SolverLineOf(const Texts& texts, const SolverAnswer& answer) {
  switch (answer.state) {
    case SolverAnswer::State::Idle: return "";
    case SolverAnswer::State::Working: return texts.Get("editor.solver_working");
    case SolverAnswer::State::Found:
      return texts.Format("editor.solver_found", {std::to_string(answer.strokes), std::to_string(answer.window),
                                                  std::to_string(answer.stars)});
    case SolverAnswer::State::NotFound: return texts.Get("editor.solver_not_found");
    case SolverAnswer::State::Unavailable:
      return answer.note.empty() ? texts.Get("editor.solver_unavailable") : answer.note;
  }
  return "";
}

}  // namespace

RF_DEFINE_CLASS(LevelEditor, "LevelEditor") {}

LevelEditor::LevelEditor() = default;
LevelEditor::~LevelEditor() = default;

// The order matters: opening the level sets a message on the view, so the view is built first, and
// the recovery writer is in place before any edit can be committed.
LevelEditor& LevelEditor::Start(Engine& engine, const std::string& path, std::unique_ptr<LevelSolver> solver) {
  SceneObject* root = engine.CreateObject("Level editor");
  engine.KeepAcrossLoads(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kCanvasOrder);
  root->AddComponent<EventSystem>();
  auto* editor = root->AddComponent<LevelEditor>();
  editor->_solver = std::move(solver);
  editor->_view.Build(engine, *root, [editor](EditorView::Action action) { editor->Do(action); });
  // The engine keeps this callback, which may be called after the editor is gone, so it holds a
  // Ref and does nothing when that comes back null.
  Ref<LevelEditor> self(editor);
  engine.OnSceneLoaded([self](int, const std::string&) {
    if (LevelEditor* e = self.Get()) e->SceneLoaded();
  });
  const std::string dataDir = engine.Options().dataDir;
  // A failed recovery write is only logged; editing goes on without it.
  editor->_recovery = std::make_unique<WriteBehind>([](const FileSystemError& e) {
    Log::Warning(fmt::format("The editor could not keep its unsaved layout: {}", e.what()));
  });
  editor->Open(path);
  return *editor;
}

void LevelEditor::OnCreate() { GetEngine().Reports().Add(_result); }

// The result is a member of this object, so it must leave the engine's reports before it is
// destroyed. The flush covers a recovery write that was queued just before, as Exit does.
void LevelEditor::OnDestroyed() {
  GetEngine().Reports().Remove(_result);
  if (_solver) _solver->Cancel();
  if (_recovery) _recovery->Flush();
}

std::string LevelEditor::Say(std::string_view key, const std::vector<std::string>& values) const {
  return GetEngine().GetTexts().Format(key, values);
}

std::string LevelEditor::ShownName() const {
  return _path.empty() ? Say("editor.unnamed") : std::filesystem::path(_path).filename().string();
}

// Names the scene used when a solution is watched. The scene itself is provided from memory; the
// path matters because the solution script's place is derived from it.
std::string LevelEditor::PlayScenePath() const {
  return (std::filesystem::path(GetEngine().Options().dataDir) / "editor" / "test_play.json").string();
}

// Starts from a new level and replaces it only when the file has both opened and passed the
// loader's checks, so a failure at either step falls through to the new level.
void LevelEditor::Open(const std::string& path) {
  // The path is made absolute and normal because it is compared as text with the one in the
  // recovery file: "a/../b.json" and "b.json" have to match.
  _path = path.empty() ? "" : std::filesystem::absolute(path).lexically_normal().string();
  LevelDocument doc = LevelDocument::NewLevel();
  std::string message;
  if (!_path.empty() && FileSystem::Exists(_path)) {
    try {
      LevelDocument opened = LevelDocument::Open(_path, ShownName());
      // As the editor shows it: refused now, not a frame later.
      CheckPlayable(ShownName(), opened.Text());
      doc = std::move(opened);
      message = Say("editor.opened", {ShownName()});
    } catch (const LevelError& e) {
      // The file stays as it is; this session's saves go to a new file.
      message = Say("editor.cannot_open", {e.what()});
      _path.clear();
    }
  } else if (!_path.empty()) {
    message = Say("editor.new_level", {ShownName()});
  }
  // Taken before the recovery file is looked at, so a restored layout counts as unsaved. With no
  // file the text is empty, which makes a new level count as unsaved from the start.
  _savedText = _path.empty() || !FileSystem::Exists(_path) ? "" : doc.Text();
  _history.Reset(doc.Text());
  // An unsaved layout of the same file from an earlier session comes back, one UNDO
  // away from the file.
  const std::string recovery = (std::filesystem::path(GetEngine().Options().dataDir) / kRecoveryFile).string();
  try {
    if (auto bytes = FileSystem::ReadDataFile(recovery)) {
      auto kept = nlohmann::ordered_json::parse(bytes->begin(), bytes->end());
      // A layout kept without a path matches a session without a path, so an unnamed level comes
      // back too.
      if (kept.value("path", "") == _path && kept.contains("level")) {
        LevelDocument restored = LevelDocument::FromText(kept["level"].dump(1) + "\n", "the unsaved layout");
        // Equal text means the file already holds this layout; committing it would add an undo
        // step that changes nothing.
        if (restored.Text() != doc.Text()) {
          doc = std::move(restored);
          _history.Commit(doc.Text());
          message = Say("editor.restored");
        }
      }
    }
  } catch (const std::exception& e) {
    // The document is replaced only after the kept layout has been read in full, so after an error
    // here the one chosen above still stands.
    Log::Warning(fmt::format("The editor's unsaved layout could not be read: {}", e.what()));
  }
  _view.SetMessage(message);
  SetDocument(std::move(doc));
  // Frame 0 has already been reached, so the solver starts at the next update without the usual
  // pause.
  _solveAt = 0;
}

// The check comes before any member changes, which is what leaves the editor as it was when it
// throws. The path is cleared before the commit because the commit writes it into the recovery
// file.
void LevelEditor::Adopt(LevelDocument doc) {
  CheckPlayable(Say("editor.unnamed"), doc.Text());
  _path.clear();
  _savedText.clear();
  SetDocument(std::move(doc));
  Commit();
  _view.SetMessage("");
}

void LevelEditor::CheckPlayable(const std::string& path, const std::string& text) {
  LevelLoader(GetEngine()).Check(path, LevelLoader::ParseText(text, path));
}

// The selection is an index into the object list and could name another object in the new
// document, so it is dropped. The history is left alone: callers commit, reset or step it
// themselves.
void LevelEditor::SetDocument(LevelDocument doc) {
  _doc = std::move(doc);
  _selected.reset();
  _changed = true;
}

void LevelEditor::ShowEditView() {
  // Counted before the load is requested, so a higher count seen later in OnFrame means that a
  // load since then was refused.
  _failuresSeen = GetEngine().LoadFailures().size();
  Show(ShownName(), _doc.EditScene());
  _changed = false;
}

void LevelEditor::Show(const std::string& name, nlohmann::json scene) {
  // The layout is held in memory under the name its messages show; it is loaded from
  // there at the end of the frame, never from the file.
  GetEngine().ProvideScene(name, std::move(scene));
  GetEngine().LoadScenePath(name);
}

void LevelEditor::SceneLoaded() {
  Engine& engine = GetEngine();
  if (!_playing) {
    // The still picture: nothing moves until the player tests the level.
    engine.HoldSimulation(true);
    return;
  }
  // Test play reports its outcome here instead of going on to the next level, so the
  // player's progress, money and stars are never touched.
  for (FinishLevelHandler* handler : engine.FindActive<FinishLevelHandler>()) engine.Destroy(handler);
}

// Does nothing when the text equals the current history entry, so callers may call it after any
// gesture, even a tap that only selected something.
void LevelEditor::Commit() {
  const std::string text = _doc.Text();
  if (text == _history.Current()) return;
  _history.Commit(text);
  nlohmann::ordered_json kept{{"path", _path}, {"level", nlohmann::ordered_json::parse(text)}};
  const std::string recovery = (std::filesystem::path(GetEngine().Options().dataDir) / kRecoveryFile).string();
  if (_recovery) _recovery->Write(recovery, Bytes(kept.dump(1) + "\n"));
  // Each commit moves the start back: one at frame 100 sets it to 130, and another at 120 sets it
  // to 150. The search under way is cancelled at once because its layout is out of date.
  _solveAt = _frame + kSolverPauseFrames;
  if (_solver) _solver->Cancel();
}

// Refused loads are dealt with before input, so no new edit is built on a layout that is about to
// be taken back. During test play the keys and the pointer are not read here, so P starts a test
// but does not end one.
void LevelEditor::OnFrame() {
  ++_frame;
  ReportShare();
  Engine& engine = GetEngine();
  // A layout the loader refused (a limit, a broken reference) is taken back.
  if (engine.LoadFailures().size() > _failuresSeen) {
    _failuresSeen = engine.LoadFailures().size();
    TakeBackRefused(engine.LoadFailures().back());
  }
  if (_playing) {
    ShowPlayResult();
    return;
  }
  HandleKeys();
  HandlePointer();
  // All edits of one frame share a single reload.
  if (_changed) ShowEditView();
  ShowSelection();
  UpdateSolver();
}

// Three cases: an uncommitted edit goes back to the current history entry, a committed one goes
// back a step, and with no step left a new level takes over. Each sets a new document, so the
// still picture is loaded again.
void LevelEditor::TakeBackRefused(const std::string& why) {
  if (_playing) {
    _playing = false;
    _view.SetPlaying(false);
  }
  if (_doc.Text() != _history.Current()) {
    // An edit in progress: back to the last finished one, which was shown.
    SetDocument(LevelDocument::FromText(_history.Current(), ShownName()));
  } else if (auto before = _history.Undo()) {
    SetDocument(LevelDocument::FromText(*before, ShownName()));
  } else {
    // The file itself cannot be played: it stays as it is, and this session makes a new
    // level that saves elsewhere.
    _path.clear();
    _savedText.clear();
    SetDocument(LevelDocument::NewLevel());
    _history.Reset(_doc.Text());
    _view.SetMessage(Say("editor.cannot_open", {why}));
    return;
  }
  _view.SetMessage(Say("editor.refused", {why}));
}

void LevelEditor::ShowPlayResult() {
  const std::string outcome = _result.Outcome();
  if (outcome.empty()) return;
  // Remembers the first frame with an outcome so that the end stays in view: an outcome at frame
  // 500 returns to editing at frame 620.
  if (_resultAt < 0) _resultAt = _frame;
  if (_frame - _resultAt < kResultFrames) return;
  // Read before TogglePlay, which starts the load that replaces the played scene.
  const int stars = _result.Stars();
  TogglePlay();
  _view.SetMessage(outcome == "win" ? Say("editor.play_won", {std::to_string(stars)}) : Say("editor.play_lost"));
}

void LevelEditor::UpdateSolver() {
  if (!_solver) {
    _view.SetSolverLine(SolverLineOf(GetEngine().GetTexts(), {SolverAnswer::State::Unavailable}));
    return;
  }
  // A start that falls due during a drag waits until the drag ends, so the solver is not given a
  // half-finished edit. Setting the frame to -1 then makes each request run once.
  if (_solveAt >= 0 && _frame >= _solveAt && _drag == Drag::None) {
    _solveAt = -1;
    _solver->Solve(_doc.Text());
  }
  _answer = _solver->Answer();
  _view.SetSolverLine(SolverLineOf(GetEngine().GetTexts(), _answer));
}

Vector2 LevelEditor::ToWorld(Vector2 screen) const {
  if (Camera* camera = GetEngine().MainCamera()) {
    const Vector3 w = camera->ScreenToWorld({screen.x, screen.y, 0});
    return {w.x, w.y};
  }
  // Without a camera the centre of a 540 by 960 screen is taken as the world's origin: the corner
  // (540, 960) becomes (4.5, 8).
  return {(screen.x - 270) / kPixelsPerUnit, (screen.y - 480) / kPixelsPerUnit};
}

// Rounds each axis to the nearest multiple of the step: with 0.25, (1.1, -0.4) becomes (1, -0.5).
Vector2 LevelEditor::Snap(Vector2 world, float step) { return glm::round(world / step) * step; }

void LevelEditor::HandleKeys() {
  const Input& input = GetInput();
  const bool ctrl = input.KeyHeld("left-ctrl") || input.KeyHeld("right-ctrl");
  if (input.KeyPressed("delete") || input.KeyPressed("backspace")) DeleteSelection();
  if (ctrl && input.KeyPressed("z")) Undo();
  if (ctrl && input.KeyPressed("y")) Redo();
  if (ctrl && input.KeyPressed("s")) Save();
  if (input.KeyPressed("p")) TogglePlay();
  if (input.KeyPressed("w")) Watch();
}

void LevelEditor::HandlePointer() {
  const Input& input = GetInput();
  if (input.PointerPressed()) Press(input.PointerPosition());
  if (input.PointerHeld() && _drag != Drag::None) DragTo(input.PointerPosition());
  if (input.PointerReleased() && _drag != Drag::None) {
    // The release position is applied before the commit, so movement in the last frame is part of
    // the recorded edit.
    DragTo(input.PointerPosition());
    Release();
  }
}

// The order of the tests decides what a press means: palette tile, other interface, the selected
// prop's handles, then the props themselves. Handles come before props so that one lying over
// another prop can still be grabbed.
void LevelEditor::Press(Vector2 screen) {
  _drag = Drag::None;
  _pressScreen = screen;
  _dragging = false;
  if (auto kind = _view.TileAt(screen)) {
    _drag = Drag::Place;
    _placing = *kind;
    return;
  }
  if (_view.OnInterface(screen)) return;
  // The line that says a solution was found shows it, as the hint's ghost hand.
  if (_answer.state == SolverAnswer::State::Found && _view.OnSolverLine(screen)) {
    Watch();
    return;
  }
  const Vector2 world = ToWorld(screen);
  _pressWorld = world;
  if (_selected) {
    const size_t i = *_selected;
    // Relies on the selection naming a recognised prop. Picking and adding yield only props, and
    // ShowSelection clears a selection that no longer names one.
    const PropInfo& info = PropPalette::Of(*_doc.KindAt(i));
    const PropBox box = _doc.BoxOf(i);
    _startRotation = _doc.RotationOf(i);
    _startSize = _doc.SizeOf(i);
    _startLinks = _doc.LinksOf(i);
    if (info.turns && glm::length(world - box.TurnHandle()) <= kHandleReach) {
      _drag = Drag::Turn;
      return;
    }
    if (info.sizes && glm::length(world - box.SizeHandle()) <= kHandleReach) {
      _drag = Drag::Size;
      return;
    }
    // The length handle hangs below the box's lower edge. It is computed in the box's own frame,
    // so it turns with the prop.
    const Vector2 lengthHandle = box.ToWorld({0, -box.half.y - PropBox::kTurnHandleGap});
    if (info.lengthens && glm::length(world - lengthHandle) <= kHandleReach) {
      _drag = Drag::Length;
      return;
    }
  }
  // A press on empty space clears the selection and starts no drag.
  _selected = _doc.PickAt(world);
  if (_selected) {
    _drag = Drag::Move;
    // Keeps the prop from jumping to the pointer: a prop at (2, 1) pressed at (2.3, 1.1) stores
    // (-0.3, -0.1), and that is added to each later pointer position.
    _grab = _doc.PositionOf(*_selected) - world;
  }
}

void LevelEditor::DragTo(Vector2 screen) {
  if (_drag == Drag::Place) {
    // The prop appears once the pointer has left the palette.
    if (_view.OnInterface(screen)) return;
    try {
      // The first position is snapped even with the grid hidden. From here the gesture goes on as
      // a move, with the prop held by its position.
      _selected = _doc.Add(_placing, Snap(ToWorld(screen), kSnap));
      _grab = {0, 0};
      _drag = Drag::Move;
      _changed = true;
    } catch (const EditRefused& e) {
      _view.SetMessage(Say("editor.refused", {e.what()}));
      _drag = Drag::None;
    }
    return;
  }
  if (!_selected || _drag == Drag::None) return;
  // Once past the slop the flag stays set until the next press, so a drag may return close to
  // where it began.
  if (glm::length(screen - _pressScreen) > kDragSlop) _dragging = true;
  if (!_dragging) return;
  const size_t i = *_selected;
  const Vector2 world = ToWorld(screen);
  const PropBox box = _doc.BoxOf(i);
  if (_drag == Drag::Move) {
    const Vector2 at = _gridShown ? Snap(world + _grab, kSnap) : world + _grab;
    // With the grid on, most pointer movement stays within one cell; comparing first avoids
    // reloading the scene for it. The other drags compare for the same reason.
    if (at != _doc.PositionOf(i)) {
      _doc.MoveTo(i, at);
      _changed = true;
    }
  } else if (_drag == Drag::Turn) {
    const Vector2 d = world - box.centre;
    // Zero rotation has the handle straight above the centre, where atan2 gives 90 degrees, hence
    // the subtraction. A pointer directly to the right gives -90, and one up and to the left at
    // 135 gives 45.
    float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f;
    if (_gridShown) degrees = std::round(degrees / kTurnSnap) * kTurnSnap;
    if (std::abs(degrees - _doc.RotationOf(i)) > 1e-3f) {
      _doc.SetRotation(i, degrees);
      _changed = true;
    }
  } else if (_drag == Drag::Size) {
    // The corner follows the pointer: the size grows with its distance from the centre.
    const Vector2 local = glm::abs(box.ToLocal(world));
    // Each axis scales by itself, against the box as it is now: with a half size of (0.5, 0.5) and
    // the pointer at (0.75, 0.5), a size of (1, 1) becomes (1.5, 1). The lower bound avoids
    // dividing by zero for a flat box.
    const Vector2 ratio = local / glm::max(box.half, Vector2(1e-3f));
    Vector2 size = _doc.SizeOf(i) * ratio;
    // Rounding could give zero, as 0.04 does, so one step is the smallest snapped size.
    if (_gridShown) size = glm::max(Snap(size, kSizeSnap), Vector2(kSizeSnap));
    if (size != _doc.SizeOf(i)) {
      _doc.SetSize(i, size);
      _changed = true;
    }
  } else if (_drag == Drag::Length) {
    // Counted from the links at the press, so rounding does not add up over frames. Pulling down
    // lengthens: from 10 links, a pull from y 2 to y 0.95 is 1.05 / 0.35 = 3 more, so 13.
    const int links = _startLinks + static_cast<int>(std::round((_pressWorld.y - world.y) / kLinkLength));
    if (links != _doc.LinksOf(i)) {
      _doc.SetLinks(i, links);
      _changed = true;
    }
  }
}

void LevelEditor::Release() {
  if (_drag == Drag::Place && !_selected) {
    _drag = Drag::None;
    return;
  }
  _drag = Drag::None;
  Commit();
}

void LevelEditor::ShowSelection() {
  if (!_selected || *_selected >= _doc.Count() || !_doc.KindAt(*_selected)) {
    _selected.reset();
    _view.ShowSelection(std::nullopt, {});
    return;
  }
  const PropInfo& info = PropPalette::Of(*_doc.KindAt(*_selected));
  _view.ShowSelection(_doc.BoxOf(*_selected), {info.turns, info.sizes, info.lengthens});
}

void LevelEditor::Do(EditorView::Action action) {
  switch (action) {
    case EditorView::Action::Play: TogglePlay(); break;
    case EditorView::Action::Undo: Undo(); break;
    case EditorView::Action::Redo: Redo(); break;
    case EditorView::Action::Delete: DeleteSelection(); break;
    case EditorView::Action::Grid:
      // This also switches the snapping of moves, turns and sizes, which test the same flag.
      _gridShown = !_gridShown;
      _view.ShowGrid(_gridShown);
      break;
    case EditorView::Action::Save: Save(); break;
    case EditorView::Action::Share: Share(); break;
    case EditorView::Action::Props: _view.ShowPalette(!_view.PaletteShown()); break;
    case EditorView::Action::Exit: Exit(); break;
  }
}

void LevelEditor::Share() {
  try {
    // Checked as the game that opens it will load it, so no link is handed on that
    // cannot play there.
    const std::string link = EncodeLevelLink(_doc.PlayScene(), GetEngine());
    CheckLevelLink(GetEngine(), link);
    // Stored only after the link has passed its check, so a failed attempt leaves the last good
    // link in place.
    _link = ShareSheet::PageAddress(link);
  } catch (const std::exception& e) {
    _view.SetMessage(Say("editor.no_link", {e.what()}));
    return;
  }
  _view.SetMessage("");
  _handoff.emplace(_link);
  // Polled at once, so an outcome that is already known shows without waiting for the next frame.
  ReportShare();
}

// Runs every frame, test play included, while a handoff is open. Dropping the handoff once it has
// settled keeps the message from being set again and covering later ones.
void LevelEditor::ReportShare() {
  if (!_handoff) return;
  const ShareSheet::Outcome outcome = _handoff->Poll();
  const std::string characters = std::to_string(_link.size());
  switch (outcome.state) {
    case ShareSheet::State::Pending: return;
    case ShareSheet::State::Shared: _view.SetMessage(Say("editor.link_shared", {characters})); break;
    case ShareSheet::State::Copied: _view.SetMessage(Say("editor.link_copied", {characters})); break;
    case ShareSheet::State::Closed:
    case ShareSheet::State::Refused:
      // The link is not lost: the log has it whole.
      Log::Info(fmt::format("The level's link: {}", _link));
      _view.SetMessage(Say("editor.link_not_copied", {outcome.why}));
      break;
  }
  _handoff.reset();
}

void LevelEditor::Exit() {
  // What was not saved stays in the recovery file for the next time.
  Commit();
  Engine& engine = GetEngine();
  if (SceneObject* marks = _view.Marks()) engine.Destroy(marks);
  engine.Destroy(&GetObject());
  if (engine.SceneCount() > 0) engine.LoadScene(0);
}

// Steps through the history without committing, as the text is already an entry there. The solver
// is therefore scheduled here, and at the oldest entry nothing happens.
void LevelEditor::Undo() {
  if (auto text = _history.Undo()) {
    SetDocument(LevelDocument::FromText(*text, ShownName()));
    _solveAt = _frame + kSolverPauseFrames;
  }
}

void LevelEditor::Redo() {
  if (auto text = _history.Redo()) {
    SetDocument(LevelDocument::FromText(*text, ShownName()));
    _solveAt = _frame + kSolverPauseFrames;
  }
}

void LevelEditor::DeleteSelection() {
  if (!_selected) return;
  _doc.Remove(*_selected);
  // Removing objects shifts the indices after them, so the old index must not be used again.
  _selected.reset();
  _changed = true;
  Commit();
}

void LevelEditor::Save() {
  Engine& engine = GetEngine();
  std::string path = _path;
  if (path.empty()) {
    // The first save of a new level: a file of its own in the data folder.
    const std::filesystem::path base = std::filesystem::path(engine.Options().dataDir) / kNewLevelFile;
    path = base.string();
    // Looks for the first free name: my_level.json, then my_level_2.json, my_level_3.json and so
    // on, so an existing level is not overwritten.
    for (int n = 2; FileSystem::Exists(path); ++n)
      path = (base.parent_path() / fmt::format("{}_{}.json", base.stem().string(), n)).string();
  }
  try {
    // Size and playability are checked before the disk is touched, so a refused layout leaves an
    // existing file as it was.
    _doc.CheckSize();
    const std::string text = _doc.Text();
    CheckPlayable(path, text);
    FileSystem::CreateDirectories(std::filesystem::path(path).parent_path().string());
    FileSystem::WriteAtomic(path, Bytes(text));
    // Set only after the write has succeeded; when it fails, the path stays as it was and the
    // layout still counts as unsaved.
    _path = path;
    _savedText = text;
    Commit();
    _view.SetMessage(Say("editor.saved", {path}));
  } catch (const std::exception& e) {
    // The layout stays as it is, unsaved, and in the recovery file.
    _view.SetMessage(Say("editor.not_saved", {e.what()}));
  }
}

// The document is not changed by playing, so stopping simply shows it again. The failure count is
// noted before the play scene loads, so a refusal of that scene is noticed as well.
void LevelEditor::TogglePlay() {
  _drag = Drag::None;
  if (_playing) {
    _playing = false;
    _watching = false;
    _view.SetPlaying(false);
    _view.ShowGrid(_gridShown);
    ShowEditView();
    return;
  }
  _playing = true;
  _resultAt = -1;
  _view.SetPlaying(true);
  _failuresSeen = GetEngine().LoadFailures().size();
  // A watched solution needs the path its script was written for; an ordinary test uses the
  // level's shown name.
  Show(_watching ? PlayScenePath() : ShownName(), _doc.PlayScene());
}

void LevelEditor::Watch() {
  if (_playing || _answer.state != SolverAnswer::State::Found) return;
  // The hint's ghost hand shows the script of the scene it plays beside the scene.
  const std::string scene = PlayScenePath();
  const std::string script = SolutionScripts::PathFor(scene);
  try {
    FileSystem::CreateDirectories(std::filesystem::path(script).parent_path().string());
    // The script is written before the scene is loaded, and if that fails the editor stays in
    // editing.
    FileSystem::WriteAtomic(script, Bytes(_answer.script));
  } catch (const FileSystemError& e) {
    _view.SetMessage(Say("editor.no_solution_shown", {e.what()}));
    return;
  }
  HintGhost::Request(GetEngine());
  // Set before TogglePlay, which reads it to choose the scene's name.
  _watching = true;
  TogglePlay();
}

}  // namespace rf
