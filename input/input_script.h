#pragma once
// Input scripts for headless runs: one event a line, "FRAME press X Y", "FRAME move X Y",
// "FRAME release X Y", "FRAME key-down KEY", "FRAME key-up KEY"; "#" starts a comment.
// FRAME is the 1-based frame before which the event is fed, or a time such as "1.5s"
// (the frame that starts at that time). X and Y are design-area pixels, origin at the
// bottom left.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/input.h"

namespace rf {

class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct InputEvent {
  enum class Kind { Press, Move, Release, KeyDown, KeyUp };
  long frame = 1;
  Kind kind = Kind::Press;
  float x = 0, y = 0;
  std::string key;
  int line = 0;
};

class InputScript {
 public:
  // Throws InputScriptError naming the source and the line.
  static InputScript Parse(const std::string& text, const std::string& source = "input");
  static InputScript Load(const std::string& path);

  // Feeds every event of that frame to the input, in script order.
  void Feed(long frame, Input& input) const;
  const std::vector<InputEvent>& Events() const { return _events; }
  long LastFrame() const;

 private:
  std::vector<InputEvent> _events;
  std::multimap<long, size_t> _byFrame;
};

}  // namespace rf
