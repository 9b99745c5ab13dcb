// The commands about the program itself: about, credits, its web page and
// mail address, and quitting.
#include <vector>

#include "core/engine/commands.h"
#include "core/frontend.h"
#include "core/interpreter.h"
#include "core/program_info.h"

namespace brenmarrow {

void aboutCommand(Interpreter& in, const CommandArgs&) { in.execute("show about"); }

void creditsCommand(Interpreter& in, const CommandArgs&) { in.execute("show creditz"); }

void exitCommand(Interpreter& in, const CommandArgs&) { in.frontend.quit(); }

// The desktop's opener stands in for the system's start command; the
// address goes as one argument, never through a shell.
void webCommand(Interpreter& in, const CommandArgs&) {
  in.frontend.runSystem(std::vector<XStr>{"xdg-open", programWebPage});
}

void mailCommand(Interpreter& in, const CommandArgs&) {
  in.frontend.runSystem(std::vector<XStr>{"xdg-open", XStr("mailto:") + programMailAddress});
}

}  // namespace brenmarrow
