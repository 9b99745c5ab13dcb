// Key sequences that the terminal description may lack. Inside tmux (and in
// terminals that send xterm-style keys whatever TERM says) shifted and
// controlled function keys, Home/End and Shift-arrows arrive as sequences
// that screen-256color, xterm-256color or linux do not list, and FINAL CUT
// drops an unknown sequence together with the keys that follow it. This
// teaches its key parser the xterm-style sequences of every key the
// program binds.
#pragma once

#include <cstddef>

namespace brenmarrow {

struct KeySequence {
  unsigned key;  // a finalcut::FKey value
  const char* sequence;
};

// The xterm-style sequences of F1..F12 plain, shifted, with Ctrl and with
// Alt, of Home, End, Insert, Delete, PgUp, PgDn and of the plain and
// shifted arrows.
const KeySequence* extraKeySequences(std::size_t& count);

// Adds them to FINAL CUT's key table: a sequence the table already holds is
// given the right key, a missing one takes a free slot. Must run after the
// terminal has been initialised (earlier, terminfo would not be read).
// Returns how many sequences were added or changed.
int addMissingKeySequences();

}  // namespace brenmarrow
