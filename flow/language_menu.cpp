/*
 * Builds the rows once, at creation, and afterwards only recolours them. A tap goes through
 * LanguageChoice, which switches the texts and stores the choice; Refresh then reads the stored
 * choice back to mark its row. The first row's empty code equals what Stored returns when the
 * player follows the device, so it needs no special case.
 */
#include "flow/language_menu.h"

#include "flow/language_choice.h"
#include "kernel/audio/sound_player.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/preferences.h"
#include "kernel/text/language_list.h"
#include "kernel/text/texts.h"
#include "kernel/ui/button.h"
#include "kernel/ui/image.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"

namespace rf {
namespace {

constexpr float kRowHeight = 46;
constexpr float kRowStep = 52;
constexpr float kRowFontSize = 26;
constexpr float kRowCorner = 16;
constexpr const char* kChosenColor = "#4C6FFF";
constexpr const char* kRowColor = "#2E3552";
constexpr const char* kNameKey = "language.name";

}  // namespace

RF_DEFINE_CLASS(LanguageMenu, "LanguageMenu") {
  d.Field("_panel", &LanguageMenu::_panel);
  d.Field("_list", &LanguageMenu::_list);
  d.Field("_caption", &LanguageMenu::_caption);
  d.Field("_tap", &LanguageMenu::_tap);
  d.Method("Open", &LanguageMenu::Open);
  d.Method("Close", &LanguageMenu::Close);
}

void LanguageMenu::OnCreate() {
  int position = 0;
  AddRow("", position++);
  for (const LanguageInfo& info : LanguageList::kAll) AddRow(std::string(info.code), position++);
  Refresh();
}

// Adds nothing when there is no list to hold the row. Otherwise the row is remembered in _rows,
// which is where Refresh finds it.
void LanguageMenu::AddRow(const std::string& code, int position) {
  UiRect* list = _list.Get();
  if (!list) return;
  SceneObject* row =
      GetEngine().CreateObject(code.empty() ? "Device language" : "Language " + code, &list->GetObject());
  auto* rect = row->AddComponent<UiRect>();
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  // Rows run down from the list's top edge: position 2 starts 104 pixels below it, and the step of
  // 52 leaves 6 pixels between rows 46 high.
  rect->SetAnchoredPosition({0, -position * kRowStep});
  rect->SetSize({0, kRowHeight});
  auto* image = row->AddComponent<Image>();
  image->SetShape(SpriteShape::RoundedRectangle);
  image->SetCornerRadius(kRowCorner);
  // The code is captured by value because the tap comes long after this call. `this` is captured
  // as a plain pointer, so the menu must live as long as its rows can be tapped.
  row->AddComponent<Button>()->AddListener([this, code] { Choose(code); });

  SceneObject* caption = GetEngine().CreateObject("Caption", row);
  auto* captionRect = caption->AddComponent<UiRect>();
  captionRect->SetAnchors({0, 0}, {1, 1});
  captionRect->SetSize({0, 0});
  auto* label = caption->AddComponent<TextLabel>();
  label->SetFontSize(kRowFontSize);
  // The caption covers the whole row, so it must leave the taps to the button.
  label->SetRaycastTarget(false);
  // Each language is named in its own words, whatever the language in use.
  if (code.empty()) {
    // Set by key, unlike the fixed names below, because this text belongs to the language in use.
    label->SetKey("settings.device_language");
  } else {
    label->SetText(GetEngine().GetTexts().GetIn(code, kNameKey));
  }
  _rows.push_back({code, Ref<Image>(image)});
}

void LanguageMenu::Refresh() {
  // The marked row is the stored choice, not the language in use; the two can differ when the
  // command line forces a language.
  const std::string chosen = LanguageChoice::Stored(GetEngine().Prefs());
  for (const Row& row : _rows) {
    if (Image* image = row.image.Get()) image->SetColor(Color::FromHex(row.code == chosen ? kChosenColor : kRowColor));
  }
  // The name is looked up now and passed in as an argument, so the caption has to be set again
  // after a switch.
  if (TextLabel* caption = _caption.Get()) caption->SetKey("settings.language", {GetEngine().GetTexts().Get(kNameKey)});
}

void LanguageMenu::Open() {
  Refresh();
  if (SceneObject* panel = _panel.Get()) panel->SetActive(true);
}

void LanguageMenu::Close() {
  if (SceneObject* panel = _panel.Get()) panel->SetActive(false);
}

bool LanguageMenu::IsOpen() const {
  const SceneObject* panel = _panel.Get();
  return panel && panel->ActiveSelf();
}

void LanguageMenu::Choose(const std::string& code) {
  if (SoundPlayer* tap = _tap.Get()) tap->Play();
  // Comes before Refresh, which reads the preference and the texts that this call changes. If the
  // choice is not accepted, the earlier row stays marked.
  LanguageChoice::Choose(GetEngine(), code);
  Refresh();
  Close();
}

}  // namespace rf
