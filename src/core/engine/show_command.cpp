// The "show" command: brings a window to the front, or the credits.
#include "core/engine/commands.h"
#include "core/frontend.h"
#include "core/interpreter.h"
#include "core/program_info.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

// Every target but "creditz" brings a window forward; "creditz" shows a centered message instead,
// and any other word is refused with that word in the text.
void showCommand(Interpreter& in, const CommandArgs& args) {
  const XStr& what = args.a[1];
  Frontend& fe = in.frontend;
  // "con" reads a second word: "in" shows the console input window, and any other word, an empty
  // one included, the output window.
  if (what == "con")
    fe.showWindow(args.a[2] == "in" ? Window::ConsoleInput : Window::ConsoleOutput);
  else if (what == "about")
    fe.showWindow(Window::About);
  else if (what == "ov" || what == "offsetviewer")
    fe.showWindow(Window::OffsetViewer);
  else if (what == "gv")
    fe.showWindow(Window::GameViewer);
  else if (what == "creditz")
    fe.message(creditsText(), "CreditZ", msgCentered);
  else
    in.refusef(lngStr(txt::unknownShowTarget), what);
}

}  // namespace brenmarrow
