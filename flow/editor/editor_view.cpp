/*
 * Builds the editor's interface and its marks in the world, then answers where a point lies and
 * switches parts on and off. Build picks a Layout first, and both the drawing and the palette's
 * hit tests work from it, so a tile is pressed where it is seen. Bar presses leave through the
 * callback given to Build, while a palette press is found by asking TileAt. The _playing flag
 * overrides what callers ask to show of the palette and the grid. Parts are held as Ref, and the
 * methods that show or hide them skip one that is gone.
 */
#include "flow/editor/editor_view.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "kernel/access_settings.h"
#include "kernel/engine.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/ui/button.h"
#include "kernel/ui/image.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"

namespace rf {
namespace {

constexpr float kScreenWidth = 540;
// The grid covers 9 by 16 world units, the proportions of the 540x960 design area, which makes a
// unit 60 design pixels.
constexpr float kWorldHalfWidth = 4.5f, kWorldHalfHeight = 8.0f;
constexpr int kMarksOrder = 200;  // over every prop
// OneLine counts these in bytes, the three dots included, so a text in letters of several bytes is
// cut after fewer letters.
constexpr size_t kSolverChars = 56, kMessageChars = 60;

constexpr float kBarFontSize = 10;
constexpr float kCaptionFontSize = 10;
constexpr float kPaletteGap = 8;  // between the bar and the palette

struct BarButton {
  EditorView::Action action;
  const char* label;  // names the button's object
  const char* key;
  const char* colour;
};
// BuildBar fills _buttons in this order and ButtonOf uses an index here to read _buttons, so the
// two must stay in step. The normal layout also takes its buttons per row from this length.
constexpr std::array<BarButton, 9> kBar = {{{EditorView::Action::Play, "PLAY", "editor.play", "#4C6FFF"},
                                            {EditorView::Action::Undo, "UNDO", "editor.undo", "#2E3552"},
                                            {EditorView::Action::Redo, "REDO", "editor.redo", "#2E3552"},
                                            {EditorView::Action::Delete, "DEL", "editor.delete", "#2E3552"},
                                            {EditorView::Action::Grid, "GRID", "editor.grid", "#2E3552"},
                                            {EditorView::Action::Save, "SAVE", "editor.save", "#2E3552"},
                                            {EditorView::Action::Share, "SHARE", "editor.share", "#2E3552"},
                                            {EditorView::Action::Props, "PROPS", "editor.props", "#2E3552"},
                                            {EditorView::Action::Exit, "EXIT", "editor.exit", "#2E3552"}}};

// The palette tile's caption.
const char* CaptionKey(PropKind kind) {
  // The switch has no default, so a compiler that checks enum switches can point out a new kind
  // left without a caption.
  switch (kind) {
    case PropKind::Weight: return "editor.prop_weight";
    case PropKind::GreyWeight: return "editor.prop_grey";
    case PropKind::Rope: return "editor.prop_rope";
    case PropKind::WaitingRope: return "editor.prop_waiting";
    case PropKind::MovingAnchor: return "editor.prop_moving";
    case PropKind::Cup: return "editor.prop_cup";
    case PropKind::WrongCup: return "editor.prop_wrong";
    case PropKind::Star: return "editor.prop_star";
    case PropKind::Spikes: return "editor.prop_spikes";
    case PropKind::Hazard: return "editor.prop_hazard";
    case PropKind::Fan: return "editor.prop_fan";
    case PropKind::Platform: return "editor.prop_bounce";
    case PropKind::TurningBar: return "editor.prop_turning";
    case PropKind::Bubble: return "editor.prop_bubble";
    case PropKind::Puffer: return "editor.prop_puffer";
    case PropKind::Portal: return "editor.prop_portal";
    case PropKind::Wall: return "editor.prop_wall";
    case PropKind::ElasticRope: return "editor.prop_elastic";
    case PropKind::GravitySwitch: return "editor.prop_gravity";
    case PropKind::LaserGate: return "editor.prop_laser";
  }
  return "";
}

Color Hex(const char* hex) { return Color::FromHex(hex); }

// Both anchors sit at the parent's bottom left, so `centre` is given in the same pixels that
// Layout and the hit tests use.
UiRect* Place(SceneObject& object, Vector2 centre, Vector2 size) {
  auto* rect = object.AddComponent<UiRect>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition(centre);
  rect->SetSize(size);
  return rect;
}

// The anchors span the whole parent and the size adds nothing to it, so the text takes the
// parent's bounds; OnSolverLine relies on this. Raycasts are off so that a press reaches the
// button behind the caption.
TextLabel* Label(Engine& engine, SceneObject& parent, const std::string& text, float size) {
  SceneObject* object = engine.CreateObject("Label", &parent);
  auto* rect = object->AddComponent<UiRect>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSize({0, 0});
  auto* label = object->AddComponent<TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetRaycastTarget(false);
  return label;
}

Button* MakeButton(Engine& engine, SceneObject& parent, const std::string& name, const std::string& key,
                   const char* colour, Vector2 centre, Vector2 size) {
  SceneObject* object = engine.CreateObject(name, &parent);
  Place(*object, centre, size);
  auto* image = object->AddComponent<Image>();
  image->SetShape(SpriteShape::RoundedRectangle);
  image->SetCornerRadius(10);
  image->SetColor(Hex(colour));
  auto* button = object->AddComponent<Button>();
  Label(engine, *object, "", kBarFontSize)->SetKey(key);
  return button;
}

// Marks start hidden. ShowSelection turns on the selection's marks, while BuildMarks turns on each
// grid line itself and leaves the showing to their parent.
SpriteRenderer* Mark(Engine& engine, SceneObject& parent, const std::string& name, SpriteShape shape, int order) {
  SceneObject* object = engine.CreateObject(name, &parent);
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetShape(shape);
  sprite->SetSortingOrder(order);
  object->SetActive(false);
  return sprite;
}

// Kinds not named here, new ones included, fall to the rounded rectangle, unlike in CaptionKey,
// where each kind has its own case.
SpriteShape IconShape(PropKind kind) {
  switch (kind) {
    case PropKind::Weight:
    case PropKind::GreyWeight:
    case PropKind::Bubble:
    case PropKind::Portal:
    case PropKind::Star:
    case PropKind::Rope:
    case PropKind::WaitingRope:
    case PropKind::MovingAnchor: return SpriteShape::Circle;
    case PropKind::Spikes: return SpriteShape::Triangle;
    default: return SpriteShape::RoundedRectangle;
  }
}

// A status line stays one line over the level: a long message shows its start, cut
// between letters (a UTF-8 letter's continuation bytes are 10xxxxxx), not inside one.
std::string OneLine(const std::string& text, size_t chars) {
  if (text.size() <= chars) return text;
  // Room for the dots: with a limit of 56 the cut starts at byte 53 and only moves back, so the
  // result never passes 56 bytes. The limit must be at least 3, or this unsigned subtraction
  // wraps.
  size_t cut = chars - 3;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

}  // namespace

EditorView::Layout EditorView::Layout::For(bool largeText) {
  // Nine 10-pixel captions across the screen leave no room for a quarter more.
  if (largeText) return {5, 44, 72, 7, 20};
  // One row of nine buttons and tiles of 56 pixels, nine to a row; large text gets five buttons
  // and seven tiles to a row instead.
  return {kBar.size(), 50, 56, 9, 16};
}

float EditorView::Layout::PaletteTop() const {
  // Rounds up, so a part-filled row counts whole: nine buttons at five to a row make two. The
  // palette then starts at 958 - 50 - 8 = 900 with normal text, and at 958 - 88 - 4 - 8 = 858 with
  // large text.
  const size_t rows = (kBar.size() + buttonsPerRow - 1) / buttonsPerRow;
  return kBarTop - static_cast<float>(rows) * barRowHeight - static_cast<float>(rows - 1) * kGap - kPaletteGap;
}

// Rows fill from the left and go downwards. With normal text nine tiles and eight gaps take 532 of
// the 540 pixels, so the margin is 4 and tile 0 is centred at (32, 872). Tile 10 is in row 1,
// column 1, each 59.5 pixels on: (91.5, 812.5). BuildPalette draws at these centres and TileAt
// tests against them, so a change here moves both.
Vector2 EditorView::TileCentre(size_t index) const {
  const float perRow = static_cast<float>(_layout.tilesPerRow), tile = _layout.tile, gap = Layout::kTileGap;
  const float row = static_cast<float>(index / _layout.tilesPerRow),
              col = static_cast<float>(index % _layout.tilesPerRow);
  const float left = 0.5f * (kScreenWidth - perRow * tile - (perRow - 1) * gap);
  return {left + 0.5f * tile + col * (tile + gap), _layout.PaletteTop() - 0.5f * tile - row * (tile + gap)};
}

// Rounded up like the bar's rows: 20 props at nine to a row would take three.
size_t EditorView::PaletteRows() const {
  return (PropPalette::All().size() + _layout.tilesPerRow - 1) / _layout.tilesPerRow;
}

void EditorView::Build(Engine& engine, SceneObject& root, const std::function<void(Action)>& pressed) {
  // Must come first, since the bar, the palette and the status lines are all placed from _layout.
  // The large text setting is read only here, so a later change to it does not move what is
  // already built.
  _layout = Layout::For(engine.Access().LargeText());
  BuildBar(engine, root, pressed);
  BuildPalette(engine, root);
  _status = Ref<SceneObject>(engine.CreateObject("Editor status", &root));
  SceneObject* solver = engine.CreateObject("Solver line", _status.Get());
  // Under the palette's last row.
  const float rows = static_cast<float>(PaletteRows());
  // Follows the palette's real height: three rows of normal tiles put the solver's line at 900 -
  // 178.5 - 14 = 707.5, and the message goes 26 pixels lower. Both hang from _status, so
  // SetPlaying hides them together.
  const float statusY = _layout.PaletteTop() - rows * (_layout.tile + Layout::kTileGap) - 14;
  Place(*solver, {kScreenWidth / 2, statusY}, {kScreenWidth - 20, 26});
  _solver = Ref<TextLabel>(Label(engine, *solver, "", 18));
  SceneObject* message = engine.CreateObject("Editor message", _status.Get());
  Place(*message, {kScreenWidth / 2, statusY - 26}, {kScreenWidth - 20, 24});
  _message = Ref<TextLabel>(Label(engine, *message, "", 16));
  BuildMarks(engine, root);
}

void EditorView::BuildBar(Engine& engine, SceneObject& root, const std::function<void(Action)>& pressed) {
  _bar = Ref<SceneObject>(engine.CreateObject("Editor bar", &root));
  const float perRow = static_cast<float>(_layout.buttonsPerRow), gap = Layout::kGap, high = _layout.barRowHeight;
  // Takes off a gap at each screen edge and one between neighbours, then shares out the rest: (540
  // - 8 - 32) / 9 is about 55.6 pixels, or 103.2 with five to a row.
  const float width = (kScreenWidth - 2 * gap - (perRow - 1) * gap) / perRow;
  for (size_t i = 0; i < kBar.size(); ++i) {
    const float row = static_cast<float>(i / _layout.buttonsPerRow),
                col = static_cast<float>(i % _layout.buttonsPerRow);
    const Vector2 centre = {gap + width / 2 + col * (width + gap), Layout::kBarTop - high / 2 - row * (high + gap)};
    Button* button = MakeButton(engine, *_bar, fmt::format("Editor {} button", kBar[i].label), kBar[i].key,
                                kBar[i].colour, centre, {width, high});
    const Action action = kBar[i].action;
    // Captures copies, because `pressed` is a reference that may end with Build while the button
    // lives on.
    button->AddListener([pressed, action] { pressed(action); });
    _buttons.emplace_back(button);
  }
  // Sends the same action as PLAY, so the receiver has to tell starting from stopping by its own
  // state. It hangs from the root and not from the bar, which is hidden during play just when this
  // button is needed.
  Button* edit =
      MakeButton(engine, root, "Editor EDIT button", "editor.edit", "#4C6FFF", {50, Layout::kBarTop - 90}, {84, high});
  edit->AddListener([pressed] { pressed(Action::Play); });
  _edit = Ref<Button>(edit);
  edit->GetObject().SetActive(false);
}

void EditorView::BuildPalette(Engine& engine, SceneObject& root) {
  _palette = Ref<SceneObject>(engine.CreateObject("Editor palette", &root));
  const auto& props = PropPalette::All();
  for (size_t i = 0; i < props.size(); ++i) {
    // A tile has no Button and no listener; a press on it is matched to its prop through TileAt.
    SceneObject* tile = engine.CreateObject(fmt::format("Palette {}", props[i].label), _palette.Get());
    Place(*tile, TileCentre(i), {_layout.tile, _layout.tile});
    auto* back = tile->AddComponent<Image>();
    back->SetShape(SpriteShape::RoundedRectangle);
    back->SetCornerRadius(8);
    back->SetColor(Hex("#2E3552E6"));
    SceneObject* icon = engine.CreateObject("Icon", tile);
    auto* iconRect = icon->AddComponent<UiRect>();
    iconRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect->SetAnchoredPosition({0, 8});
    iconRect->SetSize({24, 24});
    auto* image = icon->AddComponent<Image>();
    image->SetShape(IconShape(props[i].kind));
    image->SetCornerRadius(4);
    image->SetColor(Hex(props[i].colour));
    image->SetRaycastTarget(false);
    SceneObject* caption = engine.CreateObject("Caption", tile);
    auto* captionRect = caption->AddComponent<UiRect>();
    // Spans the tile's width along its bottom edge, with the icon raised 8 pixels above the middle
    // to leave it room.
    captionRect->SetAnchors({0, 0}, {1, 0});
    captionRect->SetAnchoredPosition({0, 10});
    captionRect->SetSize({0, _layout.captionHeight});
    auto* label = caption->AddComponent<TextLabel>();
    label->SetKey(CaptionKey(props[i].kind));
    label->SetFontSize(kCaptionFontSize);
    label->SetRaycastTarget(false);
  }
}

void EditorView::BuildMarks(Engine& engine, SceneObject& root) {
  (void)root;
  // Made without a parent because the marks live in the world and not on the canvas. Being a root
  // of its own, it has to be kept across loads separately, or loading a scene would take the grid
  // and the handles away.
  SceneObject* marks = engine.CreateObject("Editor marks");
  engine.KeepAcrossLoads(marks);
  _marks = Ref<SceneObject>(marks);
  _grid = Ref<SceneObject>(engine.CreateObject("Grid", marks));
  const Color line{1, 1, 1, 0.07f};
  // The small tolerance keeps the last line if adding up the step drifts past the edge. From -4.5
  // to 4.5 by 0.5 gives 19 columns, and the loop below gives 33 rows.
  for (float x = -kWorldHalfWidth; x <= kWorldHalfWidth + 1e-3f; x += kGridStep) {
    SpriteRenderer* s = Mark(engine, *_grid, "Grid column", SpriteShape::Rectangle, -50);
    s->SetSize({0.015f, 2 * kWorldHalfHeight});
    s->SetColor(line);
    s->GetObject().GetTransform().SetPosition({x, 0, 1});
    // Mark hides what it makes; the line is switched on here so that ShowGrid needs to toggle only
    // the parent.
    s->GetObject().SetActive(true);
  }
  for (float y = -kWorldHalfHeight; y <= kWorldHalfHeight + 1e-3f; y += kGridStep) {
    SpriteRenderer* s = Mark(engine, *_grid, "Grid row", SpriteShape::Rectangle, -50);
    s->SetSize({2 * kWorldHalfWidth, 0.015f});
    s->SetColor(line);
    s->GetObject().GetTransform().SetPosition({0, y, 1});
    s->GetObject().SetActive(true);
  }
  _box = Ref<SpriteRenderer>(Mark(engine, *marks, "Selection", SpriteShape::Rectangle, kMarksOrder));
  _box->SetColor({1, 1, 1, 0.06f});
  _box->SetOutline(Hex("#FFFFFF"), 0.04f);
  // The handles take an order one above the box's, so its outline never covers them.
  _turn = Ref<SpriteRenderer>(Mark(engine, *marks, "Turn handle", SpriteShape::Circle, kMarksOrder + 1));
  _turn->SetSize({0.36f, 0.36f});
  _turn->SetColor(Hex("#4C6FFF"));
  _turn->SetOutline(Hex("#FFFFFF"), 0.05f);
  _size = Ref<SpriteRenderer>(Mark(engine, *marks, "Size handle", SpriteShape::Rectangle, kMarksOrder + 1));
  _size->SetSize({0.3f, 0.3f});
  _size->SetColor(Hex("#FFFFFF"));
  _size->SetOutline(Hex("#4C6FFF"), 0.05f);
  _length = Ref<SpriteRenderer>(Mark(engine, *marks, "Length handle", SpriteShape::Circle, kMarksOrder + 1));
  _length->SetSize({0.34f, 0.34f});
  _length->SetColor(Hex("#C8A26B"));
  _length->SetOutline(Hex("#FFFFFF"), 0.05f);
}

std::optional<PropKind> EditorView::TileAt(Vector2 screen) const {
  if (!_paletteShown || _playing) return std::nullopt;
  const auto& props = PropPalette::All();
  for (size_t i = 0; i < props.size(); ++i) {
    // Distance from the tile's centre on each axis, edges included. A point in the gap between two
    // tiles matches none, although OnInterface still counts it as part of the palette.
    const Vector2 d = glm::abs(screen - TileCentre(i));
    if (d.x <= _layout.tile / 2 && d.y <= _layout.tile / 2) return props[i].kind;
  }
  return std::nullopt;
}

bool EditorView::OnInterface(Vector2 screen) const {
  // Adding the palette's gap back gives the lower edge of the bar's last row, 908 with normal
  // text. This strip counts during test play too.
  if (screen.y >= _layout.PaletteTop() + kPaletteGap) return true;
  if (!_paletteShown || _playing) return false;
  // The whole width counts down to the end of the last row, including the empty places in a row
  // that is not full.
  return screen.y >= _layout.PaletteTop() - static_cast<float>(PaletteRows()) * (_layout.tile + Layout::kTileGap);
}

bool EditorView::OnSolverLine(Vector2 screen) const {
  const TextLabel* label = _solver.Get();
  // The line is hidden with _status during play, but its rectangle would still contain the point.
  if (!label || _playing) return false;
  const UiRect* rect = label->GetObject().GetComponent<UiRect>();
  return rect && rect->ScreenBounds().Contains(screen);
}

// Remembers the wish even when play keeps the palette hidden, so that SetPlaying(false) can bring
// it back as it was.
void EditorView::ShowPalette(bool shown) {
  _paletteShown = shown;
  if (SceneObject* palette = _palette.Get()) palette->SetActive(shown && !_playing);
}

// Unlike the palette's, this wish is not remembered: a call during play has no effect, and after
// play the caller must ask for the grid again.
void EditorView::ShowGrid(bool shown) {
  if (SceneObject* grid = _grid.Get()) grid->SetActive(shown && !_playing);
}

void EditorView::SetPlaying(bool playing) {
  // Set before the calls below, because ShowPalette reads it to decide what is visible.
  _playing = playing;
  if (SceneObject* bar = _bar.Get()) bar->SetActive(!playing);
  if (SceneObject* status = _status.Get()) status->SetActive(!playing);
  if (Button* edit = _edit.Get()) edit->GetObject().SetActive(playing);
  ShowPalette(_paletteShown);
  // Only the way into play clears the grid and the selection. Leaving play restores neither, so
  // the caller has to show them again.
  if (playing) {
    ShowGrid(false);
    ShowSelection(std::nullopt, {});
  }
}

void EditorView::SetSolverLine(const std::string& text) {
  // The whole text is kept for SolverLine; only the label gets the shortened one. SetMessage does
  // the same.
  _solverText = text;
  if (TextLabel* label = _solver.Get()) label->SetText(OneLine(text, kSolverChars));
}

void EditorView::SetMessage(const std::string& text) {
  _messageText = text;
  if (TextLabel* label = _message.Get()) label->SetText(OneLine(text, kMessageChars));
}

void EditorView::ShowSelection(const std::optional<PropBox>& box, Handles handles) {
  auto place = [](const Ref<SpriteRenderer>& mark, bool shown, Vector2 at, float degrees) {
    SpriteRenderer* sprite = mark.Get();
    if (!sprite) return;
    sprite->GetObject().SetActive(shown);
    // A hidden mark keeps its old place, so the default box standing in for no selection never
    // moves anything.
    if (!shown) return;
    sprite->GetObject().GetTransform().SetPosition({at.x, at.y, -2});
    sprite->GetObject().GetTransform().SetAngle(degrees);
  };
  const bool shown = box.has_value();
  const PropBox b = box.value_or(PropBox{});
  // The extra 0.1 leaves 0.05 units around the prop on each side, so the outline does not lie on
  // its edge.
  if (SpriteRenderer* sprite = _box.Get()) sprite->SetSize(2.0f * b.half + Vector2(0.1f, 0.1f));
  place(_box, shown, b.centre, b.degrees);
  place(_turn, shown && handles.turn, b.TurnHandle(), b.degrees);
  place(_size, shown && handles.size, b.SizeHandle(), b.degrees);
  // Given in the box's own axes, below its lower edge, and so it follows the prop's rotation.
  place(_length, shown && handles.length, b.ToWorld({0, -b.half.y - PropBox::kTurnHandleGap}), b.degrees);
}

// Needs Build to have run, since _buttons is empty before it. The EDIT button shares the Play
// action but is not in this list; EditButton returns it.
Button* EditorView::ButtonOf(Action action) const {
  for (size_t i = 0; i < kBar.size(); ++i) {
    if (kBar[i].action == action) return _buttons[i].Get();
  }
  return nullptr;
}

}  // namespace rf
