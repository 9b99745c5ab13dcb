// Giving the terminal back while the program still runs (another program
// runs in it, or the program is about to stop on a fatal error) and taking
// it again. FINAL CUT has no suspend of its own. Nothing here allocates
// memory, so it also serves when memory is exhausted.
#pragma once

namespace brenmarrow {

// Mouse reports off, colours reset, cursor on, keypad off, back to the
// normal screen, and the terminal settings from before start-up.
void leaveFullScreen();

// The alternate screen, keypad and mouse reports again, cursor off, the
// screen cleared; the caller restores the terminal settings it saved and
// redraws everything.
void enterFullScreen();

// Whether a shell with job control can continue the program's job once it
// stopped: the process group is not orphaned.
bool jobCanStop();

// Stops the program's job until the shell continues it, with the terminal
// given back meanwhile (Ctrl-Z); the caller redraws everything afterwards.
// False, with the screen untouched, when no shell could continue the job.
bool suspendToShell();

}  // namespace brenmarrow
