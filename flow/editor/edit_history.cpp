/*
 * One list and one index serve both directions: stepping only moves the index, and a commit cuts
 * the texts after it.
 */
#include "flow/editor/edit_history.h"

namespace rf {

void EditHistory::Reset(std::string text) {
  _texts.assign(1, std::move(text));
  _at = 0;
}

void EditHistory::Commit(std::string text) {
  if (text == _texts[_at]) return;
  _texts.erase(_texts.begin() + static_cast<long>(_at) + 1, _texts.end());
  _texts.push_back(std::move(text));
  // The 201st text pushes out the oldest, leaving 199 steps back.
  if (_texts.size() > kSteps) _texts.pop_front();
  _at = _texts.size() - 1;
}

std::optional<std::string> EditHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  return _texts[--_at];
}

std::optional<std::string> EditHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  return _texts[++_at];
}

}  // namespace rf
