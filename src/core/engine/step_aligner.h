// Which positions of an ascending walk lie on the scan's steps, found
// without a division per position.
#pragma once

#include <cstdint>

namespace brenmarrow {

// Positions first, first + step, first + 2 * step, ... of positions that
// come in ascending order. A division is made only when a position lies a
// step or more beyond the last one on a step, so dense walks never divide.
class StepAligner {
 public:
  StepAligner(int64_t first, int32_t stepLength) : aligned(first), step(stepLength) {}

  // True when p (not below any position asked before) lies on a step.
  bool onStep(int64_t p) {
    int64_t gap = p - aligned;
    if (gap < 0) return false;  // between the last position on a step and the next
    if (gap >= step) {
      aligned += gap - gap % step;
      gap = p - aligned;
    }
    if (gap != 0) return false;
    aligned += step;
    return true;
  }

  // The lowest position on a step that is at least p (p not below any
  // position asked before).
  int64_t nextFrom(int64_t p) {
    int64_t gap = p - aligned;
    if (gap <= 0) return aligned;
    if (step == 1)
      aligned = p;
    else if (gap <= step)
      aligned += step;
    else
      aligned += (gap + step - 1) / step * step;
    return aligned;
  }

 private:
  int64_t aligned;  // the lowest position on a step not yet passed
  int64_t step;
};

}  // namespace brenmarrow
