#pragma once
// Undo and redo for the editor: the layout's text after every finished edit. Whole
// texts rather than inverse operations, because a level is a few kilobytes and a text
// cannot be undone wrongly. The oldest steps go past kSteps.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace rf {

class EditHistory {
 public:
  static constexpr size_t kSteps = 200;

  // Starts over from this layout, with nothing to undo or redo.
  void Reset(std::string text);
  // Records the layout after an edit; a text equal to the current one is no step. Drops
  // what could be redone.
  void Commit(std::string text);
  bool CanUndo() const { return _at > 0; }
  bool CanRedo() const { return _at + 1 < _texts.size(); }
  // The layout to show after stepping back or forward; none when there is no step.
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();
  const std::string& Current() const { return _texts[_at]; }

 private:
  std::deque<std::string> _texts{std::string()};
  size_t _at = 0;
};

}  // namespace rf
