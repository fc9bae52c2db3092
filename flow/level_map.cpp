/*
 * Builds the scrolling map as scene objects on the first Open and afterwards only recolours,
 * relabels and moves them. Build index 0 is not a level, so level i sits in _tiles[i - 1] and
 * chapter c in _headings[c - 1]. Open has to build, refresh, activate and then scroll, because
 * scrolling also decides which rows are active. OnFrame turns pointer movement into scroll and
 * sets the flag by which Choose tells a drag from a tap. Tops are kept as distances below the
 * content's top edge and negated for the rects, whose y grows upward.
 */
#include "flow/level_map.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "flow/chapter_gate.h"
#include "flow/chapters.h"
#include "flow/level_replay.h"
#include "flow/level_stars.h"
#include "flow/scene_progression.h"
#include "flow/star_icons.h"
#include "kernel/class_builder.h"
#include "kernel/preferences.h"
#include "kernel/text/texts.h"
#include "kernel/ui/button.h"
#include "kernel/ui/image.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"

namespace rf {
namespace {

Color Hex(const char* hex) { return Color::FromHex(hex); }

UiRect* AddRect(SceneObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                Vector2 size) {
  auto* rect = object.AddComponent<UiRect>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(position);
  rect->SetSize(size);
  return rect;
}

TextLabel* AddLabel(SceneObject& object, const std::string& text, float size) {
  auto* label = object.AddComponent<TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetRaycastTarget(false);
  return label;
}

Image* AddImage(SceneObject& object, SpriteShape shape, Color color) {
  auto* image = object.AddComponent<Image>();
  image->SetShape(shape);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// A padlock where a locked tile's stars would be: a shackle (a ring, its lower half
// behind the body) over a rounded body.
SceneObject* AddLock(Engine& engine, SceneObject& tile) {
  SceneObject* lock = engine.CreateObject("Lock", &tile);
  AddRect(*lock, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 8}, {26, 32});
  SceneObject* shackle = engine.CreateObject("Shackle", lock);
  AddRect(*shackle, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {18, 22});
  // The fill is fully transparent, so only the outline of width 4 shows and the shape reads as a
  // ring. Radius 9 is half the width of 18, which rounds the ends fully.
  AddImage(*shackle, SpriteShape::RoundedRectangle, Color{0, 0, 0, 0})->SetOutline(Hex("#5A6178"), 4);
  shackle->GetComponent<Image>()->SetCornerRadius(9);
  // Made second to cover the shackle's lower end: the shackle spans 10 to 32 above the lock's
  // bottom, the body 0 to 19.
  SceneObject* body = engine.CreateObject("Body", lock);
  AddRect(*body, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {26, 19});
  AddImage(*body, SpriteShape::RoundedRectangle, Hex("#5A6178"))->SetCornerRadius(4);
  return lock;
}

}  // namespace

RF_DEFINE_CLASS(LevelMap, "LevelMap") {
  d.In("_sceneProgression", &LevelMap::_sceneProgression);
  d.Field("_view", &LevelMap::_view);
  d.Field("_viewport", &LevelMap::_viewport);
  d.Field("_content", &LevelMap::_content);
  d.Field("_totals", &LevelMap::_totals);
  d.Method("Open", &LevelMap::Open);
  d.Method("Close", &LevelMap::Close);
}

void LevelMap::OnSyncStart() {
  if (SceneObject* view = _view.Get()) view->SetActive(false);
  // Sent back to earn stars: the map shows at once which chapter asks for them.
  Preferences& prefs = GetEngine().Prefs();
  if (prefs.HasKey(SceneProgression::kOpenMapKey)) {
    // Deleted before the map opens, so one request opens it once and the next scene start finds
    // the map closed.
    prefs.DeleteKey(SceneProgression::kOpenMapKey);
    Open();
  }
}

bool LevelMap::IsOpen() const {
  SceneObject* view = _view.Get();
  return view && view->ActiveInHierarchy();
}

void LevelMap::Open() {
  SceneObject* view = _view.Get();
  if (!view || !_content || !_viewport) return;
  // Tiles are made once and kept; Refresh brings their look up to date at every opening.
  if (_tiles.empty()) BuildTiles();
  Refresh();
  view->SetActive(true);
  SetScroll(OpeningScroll(LevelReplay(GetEngine()).CurrentLevel()));
}

float LevelMap::OpeningScroll(int current) const {
  // CurrentLevel gives at least 1 even in a build without levels, so the upper bound is what
  // catches an empty map.
  if (current < 1 || current > static_cast<int>(_tiles.size())) return 0;
  const size_t chapter = static_cast<size_t>(Chapters::Of(current) - 1);
  if (chapter >= _headings.size()) return 0;
  // The player's chapter from its heading down, unless that leaves the player's own tile
  // below the view: then as far down as shows the tile whole.
  const float tileBottom = _tiles[static_cast<size_t>(current - 1)].top + kTile;
  // With a view 600 high and the heading at 1000, a tile in the chapter's first row ends at 1164,
  // and 564 loses to 1000. In the sixth row it ends at 1764, so the map opens at 1164. SetScroll
  // clamps the result to the content.
  return std::max(_headings[chapter].top, tileBottom - _viewport->Rect().Height());
}

void LevelMap::Close() {
  if (SceneObject* view = _view.Get()) view->SetActive(false);
  // Ends a drag in progress; otherwise a pointer still held would go on scrolling if the map
  // opened again.
  _pressedInView = false;
}

// Walks down the content with `top` as a running cursor. For a first chapter of 6 levels the
// heading takes 0 to 60, the rows start at 60 and 180, the cursor ends at 284 and the next heading
// starts at 320.
void LevelMap::BuildTiles() {
  const int count = std::max(0, GetEngine().SceneCount() - 1);
  SceneObject& content = _content->GetObject();
  float top = 0;
  for (int chapter = 1; chapter <= Chapters::Count(count); ++chapter) {
    if (chapter > 1) top += kChapterGap;
    BuildHeading(chapter, top);
    top += kHeading;
    const int first = Chapters::FirstLevel(chapter), last = Chapters::LastLevel(chapter, count);
    for (int i = first; i <= last; ++i) {
      // Counted from the chapter's first level, so each chapter starts a fresh row: with first =
      // 7, level 12 gives 5, hence column 1, row 1.
      const int col = (i - first) % kColumns, row = (i - first) / kColumns;
      const float tileTop = top + row * (kTile + kGap);
      SceneObject* object = GetEngine().CreateObject(fmt::format("Tile {}", i), &content);
      AddRect(*object, {0, 1}, {0, 1}, {0, 1}, {col * (kTile + kGap), -tileTop}, {kTile, kTile});
      // Not made with AddImage, which turns raycasts off: this image is the surface on which the
      // button is pressed.
      auto* image = object->AddComponent<Image>();
      image->SetShape(SpriteShape::RoundedRectangle);
      image->SetCornerRadius(20);
      auto* button = object->AddComponent<Button>();
      // The listener holds a bare pointer to the map, so the map must live as long as the button
      // can fire. The index is copied, as `i` changes with the loop.
      button->AddListener([this, i] { Choose(i); });

      Tile tile;
      tile.object = Ref<SceneObject>(object);
      tile.button = Ref<Button>(button);
      tile.top = tileTop;
      SceneObject* number = GetEngine().CreateObject("Number", object);
      // Stretched over the tile but 24 shorter and 12 higher, so the number's box runs from 24
      // above the bottom to the top edge and sits above the stars.
      AddRect(*number, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 12}, {0, -24});
      tile.number = Ref<TextLabel>(AddLabel(*number, std::to_string(i), 42));
      tile.lock = Ref<SceneObject>(AddLock(GetEngine(), *object));
      for (int s = 0; s < LevelStars::kStarsPerLevel; ++s) {
        SceneObject* star = GetEngine().CreateObject(fmt::format("Star {}", s + 1), object);
        // Offsets are -27, 0 and 27; the `s - 1` centres the row only while kStarsPerLevel is 3.
        AddRect(*star, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {(s - 1) * 27.0f, 8}, {28, 28});
        tile.stars.emplace_back(AddLabel(*star, StarIcons::kGlyph, 25));
      }
      // The push order is what ties _tiles[t] to build index t + 1, so levels must be visited in
      // ascending order without gaps.
      _tiles.push_back(std::move(tile));
    }
    // Rounds up: 4 levels give 3 / 4 + 1 = 1 row, 5 give 2. There is one gap fewer than rows.
    const int rows = (last - first) / kColumns + 1;
    top += rows * kTile + (rows - 1) * kGap;
  }
  // MaxScroll measures this height, so it must be set after the last chapter is laid out.
  _content->SetSize({kColumns * kTile + (kColumns - 1) * kGap, top});
}

// Everything hangs under one row object, so ShowTilesInView can switch the whole heading with a
// single call. Colours and the count's text are left to RefreshHeadings.
void LevelMap::BuildHeading(int chapter, float top) {
  const std::string name = fmt::format("Chapter {}", chapter);
  SceneObject* object = GetEngine().CreateObject(name, &_content->GetObject());
  AddRect(*object, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, kHeading});
  ChapterHeading heading;
  heading.object = Ref<SceneObject>(object);
  heading.top = top;

  SceneObject* title = GetEngine().CreateObject(name + " title", object);
  // The box starts 12 from the left and spans 14 to 66 above the row's bottom, clear of the rule
  // at 10 to 13.
  AddRect(*title, {0, 0}, {1, 1}, {0.5f, 0.5f}, {6, 10}, {-12, -8});
  heading.title = Ref<TextLabel>(AddLabel(*title, "", 36));
  heading.title->SetKey("map.chapter", {std::to_string(chapter)});
  heading.title->SetAlignment(TextAlign::Start, TextAlign::Center);
  // The count ends where the star begins, at the row's right edge.
  SceneObject* count = GetEngine().CreateObject(name + " stars", object);
  // Ends 48 short of the right edge, while the star takes the strip from 4 to 40.
  AddRect(*count, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 10}, {-48, -8});
  heading.count = Ref<TextLabel>(AddLabel(*count, "", kCountFontSize));
  heading.count->SetAlignment(TextAlign::End, TextAlign::Center);
  SceneObject* star = GetEngine().CreateObject(name + " star", object);
  AddRect(*star, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-4, 12}, {36, 36});
  heading.star = Ref<TextLabel>(AddLabel(*star, StarIcons::kGlyph, 32));
  SceneObject* rule = GetEngine().CreateObject(name + " rule", object);
  AddRect(*rule, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 3});
  auto* line = rule->AddComponent<Image>();
  line->SetShape(SpriteShape::Rectangle);
  line->SetRaycastTarget(false);
  heading.rule = Ref<Image>(line);
  _headings.push_back(std::move(heading));
}

void LevelMap::Refresh() {
  LevelReplay replay(GetEngine());
  const Preferences& prefs = GetEngine().Prefs();
  const auto& list = GetEngine().BuildList();
  const int current = replay.CurrentLevel();
  for (size_t t = 0; t < _tiles.size(); ++t) {
    const int index = static_cast<int>(t) + 1;
    const bool unlocked = replay.IsUnlocked(index);
    Tile& tile = _tiles[t];
    if (Button* button = tile.button.Get()) {
      button->SetInteractable(unlocked);
      if (auto* image = button->GetObject().GetComponent<Image>()) {
        // The current level keeps its highlight even when its chapter's gate locks it; the
        // outline, number and padlock then show the lock.
        image->SetColor(Hex(index == current ? "#4C6FFF" : unlocked ? "#2E3552" : "#181B2B"));
        image->SetOutline(Hex(unlocked ? "#5A6178" : "#262A3D"), 3);
      }
    }
    if (TextLabel* number = tile.number.Get()) number->SetColor(Hex(unlocked ? "#FFFFFF" : "#4A5068"));
    // The build list is indexed by build index, with the boot scene at 0, so no shift is needed
    // here.
    const int best = LevelStars::Best(prefs, list[static_cast<size_t>(index)]);
    StarIcons::ShowCount(tile.stars, best);
    for (auto& star : tile.stars) {
      // Stars and padlock share the bottom of the tile, so one is shown exactly when the other is
      // hidden.
      if (star) star->GetObject().SetActive(unlocked);
    }
    if (SceneObject* lock = tile.lock.Get()) lock->SetActive(!unlocked);
  }
  RefreshHeadings();
  if (TextLabel* totals = _totals.Get()) totals->SetKey("map.totals", TotalsArgs());
}

void LevelMap::RefreshHeadings() {
  LevelReplay replay(GetEngine());
  const Preferences& prefs = GetEngine().Prefs();
  const auto& list = GetEngine().BuildList();
  const int count = std::max(0, GetEngine().SceneCount() - 1);
  for (size_t c = 0; c < _headings.size(); ++c) {
    ChapterHeading& heading = _headings[c];
    const int chapter = static_cast<int>(c) + 1;
    const int first = Chapters::FirstLevel(chapter), last = Chapters::LastLevel(chapter, count);
    int stars = 0;
    for (int i = first; i <= last; ++i) stars += LevelStars::Best(prefs, list[static_cast<size_t>(i)]);
    heading.unlocked = replay.IsUnlocked(first);
    const bool on = heading.unlocked;
    if (TextLabel* title = heading.title.Get()) title->SetColor(Hex(on ? "#FFFFFF" : "#4A5068"));
    const ChapterGate gate(GetEngine());
    // Asked apart from `unlocked`, which is also false when the chapter is merely not reached yet.
    // Such a chapter with an open gate shows its dim star count instead of the demand.
    const bool wantsStars = !gate.IsOpen(chapter);
    if (TextLabel* label = heading.count.Get()) {
      // A chapter that asks for stars says how many (the heading's star follows), bright
      // enough to read while it is dim.
      if (wantsStars) {
        label->SetKey("map.collect", {std::to_string(ChapterGate::Needed(chapter))});
      } else {
        // For levels 7 to 12 the total is (12 - 7 + 1) * 3 = 18.
        label->SetText(fmt::format("{}/{}", stars, (last - first + 1) * LevelStars::kStarsPerLevel));
      }
      label->SetColor(Hex(wantsStars ? "#8C93AD" : on ? "#B8BED0" : "#3A4160"));
      label->SetFontSize(wantsStars ? kAskFontSize : kCountFontSize);  // clear of the title
    }
    if (TextLabel* star = heading.star.Get()) StarIcons::Show(*star, on);
    if (Image* rule = heading.rule.Get()) rule->SetColor(Hex(on ? "#3A4160" : "#1E2233"));
  }
}

std::string LevelMap::Totals() const { return GetEngine().GetTexts().Format("map.totals", TotalsArgs()); }

// The order is fixed by the text's placeholders: levels finished, levels, stars, possible stars.
// With 53 levels the last is 159. The label and Totals both use it, so they agree.
std::vector<std::string> LevelMap::TotalsArgs() const {
  LevelReplay replay(GetEngine());
  const Preferences& prefs = GetEngine().Prefs();
  const auto& list = GetEngine().BuildList();
  const int count = std::max(0, GetEngine().SceneCount() - 1);
  int finished = 0, stars = 0;
  for (int i = 1; i <= count; ++i) {
    if (replay.IsFinished(i)) ++finished;
    stars += LevelStars::Best(prefs, list[static_cast<size_t>(i)]);
  }
  return {std::to_string(finished), std::to_string(count), std::to_string(stars),
          std::to_string(count * LevelStars::kStarsPerLevel)};
}

float LevelMap::Scroll() const { return _content ? _content->AnchoredPosition().y : 0; }

float LevelMap::MaxScroll() const {
  if (!_content || !_viewport) return 0;
  // Content shorter than the view gives 0, which pins the map in place.
  return std::max(0.0f, _content->Size().y - _viewport->Rect().Height());
}

void LevelMap::SetScroll(float scroll) {
  if (!_content) return;
  _content->SetAnchoredPosition({0, std::clamp(scroll, 0.0f, MaxScroll())});
  // Must follow every move, or rows coming into view would stay switched off.
  ShowTilesInView();
}

void LevelMap::ShowTilesInView() {
  if (!_viewport) return;
  // Rows wholly outside the view are switched off: neither drawn nor pressed.
  const float height = _viewport->Rect().Height();
  const float scroll = Scroll();
  const auto show = [&](const Ref<SceneObject>& ref, float top, float size) {
    // Both tests are strict. At scroll 200 in a view 600 high, a tile with top 96 ends exactly at
    // the upper edge and is off, as is one with top 800 at the lower edge.
    if (SceneObject* object = ref.Get()) object->SetActive(top - scroll < height && top - scroll + size > 0);
  };
  for (const Tile& tile : _tiles) show(tile.object, tile.top, kTile);
  for (const ChapterHeading& heading : _headings) show(heading.object, heading.top, kHeading);
}

void LevelMap::OnFrame() {
  if (!IsOpen() || !_viewport) return;
  const Input& input = GetInput();
  const Vector2 at = input.PointerPosition();
  if (input.PointerPressed()) {
    _pressedInView = _viewport->ScreenBounds().Contains(at);
    // Cleared at the next press and not at release, so a click that arrives as the pointer lifts
    // still finds the flag set and is ignored by Choose.
    _dragged = false;
    _pressY = at.y;
    _scrollAtPress = Scroll();
  }
  if (!_pressedInView || !input.PointerHeld()) return;
  // Once set it stays set for the whole press, even if the pointer returns to where it started.
  if (std::abs(at.y - _pressY) > kDragSlop) _dragged = true;
  // Measured from the press rather than added up per frame: pressed at y 300 with scroll 100, a
  // pointer at 350 gives 150.
  if (_dragged) SetScroll(_scrollAtPress + (at.y - _pressY));
}

void LevelMap::Choose(int buildIndex) {
  // The lock is not tested here; Refresh keeps the buttons of locked tiles from being
  // interactable.
  if (_dragged || !_sceneProgression) return;
  _sceneProgression->PlayLevel(buildIndex);
}

Button* LevelMap::TileButton(int buildIndex) const {
  // Also null before the map is first opened, since no tiles exist until then.
  if (buildIndex < 1 || buildIndex > static_cast<int>(_tiles.size())) return nullptr;
  return _tiles[static_cast<size_t>(buildIndex - 1)].button.Get();
}

SceneObject* LevelMap::Heading(int chapter) const {
  if (chapter < 1 || chapter > static_cast<int>(_headings.size())) return nullptr;
  return _headings[static_cast<size_t>(chapter - 1)].object.Get();
}

bool LevelMap::IsChapterUnlocked(int chapter) const {
  // Answers from the last Refresh, not from the store, and is false for every chapter until the
  // map has been opened.
  return chapter >= 1 && chapter <= static_cast<int>(_headings.size()) &&
         _headings[static_cast<size_t>(chapter - 1)].unlocked;
}

}  // namespace rf
