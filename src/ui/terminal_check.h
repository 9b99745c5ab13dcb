// Whether the full-screen program can draw on the terminal TERM names. It
// moves the cursor to every cell it draws: a terminal whose description
// lacks cursor addressing (TERM=dumb, a printing terminal, an editor's
// shell buffer) would get a stream of escape sequences instead of a
// screen. A TERM without a description (or none at all) is left to the
// toolkit, which then drives the terminal as an ANSI one.
#pragma once

namespace brenmarrow {

// True when the terminal can be driven; else why is the language text that
// says what is missing.
bool terminalCanBeDriven(int& why);

}  // namespace brenmarrow
