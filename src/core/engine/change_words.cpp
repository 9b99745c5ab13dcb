/*
 * Parses the change words from one table, and evaluates a ChangeTest by reading both sides as
 * unsigned values of width bytes and comparing them.
 */
#include "core/engine/change_words.h"

#include <cstring>

#include "core/data_value.h"

namespace brenmarrow {

namespace {

struct ChangeWord {
  const char* word;
  ChangeTest::Kind kind;
  bool takesAmount;  // the word may be followed by "=N"
};

const ChangeWord changeWords[] = {
    {"changed", ChangeTest::Changed, false},
    {"unchanged", ChangeTest::Unchanged, false},
    {"increased", ChangeTest::Increased, true},
    {"decreased", ChangeTest::Decreased, true},
};

}  // namespace

uint64_t ChangeTest::valueAt(const uint8_t* bytes) const {
  uint64_t value = 0;
  // Byte i supplies bits 8i and up. Bytes 34 12 at width 2 give 0x1234, or 0x3412 with motorola.
  for (int i = 0; i < width; ++i) value |= uint64_t(bytes[motorola ? width - 1 - i : i]) << (8 * i);
  return value;
}

bool ChangeTest::holds(const uint8_t* now, const uint8_t* then) const {
  const uint64_t a = valueAt(now), b = valueAt(then);
  switch (kind) {
    case Changed: return a != b;
    case Unchanged: return a == b;
    // The amount must match exactly: now 10, then 7 holds for increased=3 but not for increased=2.
    // Checking a > b first keeps the unsigned subtraction from wrapping.
    case Increased: return byAmount ? a > b && a - b == amount : a > b;
    case Decreased: return byAmount ? a < b && b - a == amount : a < b;
  }
  return false;
}

bool parseChangeWord(const XStr& word, ChangeTest& test) {
  const char* text = word.c_str();
  for (const ChangeWord& w : changeWords) {
    const size_t length = std::strlen(w.word);
    // A word matches on its prefix, and the rest decides. When nothing follows, it is the plain
    // word. Anything else ends the search with false, so "changed=2" is refused outright.
    if (std::strncmp(text, w.word, length) != 0) continue;
    if (text[length] == '\0') {
      test.kind = w.kind;
      test.byAmount = false;
      return true;
    }
    int64_t amount = 0;
    // Only increased and decreased take "=N", and N must be a whole number of at least 1.
    if (!w.takesAmount || text[length] != '=' || readNumberWord(text + length + 1, amount) != NumberReading::whole || amount < 1) return false;
    test.kind = w.kind;
    test.byAmount = true;
    test.amount = static_cast<uint64_t>(amount);
    return true;
  }
  return false;
}

}  // namespace brenmarrow
