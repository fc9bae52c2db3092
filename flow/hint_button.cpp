/*
 * Shows how a hint would be paid now and takes that payment on a press. While the root is active
 * the offer is worked out anew every frame from the ads and money services, and once more at the
 * press itself. Both ways of paying end in Grant, which stores the request before the scene
 * reloads.
 */
#include "flow/hint_button.h"

#include "flow/hint_ghost.h"
#include "flow/money_system.h"
#include "flow/scene_progression.h"
#include "platform/class_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "services/ads_system.h"

namespace rf {

RF_DEFINE_CLASS(HintButton, "HintButton") {
  d.In("_ads", &HintButton::_ads);
  d.In("_money", &HintButton::_money);
  d.In("_sceneProgression", &HintButton::_sceneProgression);
  d.Field("_root", &HintButton::_root);
  d.Field("_button", &HintButton::_button);
  d.Field("_adMark", &HintButton::_adMark);
  d.Field("_priceTag", &HintButton::_priceTag);
  d.Field("_priceText", &HintButton::_priceText);
  d.Method("OnPress", &HintButton::OnPress);
}

void HintButton::OnSyncStart() {
  SetShown(false);
  if (TextLabel* price = _priceText.Get()) price->SetText(std::to_string(kPrice));
}

void HintButton::OnStart(OnStartLevel /*obj*/) {
  SetShown(true);
  Refresh();
}

void HintButton::OnFinishLevel(FinishSignal /*obj*/) { SetShown(false); }

void HintButton::SetShown(bool shown) {
  if (SceneObject* root = _root.Get()) root->SetActive(shown);
}

// Polled, because ads and money can change during play without a call to this class.
void HintButton::OnFrame() {
  SceneObject* root = _root.Get();
  if (root && root->ActiveSelf()) Refresh();
}

HintButton::Offer HintButton::CurrentOffer() {
  // An ad goes first, so a player with 30 money and an ad at hand keeps the money.
  if (_ads && _ads->IsAvailable()) return Offer::Ad;
  if (_money && _money->IsPurchasable(kPrice)) return Offer::Money;
  return Offer::None;
}

void HintButton::Refresh() {
  const Offer offer = CurrentOffer();
  // Dimmed while an ad is pending, so a second press cannot ask for another one.
  if (Button* button = _button.Get()) button->SetInteractable(offer != Offer::None && !_waitingForAd);
  if (SceneObject* mark = _adMark.Get()) mark->SetActive(offer == Offer::Ad);
  if (SceneObject* tag = _priceTag.Get()) tag->SetActive(offer != Offer::Ad);
}

void HintButton::OnPress() {
  switch (CurrentOffer()) {
    case Offer::Ad: {
      _waitingForAd = true;
      // The ad may end after this button is gone, so the callback holds a Ref and checks it.
      Ref<HintButton> self(this);
      _ads->ShowAds([self](bool watched) {
        HintButton* button = self.Get();
        if (!button) return;
        // Cleared for an unwatched ad too, or the button would stay dimmed.
        button->_waitingForAd = false;
        if (watched) button->Grant();
      });
      break;
    }
    case Offer::Money:
      if (_money->Decrement(kPrice)) Grant();
      break;
    case Offer::None:
      break;
  }
}

void HintButton::Grant() {
  // The request must be stored before the reload, since the new scene's ghost looks for it in
  // OnSyncStart.
  HintGhost::Request(GetEngine());
  if (_sceneProgression) _sceneProgression->ReloadScene();
}

}  // namespace rf
