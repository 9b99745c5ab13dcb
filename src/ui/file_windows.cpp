// The file windows of a run, found by the slots of their files, and the
// opening of files into windows.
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
    win->forgetSlots();
  }
}

HexFile* FileWindowTable::fileOf(int slot) const { return frontend.slots().file(slot); }

FileSlots& FileWindowTable::slots() const { return frontend.slots(); }

TFileWindow* FileWindowTable::window(int slot) const {
  const HexFile* file = fileOf(slot);
  if (!file) return nullptr;
  for (TFileWindow* win : open)
    if (win->fileOf() == file) return win;
  return nullptr;
}

int FileWindowTable::currentSlot() const { return focusedLast ? slots().slotOf(focusedLast->fileOf()) : 0; }

void FileWindowTable::renumber() {
  for (TFileWindow* win : open) win->showNumber();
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
  int number = 0;  // the window asks the slots for it
  std::shared_ptr<HexFile> file = frontend.slots().open(name, slot, number);
  if (!file) return false;

  auto* win = new TFileWindow{name, std::move(file), slots(), desktop};  // owned by the desktop
  placeWindow(*win, Rect{dx, dy, windowWidth, windowHeight}, desktopWidthOf(desktop), desktopHeightOf(desktop));
  adopt(win);
  win->activate();
  focusedLast = win;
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
  win->focused = [this](TFileWindow& w) {
    focusedLast = &w;
    follow(*w.fileOf());
  };
  win->view()->beforeDraw = [this](HexFile& file) { follow(file); };
  win->gone = [this](TFileWindow& w) { forget(w); };
}

void FileWindowTable::forget(TFileWindow& win) {
  open.erase(std::remove(open.begin(), open.end(), &win), open.end());
  slots().release(slots().slotOf(win.fileOf()));
  win.view()->beforeDraw = nullptr;
  if (focusedLast == &win) focusedLast = nullptr;
  win.focused = nullptr;
  if (windowGone) windowGone(&win);
}

}  // namespace brenmarrow
