// TMainApp: the program's one application object. It owns the screen (the
// desktop with the menu bar, the status line and every window), turns keys
// into commands for the dispatch (ui/command_dispatch.h), keeps the screen
// whole through resizes, and owns the core's Frontend on the screen
// (ui/screen_frontend.h).
//
// For the other windows of the program:
//  - windowList() (ui/window_list.h) is the list the window commands use:
//    add(window, number) makes a window reachable by F6/Shift-F6, Alt-F3,
//    F5, Ctrl-F5 and (with number 1..9) Alt-digit; remove(window) before it
//    goes; focusAfterHide(window) after it hid or closed itself.
//  - TMainApp::execDialog runs a modal dialog; CmdDialog (ui/cmd_dialog.h)
//    is the base for dialogs that end with a command.
//  - TWindow (ui/window.h) is the base of windows that hide on close.
//  - desktop() is the parent of every window; placeWindow puts a window at
//    a rectangle of desktop cells, kept on a smaller desktop.
//  - Windows and dialogs that need the application are handed it by whoever
//    creates them; there is no program-wide pointer to it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/support/xstr.h"
#include "ui/command_dispatch.h"
#include "ui/commands.h"
#include "ui/screen_frontend.h"

#include <final/final.h>

namespace brenmarrow {

class FileWindowTable;
class TConsole;
class TDesktop;
class TGameViewer;
class TMenuBar;
class TOffsetViewer;
class TStatusLine;

class TMainApp final : public finalcut::FApplication {
 public:
  // FINAL CUT only ever sees the program name, never the arguments.
  explicit TMainApp(char* programName);
  ~TMainApp() override;

  // After initTerminal(): the look, the extra key sequences, the desktop,
  // the menu bar, the status line and the watch on the mouse.
  void buildScreen();
  // The program's other objects, once they exist.
  void attach(TConsole* console, FileWindowTable* fileWindows, TOffsetViewer* offsetViewer,
              TGameViewer* gameViewer);
  TDesktop* desktop() const { return desk; }
  TScreenFrontend& frontend() { return *screen; }

  // The one dispatch of menus, hot keys and the status line.
  void handleCommand(CommandId command);
  // Runs a command on the next pass of the event loop.
  void postCommand(CommandId command) { pending.push_back(command); }
  // Runs a console line as if typed.
  void execute(const char* line);

  // Runs a FINAL CUT dialog modally; true when it was accepted. Dialogs
  // with a data record run through runRecordDialog (ui/record_dialog.h),
  // which takes the focus before the dialog is built.
  bool execDialog(finalcut::FDialog& dialog);

  // Opens the menu bar as F10 does.
  void openMenuBar();
  // Gives the terminal back to the shell that started the program until it
  // is resumed (Ctrl-Z, as in a pager), then draws the screen anew.
  void suspend();

  // The search, compare and put dialogs (set by attach); putDialog takes
  // an offset text to show, or the empty text for none.
  std::function<void()> searchDialog;
  std::function<void()> compareDialog;
  std::function<void(const XStr& offsetText)> putDialog;

  // Asks the terminal for rows lines (the screen mode); a terminal that
  // honours it resizes and the windows follow (onResize).
  void requestTerminalRows(std::size_t rows);
  // Asks the terminal for its start-up size again if "video" changed it.
  void restoreTerminalSize();

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onResize(finalcut::FResizeEvent* ev) override;
  void processExternalUserEvent() override;

 private:
  void bindKeys();
  // Whether anything is sent to the terminal at its present size.
  bool terminalDrawable() const;
  static bool terminalNowDrawable();
  void closeMenus();

  std::unique_ptr<TScreenFrontend> screen;
  CommandDispatch dispatch{*this};
  std::map<finalcut::FKey, CommandId> keys;  // hot keys and key-only status items
  std::deque<CommandId> pending;
  TDesktop* desk = nullptr;
  TMenuBar* menuBar = nullptr;
  TStatusLine* statusLine = nullptr;
  TConsole* console = nullptr;
  TOffsetViewer* offsets = nullptr;
  FileWindowTable* files = nullptr;
  finalcut::FSize startSize{};
  bool sizeRequested = false;
  bool frozen = false;  // the terminal is too small: the toolkit keeps its last size
};

}  // namespace brenmarrow
