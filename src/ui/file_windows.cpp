// The file slot table and the opening of files into slots.
#include "ui/file_windows.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/file_open_dialog.h"
#include "ui/file_window.h"
#include "ui/random_number.h"
#include "ui/window.h"
#include "ui/window_list.h"

namespace brenmarrow {

namespace {

// A new window's rectangle before its random shift, in desktop cells.
constexpr int windowWidth = 45;
constexpr int windowHeight = 13;
constexpr int shiftRight = 34;
constexpr int shiftDown = 11;

// One history list for the name line of the file-open dialog, kept for the run.
std::vector<finalcut::FString>& openHistory() {
  static std::vector<finalcut::FString> history;
  return history;
}

}  // namespace

FileWindowTable::FileWindowTable(finalcut::FWidget* desk, Frontend& fe) : desktop(desk), frontend(fe) {}

FileWindowTable::~FileWindowTable() {
  // The windows may outlive the table (the desktop deletes them): they must
  // not call back into it.
  for (TFileWindow* win : open) {
    win->focused = nullptr;
    win->gone = nullptr;
    win->view()->beforeDraw = nullptr;
  }
}

HexFile* FileWindowTable::fileOf(int slot) const { return frontend.slots().file(slot); }

TFileWindow* FileWindowTable::window(int slot) const {
  if (slot < firstSlot || slot > lastSlot) return nullptr;
  return wins[slot];
}

void FileWindowTable::redrawFile(const HexFile& file) {
  for (TFileWindow* win : open)
    if (win->fileOf() == &file) win->view()->redraw();
}

void FileWindowTable::follow(HexFile& file) {
  // The redraw of a changed file draws again: that draw needs no check.
  if (following) return;
  following = true;
  frontend.slots().follow(file);
  following = false;
}

bool FileWindowTable::openFile(const XStr& requestedName, int slot) {
  XStr name = requestedName;
  if (name.empty() && slot >= 0 && slot < slotTableSize) {
    name = askFileName();
    if (name.empty()) return true;  // cancelled
  }
  const int dx = randomBelow(shiftRight);
  const int dy = randomBelow(shiftDown);
  int number = 0;
  std::shared_ptr<HexFile> file = frontend.slots().open(name, slot, number);
  if (!file) return false;

  auto* win = new TFileWindow{name, number, std::move(file), desktop};  // owned by the desktop
  placeWindow(*win, Rect{dx, dy, windowWidth, windowHeight}, desktopWidthOf(desktop), desktopHeightOf(desktop));
  adopt(win);
  win->activate();
  currentWin = number;
  return true;
}

XStr FileWindowTable::askFileName() {
  TFileOpenDialog dialog{"*.*", lngStr(txt::openDialogTitle), lngStr(txt::openDialogName), openHistory(), desktop};
  if (execDialog)
    execDialog(dialog);
  else
    dialog.exec();
  return dialog.chosenFile();
}

void FileWindowTable::adopt(TFileWindow* win) {
  open.push_back(win);
  if (win->number() != 0) wins[win->number()] = win;
  win->focused = [this](TFileWindow& w) {
    currentWin = w.number();
    follow(*w.fileOf());
  };
  win->view()->beforeDraw = [this](HexFile& file) { follow(file); };
  win->gone = [this](TFileWindow& w) { forget(w); };
}

void FileWindowTable::forget(TFileWindow& win) {
  open.erase(std::remove(open.begin(), open.end(), &win), open.end());
  for (int i = 0; i < slotTableSize; ++i) {
    if (wins[i] != &win) continue;
    wins[i] = nullptr;
    frontend.slots().release(i);
  }
  win.view()->beforeDraw = nullptr;
  if (currentWin == win.number()) currentWin = 0;
  win.focused = nullptr;
  if (windowGone) windowGone(&win);
}

}  // namespace brenmarrow
