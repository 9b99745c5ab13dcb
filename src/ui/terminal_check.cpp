#include "ui/terminal_check.h"

#include <curses.h>
#include <term.h>

#include <unistd.h>

#include <cstdlib>

#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// The terminal's capability, or null when it has none (or it is cancelled).
const char* capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

}  // namespace

bool terminalCanBeDriven(int& why) {
  const char* term = std::getenv("TERM");
  if (!term || !*term) return true;
  int error = 0;
  // Reads the description only: nothing is written to the terminal.
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    // error 1: the description says the terminal is a hard-copy one; 0
    // and -1: no description (or no database) for it.
    if (error == 1) {
      why = txt::terminalIsHardCopy;
      return false;
    }
    return true;  // no description: the toolkit's own ANSI defaults
  }
  const bool addressable = capability("cup") != nullptr;
  del_curterm(cur_term);
  if (!addressable) why = txt::terminalCannotAddress;
  return addressable;
}

}  // namespace brenmarrow
