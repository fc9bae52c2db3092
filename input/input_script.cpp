/*
 * Reads a text script of input events and feeds them to an Input frame by frame. Parse splits each
 * line into words, checks them and stores the event, with an index from frame number to event;
 * Feed looks up one frame in that index. A bad line ends the parse with an error naming the source
 * and line.
 */
#include "input/input_script.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <fmt/format.h>

namespace rf {
namespace {

// About 190 days of frames; larger values would not fit the frame counter's conversions.
constexpr long kMaxFrame = 1'000'000'000;

// Frame 1 starts at time 0, so "0s" is frame 1 and "1.5s" is floor(90) + 1 = 91. `fail` is
// expected to throw, as Parse's does, so the last return is not reached.
long ParseFrame(const std::string& word, const std::function<void(const std::string&)>& fail) {
  try {
    size_t used = 0;
    if (!word.empty() && word.back() == 's') {
      double seconds = std::stod(word.substr(0, word.size() - 1), &used);
      // `used` short of the number's length means stray characters, as in "1.5xs".
      if (used != word.size() - 1 || seconds < 0 || !std::isfinite(seconds))
        fail("a time is a number of seconds such as 1.5s");
      // One less than kMaxFrame, as the result below adds 1.
      const double last = static_cast<double>(kMaxFrame - 1) / 60.0;
      if (seconds > last) fail(fmt::format("a time is at most {:.0f}s", std::floor(last)));
      // The 1e-9 keeps a product rounded to just under a whole number from losing a frame.
      return static_cast<long>(std::floor(seconds * 60.0 + 1e-9)) + 1;
    }
    long frame = std::stol(word, &used);
    if (used != word.size() || frame < 1 || frame > kMaxFrame)
      fail(fmt::format("a frame is a whole number from 1 to {}", kMaxFrame));
    return frame;
  } catch (const std::logic_error&) {
    fail("\"" + word + "\" is not a frame number or a time");
  }
  return 0;
}

// std::stof also reads "inf" and "nan", so the value must be checked as finite; negative numbers
// pass.
float ParseCoordinate(const std::string& word, const std::function<void(const std::string&)>& fail) {
  try {
    size_t used = 0;
    float v = std::stof(word, &used);
    if (used != word.size() || !std::isfinite(v)) fail("\"" + word + "\" is not a number");
    return v;
  } catch (const std::logic_error&) {
    fail("\"" + word + "\" is not a number");
  }
  return 0;
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& source) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    // Throws, so the lines after a check can rely on it, such as w[1] on there being two words.
    auto fail = [&](const std::string& why) {
      throw InputScriptError(fmt::format("{}: line {}: {}", source, number, why));
    };
    InputEvent e;
    e.line = number;
    e.frame = ParseFrame(w[0], fail);
    if (w.size() < 2) fail("expected an event after the frame");
    const std::string& verb = w[1];
    if (verb == "press" || verb == "move" || verb == "release") {
      if (w.size() != 4) fail("expected \"" + verb + " X Y\"");
      e.kind = verb == "press"  ? InputEvent::Kind::Press
               : verb == "move" ? InputEvent::Kind::Move
                                : InputEvent::Kind::Release;
      e.x = ParseCoordinate(w[2], fail);
      e.y = ParseCoordinate(w[3], fail);
    } else if (verb == "key-down" || verb == "key-up") {
      if (w.size() != 3) fail("expected \"" + verb + " KEY\"");
      e.kind = verb == "key-down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      e.key = w[2];
      // Lower case, to match the names the window feeds: "Space" becomes "space".
      for (char& c : e.key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      fail("unknown event \"" + verb + "\" (press, move, release, key-down or key-up)");
    }
    // The size before push_back is the index the event is about to get.
    script._byFrame.emplace(e.frame, script._events.size());
    script._events.push_back(e);
  }
  return script;
}

InputScript InputScript::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw InputScriptError(path + ": cannot open the input script");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return Parse(buffer.str(), path);
}

// A frame without events leaves the input untouched, so a held pointer or key stays held.
void InputScript::Feed(long frame, Input& input) const {
  auto [first, last] = _byFrame.equal_range(frame);
  for (auto it = first; it != last; ++it) {
    const InputEvent& e = _events[it->second];
    switch (e.kind) {
      case InputEvent::Kind::Press: input.Press({e.x, e.y}); break;
      case InputEvent::Kind::Move: input.Move({e.x, e.y}); break;
      case InputEvent::Kind::Release: input.Release({e.x, e.y}); break;
      case InputEvent::Kind::KeyDown: input.KeyDown(e.key); break;
      case InputEvent::Kind::KeyUp: input.KeyUp(e.key); break;
    }
  }
}

// The index is sorted by frame, so its last key is the largest even when the script's lines are
// out of order.
long InputScript::LastFrame() const { return _byFrame.empty() ? 0 : _byFrame.rbegin()->first; }

}  // namespace rf
