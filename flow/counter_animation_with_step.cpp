/*
 * Steps a whole number toward its end value and writes each value to a label; the caller drives it
 * with UpdateStep until that returns false.
 */
#include "flow/counter_animation_with_step.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/ui/text_label.h"

namespace rf {

CounterAnimationWithStep::CounterAnimationWithStep(int32_t start, int32_t end, int32_t step, TextLabel* text,
                                                   Format format)
    : _start(start), _end(end), _time(step), _text(text), _format(std::move(format)), _current(start) {
  Write();
}

bool CounterAnimationWithStep::UpdateStep() {
  if (Done()) return false;
  // In 64 bits: a step across most of the 32-bit range must not wrap.
  const int64_t size = _time == 0 ? 1 : std::llabs(static_cast<int64_t>(_time));
  // The distance left caps the move: from 95 to 100 with step 10, left is 5 and so is move.
  // Counting down, left is negative and max picks the shorter move.
  const int64_t left = static_cast<int64_t>(_end) - _current;
  const int64_t move = left > 0 ? std::min(size, left) : std::max(-size, left);
  _current = static_cast<int32_t>(_current + move);
  Write();
  return !Done();
}

void CounterAnimationWithStep::Write() {
  _builder.clear();
  _builder += _format ? _format(_current) : std::to_string(_current);
  if (TextLabel* label = _text.Get()) label->SetText(_builder);
}

}  // namespace rf
