// The file slot table and the opening of files into slots.
#include "ui/file_windows.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/support/out_str.h"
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
  }
}

HexFile* FileWindowTable::fileOf(int slot) const {
  TFileWindow* win = window(slot);
  return win ? win->fileOf() : nullptr;
}

TFileWindow* FileWindowTable::window(int slot) const {
  if (slot < firstSlot || slot > lastSlot) return nullptr;
  return wins[slot];
}

void FileWindowTable::redrawSlot(int slot) {
  TFileWindow* win = window(slot);
  if (!win) return;
  win->fileOf()->chunkStart = -1;  // the cache does not follow writes
  win->view()->redraw();
}

bool FileWindowTable::select(int slot) {
  TFileWindow* win = window(slot);
  if (!win) return false;
  win->activate();
  return true;
}

void FileWindowTable::openFile(const XStr& requestedName, int slot) {
  if (slot < 0 || slot >= slotTableSize) {
    frontend.log(XStr::format("There is no file slot %d; give 1 to 9, or 0 for the next free one.", slot));
    return;
  }
  XStr name = requestedName;
  if (name.empty()) {
    name = askFileName();
    if (name.empty()) return;
  }
  const int dx = randomBelow(shiftRight);
  const int dy = randomBelow(shiftDown);
  bool occupied[slotTableSize] = {};
  for (int i = 0; i < slotTableSize; ++i) occupied[i] = wins[i] != nullptr;
  const int number = chooseSlot(slot, occupied, frontend);

  auto* win = new TFileWindow{name, number, desktop};  // owned by the desktop
  placeWindow(*win, Rect{dx, dy, windowWidth, windowHeight}, desktopWidthOf(desktop), desktopHeightOf(desktop));
  adopt(win);
  win->activate();
  currentWin = number;
  reportOpenedFile(*win->fileOf(), frontend);
  if (windowOpened) windowOpened(win);
}

XStr FileWindowTable::askFileName() {
  TFileOpenDialog dialog{"*.*", lngStr(13), lngStr(14), openHistory(), desktop};
  if (execDialog)
    execDialog(dialog);
  else
    dialog.exec();
  return dialog.chosenFile();
}

void FileWindowTable::adopt(TFileWindow* win) {
  open.push_back(win);
  if (win->number() != 0) wins[win->number()] = win;
  win->focused = [this](TFileWindow& w) { currentWin = w.number(); };
  win->gone = [this](TFileWindow& w) { forget(w); };
}

void FileWindowTable::forget(TFileWindow& win) {
  open.erase(std::remove(open.begin(), open.end(), &win), open.end());
  for (int i = 0; i < slotTableSize; ++i)
    if (wins[i] == &win) wins[i] = nullptr;
  if (currentWin == win.number()) currentWin = 0;
  win.focused = nullptr;
  if (windowGone) windowGone(&win);
}

}  // namespace brenmarrow
