/*
 * Checks the table from `extraKeySequences`, which pairs escape sequences the program teaches the
 * terminal with FINAL CUT key codes. It checks that the bound keys' sequences resolve to the
 * expected keys and that no sequence appears twice.
 */
#include "ui/terminal_keys.h"

#include <cstring>

#include <gtest/gtest.h>

#include <final/final.h>

#include "ui/key_bindings.h"

namespace brenmarrow {
namespace {

using finalcut::FKey;

// The key a sequence of the extra table stands for, or 0.
unsigned keyOf(const char* sequence) {
  std::size_t count = 0;
  const KeySequence* table = extraKeySequences(count);
  for (std::size_t i = 0; i < count; ++i)
    if (std::strcmp(table[i].sequence, sequence) == 0) return table[i].key;
  return 0;
}

TEST(TerminalKeys, SequencesOfTheBoundKeys) {
  struct Case {
    const char* sequence;
    FKey key;
  } cases[] = {
      {"\033OP", FKey::F1},            {"\033[1;2P", keys::shiftF1},  {"\033[1;2S", keys::shiftF4},
      {"\033[17;2~", keys::shiftF6},   {"\033[21;2~", keys::shiftF10}, {"\033[15;5~", keys::ctrlF5},
      {"\033[1;3R", keys::altF3},      {"\033[24~", FKey::F12},       {"\033[19~", FKey::F8},
      {"\033[1~", FKey::Home},       {"\033[4~", FKey::End},       {"\033[1;2A", FKey::Shift_up},
      {"\033[1;2D", FKey::Shift_left}, {"\033[24;3~", FKey::F60}, {"\033[5~", FKey::Page_up},
  };
  for (const auto& c : cases) {
    // Skipping the leading ESC byte keeps the trace readable.
    SCOPED_TRACE(c.sequence + 1);
    EXPECT_EQ(keyOf(c.sequence), static_cast<unsigned>(c.key));
  }
}

TEST(TerminalKeys, NoSequenceTwice) {
  std::size_t count = 0;
  const KeySequence* table = extraKeySequences(count);
  // Each pair is compared once; with a repeated sequence, `keyOf` would only ever find the first
  // entry.
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j)
      EXPECT_STRNE(table[i].sequence, table[j].sequence) << "entries " << i << " and " << j;
}

}  // namespace
}  // namespace brenmarrow
