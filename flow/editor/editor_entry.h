#pragma once
// The start menu's way into the level editor: a button's click bound to Open starts the
// editor on a new level (or on the layout left unsaved there last time).
#include "kernel/behaviour.h"

namespace rf {

class EditorEntry : public Behaviour {
  RF_CLASS(EditorEntry, Behaviour)

 public:
  void Open();
};

}  // namespace rf
