/*
 * While the root is active, the offer is worked out afresh every frame from the ad system and the
 * money, and the button's look follows it. OnPress works it out again instead of relying on what
 * was last drawn, then pays through the ad's callback or through Decrement. Both ways end in
 * Grant, which records the hint and then reloads the scene. Dimming and shaking are computed from
 * the colour and position that OnSyncStart takes from the layout.
 */
#include "flow/hint_button.h"

#include <cmath>

#include "flow/hint_ghost.h"
#include "flow/money_system.h"
#include "flow/scene_progression.h"
#include "kernel/access_settings.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/ui/button.h"
#include "kernel/ui/image.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"
#include "services/ads_system.h"

namespace rf {
namespace {

constexpr float kDim = 0.55f;  // of the button's colour while money is short

}  // namespace

RF_DEFINE_CLASS(HintButton, "HintButton") {
  d.In("_ads", &HintButton::_ads);
  d.In("_money", &HintButton::_money);
  d.In("_sceneProgression", &HintButton::_sceneProgression);
  d.Field("_root", &HintButton::_root);
  d.Field("_button", &HintButton::_button);
  d.Field("_adMark", &HintButton::_adMark);
  d.Field("_priceTag", &HintButton::_priceTag);
  d.Field("_priceText", &HintButton::_priceText);
  d.Field("_shortCue", &HintButton::_shortCue);
  d.Field("_deniedSound", &HintButton::_deniedSound);
  d.Method("OnPress", &HintButton::OnPress);
}

void HintButton::OnSyncStart() {
  SetShown(false);
  if (TextLabel* price = _priceText.Get()) price->SetText(std::to_string(kPrice));
  if (SceneObject* cue = _shortCue.Get()) cue->SetActive(false);
  // Taken before any Refresh has tinted the image; a dimmed colour read here would become the new
  // full brightness.
  if (Button* button = _button.Get()) {
    if (auto* image = button->GetObject().GetComponent<Image>()) _buttonColor = image->GetColor();
  }
  if (SceneObject* root = _root.Get()) {
    if (auto* rect = root->GetComponent<UiRect>()) _rootPosition = rect->AnchoredPosition();
  }
}

void HintButton::OnStart(OnStartLevel /*obj*/) {
  SetShown(true);
  Refresh();
}

void HintButton::OnFinishLevel(FinishSignal /*obj*/) { SetShown(false); }

void HintButton::SetShown(bool shown) {
  if (SceneObject* root = _root.Get()) root->SetActive(shown);
}

void HintButton::OnFrame() {
  SceneObject* root = _root.Get();
  if (!root || !root->ActiveSelf()) return;
  Refresh();
  UpdateCue();
}

// The ad comes first, so a player who could pay is not charged while an ad is available. An unset
// system is passed over, and with neither usable the answer is None.
HintButton::Offer HintButton::CurrentOffer() {
  if (_ads && _ads->IsAvailable()) return Offer::Ad;
  if (_money && _money->IsPurchasable(kPrice)) return Offer::Money;
  return Offer::None;
}

void HintButton::Refresh() {
  const Offer offer = CurrentOffer();
  // Short of money it still takes the press, to say why nothing happens.
  if (Button* button = _button.Get()) {
    // Off only while an ad is pending, so a second press cannot ask for another before the
    // callback clears the flag.
    button->SetInteractable(!_waitingForAd);
    if (auto* image = button->GetObject().GetComponent<Image>()) {
      // Scaled from the stored colour, not the image's current one, so calling this every frame
      // does not darken it further: a channel of 0.8 stays at 0.44 while money is short.
      const float k = offer == Offer::None ? kDim : 1.0f;
      image->SetColor({_buttonColor.r * k, _buttonColor.g * k, _buttonColor.b * k, _buttonColor.a});
    }
  }
  if (SceneObject* mark = _adMark.Get()) mark->SetActive(offer == Offer::Ad);
  if (SceneObject* tag = _priceTag.Get()) tag->SetActive(offer != Offer::Ad);
  if (TextLabel* price = _priceText.Get())
    price->SetColor(Color::FromHex(offer == Offer::None ? "#FF4D5E" : "#FFFFFF"));
}

void HintButton::OnPress() {
  switch (CurrentOffer()) {
    case Offer::Ad: {
      // Set before ShowAds, so a callback that runs at once still leaves it cleared.
      _waitingForAd = true;
      // The button may be gone when the ad ends, so the callback looks it up through a Ref instead
      // of using `this`.
      Ref<HintButton> self(this);
      _ads->ShowAds([self](bool watched) {
        HintButton* button = self.Get();
        if (!button) return;
        button->_waitingForAd = false;
        if (watched) button->Grant();
      });
      break;
    }
    case Offer::Money:
      // The hint depends on Decrement's own result, not on the offer checked above.
      if (_money->Decrement(kPrice)) Grant();
      break;
    case Offer::None: ShowShortCue(); break;
  }
}

void HintButton::Grant() {
  // Must come before the reload: the new scene's HintGhost finds the request in the preferences
  // when it starts.
  HintGhost::Request(GetEngine());
  if (_sceneProgression) _sceneProgression->ReloadScene();
}

bool HintButton::ShowsShortCue() const {
  SceneObject* cue = _shortCue.Get();
  return cue && cue->ActiveInHierarchy();
}

void HintButton::ShowShortCue() {
  // A press while the note shows starts its time, and the shake, over again.
  _cueLeft = kCueSeconds;
  if (SceneObject* cue = _shortCue.Get()) cue->SetActive(true);
  GetEngine().GetAudio().Play(_deniedSound, 1, 1, 0);
}

void HintButton::UpdateCue() {
  if (_cueLeft <= 0) return;
  // Real time: the note is about the button, not the level's pace.
  _cueLeft -= GetTime().UnscaledDelta();
  // Seconds of shake left. With 1.2 s of note and 0.3 s of shake, a _cueLeft of 1.05 gives 0.15,
  // so the swing is at most 3 of the 6 pixels. Once _cueLeft is 0.9 or less, offset stays 0 and
  // the root is set back on _rootPosition.
  const float shaking = _cueLeft - (kCueSeconds - kShakeSeconds);
  float offset = 0;
  if (shaking > 0 && !GetEngine().Access().ReducedMotion())
    offset = kShakePixels * (shaking / kShakeSeconds) * std::sin(shaking * 70.0f);
  if (SceneObject* root = _root.Get()) {
    if (auto* rect = root->GetComponent<UiRect>())
      rect->SetAnchoredPosition({_rootPosition.x + offset, _rootPosition.y});
  }
  if (_cueLeft <= 0) {
    if (SceneObject* cue = _shortCue.Get()) cue->SetActive(false);
  }
}

}  // namespace rf
