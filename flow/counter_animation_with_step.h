#pragma once
// Counts a label from one whole number to another, one step per UpdateStep call, so a
// reward can roll up instead of appearing at once. The label shows the start value as
// soon as the counter is made, and always ends on exactly the end value.
#include <cstdint>
#include <functional>
#include <string>

#include "base/object.h"

namespace rf {

class TextLabel;

class CounterAnimationWithStep {
 public:
  using Format = std::function<std::string(int32_t)>;

  // step is how far one UpdateStep moves the count; its sign is ignored and 0 counts as 1.
  // format writes a value (plain decimal when absent).
  CounterAnimationWithStep(int32_t start, int32_t end, int32_t step, TextLabel* text, Format format = {});

  // Moves the count one step toward the end and writes it; false once the end is shown.
  bool UpdateStep();
  int32_t Start() const { return _start; }
  int32_t End() const { return _end; }
  int32_t Current() const { return _current; }
  bool Done() const { return _current == _end; }

 private:
  void Write();

  const int32_t _start;
  const int32_t _end;
  const int32_t _time;  // the step
  std::string _builder;
  Ref<TextLabel> _text;
  Format _format;
  int32_t _current;
};

}  // namespace rf
