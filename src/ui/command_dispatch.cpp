/*
 * Runs a command either as a console line or as a screen action. run first asks the action table
 * for the command's action, and when that action carries a line it hands the line to the app's
 * execute. Otherwise it scans screenHandlers for the command. A command found in neither place
 * does nothing here.
 */
#include "ui/command_dispatch.h"

#include "ui/action_table.h"
#include "ui/main_app.h"
#include "ui/window_list.h"

namespace brenmarrow {

namespace {

using Handler = void (*)(TMainApp& app);

struct ScreenHandler {
  CommandId command;
  Handler run;
};

// The handlers of the actions that compose no console line.
const ScreenHandler screenHandlers[] = {
    {cmQuit, [](TMainApp&) { finalcut::FApplication::exit(0); }},
    {cmMenu, [](TMainApp& app) { app.openMenuBar(); }},
    {cmSuspend, [](TMainApp& app) { app.suspend(); }},
    {cmClose, [](TMainApp&) { windowList().closeCurrent(); }},
    {cmZoom, [](TMainApp&) { windowList().zoomCurrent(); }},
    {cmResize, [](TMainApp&) { windowList().moveSizeCurrent(); }},
    {cmNext, [](TMainApp&) { windowList().selectNext(); }},
    {cmPrev, [](TMainApp&) { windowList().selectPrevious(); }},
    {cmShowOffsetViewer, [](TMainApp& app) { app.frontend().showWindow(Window::OffsetViewer); }},
    {cmSearchDialog, [](TMainApp& app) { if (app.searchDialog) app.searchDialog(); }},
    {cmCompareDialog, [](TMainApp& app) { if (app.compareDialog) app.compareDialog(); }},
    {cmPutDialog, [](TMainApp& app) { if (app.putDialog) app.putDialog(XStr()); }},
};

}  // namespace

void CommandDispatch::run(CommandId command) {
  // An action that exists but has no line falls through to the handler table, so a command can
  // have an action entry and still be handled on screen.
  if (const Action* action = actionOf(command); action && action->line) {
    app.execute(action->line);
    return;
  }
  // A linear scan of a short table: the first entry with a matching command runs and the scan
  // stops, so a later duplicate entry would never run.
  for (const ScreenHandler& h : screenHandlers)
    if (h.command == command) {
      h.run(app);
      return;
    }
  // cmConsoleEnter and the viewers' commands are theirs.
}

}  // namespace brenmarrow
