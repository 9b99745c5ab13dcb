// File names on the command line of "open": a name with blanks or quotes
// is written in double quotes, with \" for a quote and \\ for a backslash.
#pragma once

#include "core/support/xstr.h"

namespace brenmarrow {

// The file name a word of "open" names: a word in double quotes without its
// quotes and escapes, any other word as it is.
XStr unquotedWord(const XStr& word);

// The "open" line that opens exactly the file called name (a program
// argument is one name, never split): the name as it is when it needs no
// quotes, so the logged line reads as typed.
XStr openLineFor(const XStr& name);

}  // namespace brenmarrow
