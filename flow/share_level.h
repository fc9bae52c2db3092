#pragma once
// The win view's SHARE button: the level just won as a link (its page address), handed
// to the player to send on (ShareSheet: the clipboard natively, the browser's share sheet
// where there is one, else the page's clipboard). The note under the button says what
// became of it once that is known; a link that could not be handed on is written whole
// to the log.
#include <optional>
#include <string>

#include "device/share_sheet.h"
#include "kernel/behaviour.h"

namespace rf {

class TextLabel;

class ShareLevel : public Behaviour {
  RF_CLASS(ShareLevel, Behaviour)

 public:
  void Share();
  // The address last made; empty before the first Share.
  const std::string& Link() const { return _link; }

 protected:
  void OnFrame() override;

 private:
  void Say(const std::string& key);
  // Says what became of the handoff, once that is known.
  void Report();

  Ref<TextLabel> _note;
  std::string _link;
  std::optional<ShareSheet> _handoff;
};

}  // namespace rf
