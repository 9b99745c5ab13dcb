// The console log: a bounded list of lines, oldest first, chained through
// XStr's link. Appending beyond the maximum drops the oldest line.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

class ConsoleLines {
 public:
  static constexpr int16_t defaultMaximum = 200;

  explicit ConsoleLines(int16_t maximum = defaultMaximum) : maxCount(maximum) {}
  ~ConsoleLines();
  ConsoleLines(const ConsoleLines&) = delete;
  ConsoleLines& operator=(const ConsoleLines&) = delete;

  void append(const XStr& line);
  int16_t count() const { return used; }
  // The line at index (0 = oldest); the empty text beyond the end.
  const XStr& line(int index) const;

 private:
  XStr* head = nullptr;
  XStr* tail = nullptr;
  int16_t maxCount;
  int16_t used = 0;
};

}  // namespace brenmarrow
