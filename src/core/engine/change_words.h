// The data words of values the player cannot read: changed, unchanged,
// increased, decreased, increased=N and decreased=N. Each compares the value
// at an offset now with the value at the same data in the snapshot.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

struct ChangeTest {
  enum Kind { Changed, Unchanged, Increased, Decreased };
  Kind kind = Changed;
  bool byAmount = false;  // increased=N / decreased=N: by exactly amount
  uint64_t amount = 0;
  int width = 1;
  bool motorola = false;

  // The value of width bytes at bytes, in the test's byte order, unsigned.
  uint64_t valueAt(const uint8_t* bytes) const;
  // Whether the value now stands in the test's relation to the value then.
  bool holds(const uint8_t* now, const uint8_t* then) const;
};

// Reads a lower-case data word; false when it is none of the change words
// (or its amount is not a number of at least 1).
bool parseChangeWord(const XStr& word, ChangeTest& test);

}  // namespace brenmarrow
