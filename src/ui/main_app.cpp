#include "ui/main_app.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/cmd_dialog.h"
#include "ui/compare_dialog.h"
#include "ui/console.h"
#include "ui/desktop.h"
#include "ui/file_window.h"
#include "ui/file_windows.h"
#include "ui/key_bindings.h"
#include "ui/menu_bar.h"
#include "ui/mouse_position.h"
#include "ui/offset_viewer.h"
#include "ui/outside_end.h"
#include "ui/put_dialog.h"
#include "ui/screen_handover.h"
#include "ui/search_dialog.h"
#include "ui/status_line.h"
#include "ui/terminal_keys.h"
#include "ui/tv_theme.h"
#include "ui/window_list.h"

namespace brenmarrow {

namespace {
// FINAL CUT parses its own options from argv (and would take --help), so it
// is only ever given the program name.
int nameOnlyCount = 1;
char* nameOnly[2] = {nullptr, nullptr};
char** programNameOnly(char* programName) {
  nameOnly[0] = programName;
  return nameOnly;
}
}  // namespace

TMainApp::TMainApp(char* programName)
    : FApplication{nameOnlyCount, programNameOnly(programName)}, screen{std::make_unique<TScreenFrontend>(*this)} {}

TMainApp::~TMainApp() = default;

void TMainApp::buildScreen() {
  useTvTheme();
  addMissingKeySequences();
  startSize = finalcut::FSize{getDesktopWidth(), getDesktopHeight()};
  desk = new TDesktop{this};
  menuBar = new TMenuBar{desk, [this](CommandId c) { handleCommand(c); }};
  statusLine = new TStatusLine{desk, statusItems(), [this](CommandId c) { handleCommand(c); }};
  setMainWidget(desk);
  screen->setDesktop(desk);
  bindKeys();
  frozen = !terminalDrawable();
  if (frozen) setTerminalUpdates(TerminalUpdate::Stop);  // until onResize finds it larger
  desk->show();
  watchMouse();
}

// FINAL CUT's terminal output writes outside its copy of the screen when
// the terminal is a single cell (the heap is found corrupted at a later
// resize). Nothing can be shown on a terminal of one row or one column, so
// nothing is sent to it until it is larger again.
bool TMainApp::terminalDrawable() const { return getDesktopWidth() >= 2 && getDesktopHeight() >= 2; }

// FINAL CUT's own copy of the screen is kept at its last drawable size while
// the terminal is smaller: the toolkit's drawing code corrupts the heap when
// that copy is a single cell and a menu or a window is open (found growing
// back from 1x1 with a menu open). Nothing can be shown there anyway.
bool TMainApp::terminalNowDrawable() {
  winsize size{};
  for (const int fd : {STDOUT_FILENO, STDIN_FILENO})
    if (ioctl(fd, TIOCGWINSZ, &size) == 0) return size.ws_col >= 2 && size.ws_row >= 2;
  return true;
}

void TMainApp::bindKeys() { keys = keyMap(); }

void TMainApp::attach(TConsole* theConsole, FileWindowTable* fileWindows, TOffsetViewer* offsetViewer,
                      TGameViewer* gameViewer) {
  console = theConsole;
  files = fileWindows;
  offsets = offsetViewer;
  screen->attach(theConsole, fileWindows, offsetViewer, gameViewer);
  if (files) {
    // A file window joins and leaves the window list itself.
    files->windowGone = [](TFileWindow* w) { windowList().focusAfterHide(w); };
    files->execDialog = [this](finalcut::FDialog& d) { return execDialog(d); };
  }
  if (offsets) {
    windowList().add(offsets);
    offsets->hidden = [](finalcut::FDialog* w) { windowList().focusAfterHide(w); };
  }
  const CommandSink run = [this](const XStr& line) {
    if (console) console->execute(line);
  };
  const auto slot = [this] { return files ? files->currentWin : 0; };
  searchDialog = [this, run, slot] { brenmarrow::searchDialog(*this, slot(), run); };
  compareDialog = [this, run, slot] { brenmarrow::compareDialog(*this, slot(), run); };
  putDialog = [this, run, slot](const XStr& offsetText) { brenmarrow::putDialog(*this, slot(), offsetText, run); };
  // From the list: the data size the list was made with.
  if (offsets)
    offsets->putDialog = [this, run, slot](const XStr& offsetText) {
      brenmarrow::putDialog(*this, slot(), offsetText, run, offsets->recorder().listInfo().width);
    };
}

void TMainApp::execute(const char* line) {
  if (console) console->execute(line);
}

void TMainApp::handleCommand(CommandId command) { dispatch.run(command); }

void TMainApp::openMenuBar() {
  if (menuBar) menuBar->activate();
}

bool TMainApp::execDialog(finalcut::FDialog& dialog) {
  if (isQuit()) return false;
  const ModalScope keepFocus;
  // The loop ends hidden; hide() again would end the enclosing loop too.
  const auto result = dialog.exec();
  return !isQuit() && result == finalcut::FDialog::ResultCode::Accept;
}

void TMainApp::requestTerminalRows(std::size_t rows) {
  if (rows == getDesktopHeight()) return;
  setTerminalSize(finalcut::FSize{getDesktopWidth(), rows});
  sizeRequested = true;
}

void TMainApp::restoreTerminalSize() {
  if (sizeRequested && startSize != finalcut::FSize{getDesktopWidth(), getDesktopHeight()})
    setTerminalSize(startSize);
}

void TMainApp::suspend() {
  if (!suspendToShell()) {
    screen->log(lngStr(txt::cannotSuspend));
    return;
  }
  redraw();
}

// A hot key pressed while a menu is open (or the bar selected by F10) runs
// its command with the menu closed: else the drop-down stays drawn while
// the keyboard goes elsewhere.
void TMainApp::closeMenus() {
  if (getOpenMenu()) finalcut::closeDropDown(desk, finalcut::FPoint{-1, -1});  // as a click outside every menu
  if (menuBar && menuBar->hasSelectedItem()) {
    menuBar->unselectItem();
    menuBar->redraw();
  }
}

void TMainApp::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto key = ev->key();
  const auto k = static_cast<unsigned>(key);
  if (k >= static_cast<unsigned>(finalcut::FKey::Meta_1) && k <= static_cast<unsigned>(finalcut::FKey::Meta_9)) {
    // Always taken: FINAL CUT would otherwise pick the n-th dialog it made.
    ev->accept();
    closeMenus();
    windowList().selectNumber(static_cast<int>(k - static_cast<unsigned>(finalcut::FKey::Meta_1)) + 1);
    return;
  }
  const auto it = keys.find(key);
  if (it == keys.end()) return;
  ev->accept();
  closeMenus();
  handleCommand(it->second);
}

void TMainApp::onResize(finalcut::FResizeEvent* ev) {
  if (!terminalNowDrawable()) {
    setTerminalUpdates(TerminalUpdate::Stop);
    frozen = true;
    ev->accept();  // taken: the toolkit stays at its last size until the terminal grows
    return;
  }
  frozen = false;
  windowList().notePlaces();  // before FINAL CUT fits the windows to the new size its own way
  const bool drawable = terminalDrawable();
  if (!drawable) setTerminalUpdates(TerminalUpdate::Stop);
  FApplication::onResize(ev);
  // The desktop widget itself may follow later; the terminal size is new.
  const int rows = static_cast<int>(getDesktopHeight()) - 2;  // less the menu bar and the status line
  windowList().keepOnDesktop(static_cast<int>(getDesktopWidth()), rows > 1 ? rows : 1);
  if (drawable && areTerminalUpdatesPaused()) setTerminalUpdates(TerminalUpdate::Start);
  redraw();
}

void TMainApp::processExternalUserEvent() {
  if (const int status = outsideEndStatus()) {
    FApplication::exit(status);
    return;
  }
  // The toolkit starts the terminal output again after it deleted a closed
  // window, whatever the size.
  if (frozen && !areTerminalUpdatesPaused()) setTerminalUpdates(TerminalUpdate::Stop);
  screen->endPass();  // a pass that ran outside a console line ends with its event
  // Another instance sharing the lists' folder may have finished a pass.
  if (offsets) offsets->recorder().followReplacedList();
  menuFocusFix();
  windowList().noteActive();
  while (!pending.empty()) {
    const CommandId c = pending.front();
    pending.pop_front();
    handleCommand(c);
  }
}

}  // namespace brenmarrow
