// TMainApp: the program's one application object. It owns the screen (the
// desktop with the menu bar, the status line and every window), turns menu
// choices, hot keys and status-line clicks into commands through one
// dispatch (handleCommand), and implements the core's Frontend: the console
// log, message windows, questions, file windows, showing windows, the
// screen mode, quitting and running other programs.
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

#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/support/xstr.h"
#include "ui/commands.h"
#include "ui/message_layout.h"

#include <final/final.h>

namespace brenmarrow {

class FileWindowTable;
class TConsole;
class TDesktop;
class TGameViewer;
class TMenuBar;
class TOffsetViewer;
class TPassProgress;
class TStatusLine;

class TMainApp final : public finalcut::FApplication, public Frontend {
 public:
  // The start-up screen mode: colour, 80 columns, the many-lines bit set.
  static constexpr uint16_t startMode = 0x0003 | smFont8x8;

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

  // The one dispatch of menus, hot keys and the status line.
  void handleCommand(CommandId command);
  // Runs a command on the next pass of the event loop.
  void postCommand(CommandId command) { pending.push_back(command); }

  // Runs a FINAL CUT dialog modally; true when it was accepted. Dialogs
  // with a data record run through runRecordDialog (ui/record_dialog.h),
  // which takes the focus before the dialog is built.
  bool execDialog(finalcut::FDialog& dialog);

  // message with an alignment of its lines other than centred.
  void alignedMessage(const XStr& text, const XStr& title, int placement, TextAlign align);
  XStr inputRequest(const XStr& title, const XStr& initial);
  void about();
  // Gives the screen to another program until it ends; its exit status.
  // A program that cannot be started or fails is reported in the log.
  int runProgram(const std::vector<XStr>& argv);

  // The search, compare and put dialogs (set by attach); putDialog takes
  // an offset text to show, or the empty text for none.
  std::function<void()> searchDialog;
  std::function<void()> compareDialog;
  std::function<void(const XStr& offsetText)> putDialog;

  // Frontend.
  void log(const XStr& line) override;
  void message(const XStr& text, const XStr& title = "Request", int placement = 0) override;
  bool confirm(const XStr& question) override;
  void openFile(const XStr& name, int slot) override;
  FileSlots& slots() override { return fileSlots; }
  int currentSlot() override;
  void redrawFile(const HexFile& file) override;
  void showWindow(Window window) override;
  uint16_t screenMode() override { return mode; }
  void setScreenMode(uint16_t newMode) override;
  void quit() override;
  void runSystem(const std::vector<XStr>& argv) override;
  // False once the user pressed Esc or the program must end from outside
  // (ui/outside_end.h).
  bool passProgress(const PassProgress& progress) override;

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
  void execute(const char* line);
  // The end of a command line: a pass it ran is over.
  void endPass();

  std::map<finalcut::FKey, CommandId> keys;  // hot keys and key-only status items
  std::deque<CommandId> pending;
  TDesktop* desk = nullptr;
  TMenuBar* menuBar = nullptr;
  TStatusLine* statusLine = nullptr;
  TConsole* console = nullptr;
  FileWindowTable* files = nullptr;
  FileSlots fileSlots{*this};
  TOffsetViewer* offsets = nullptr;
  TGameViewer* games = nullptr;
  std::unique_ptr<TPassProgress> progress;  // once the desktop exists
  uint16_t mode = startMode;
  finalcut::FSize startSize{};
  bool sizeRequested = false;
  bool frozen = false;  // the terminal is too small: the toolkit keeps its last size
};

}  // namespace brenmarrow
