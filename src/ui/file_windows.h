// The file slot table: which file window each slot 1..9 names, the slot of
// the window that last had the focus, and the opening of files into slots.
#pragma once

#include <functional>
#include <vector>

#include "core/file_slots.h"
#include "core/support/xstr.h"

#include <final/final.h>

namespace brenmarrow {

class Frontend;
class HexFile;
class TFileWindow;

class FileWindowTable {
 public:
  FileWindowTable(finalcut::FWidget* desktop, Frontend& frontend);
  ~FileWindowTable();
  FileWindowTable(const FileWindowTable&) = delete;
  FileWindowTable& operator=(const FileWindowTable&) = delete;

  // Slot 0 means the first free slot; an empty name asks for one in the
  // file-open dialog. A slot outside 0..9 is refused with a log line. Every
  // outcome is visible: a window, a log line or a message.
  void openFile(const XStr& name, int slot);
  // The file of slot 1..9, or null for a free slot or a number outside.
  HexFile* fileOf(int slot) const;
  // Shows the slot's bytes anew (after a put); nothing for a free slot.
  void redrawSlot(int slot);
  // The window of slot 1..9, or null.
  TFileWindow* window(int slot) const;
  // The window of currentWin, or null.
  TFileWindow* currentWindow() const { return window(currentWin); }
  // Brings the slot's window to the front and focuses it (Alt-digit);
  // false when the slot is free.
  bool select(int slot);

  // Called with each new file window (numbered or not) once it is shown,
  // and when it is closed or destroyed; the window must not be used after
  // windowGone returns.
  std::function<void(TFileWindow*)> windowOpened;
  std::function<void(TFileWindow*)> windowGone;
  // Runs a modal dialog to its end (the file-open dialog); a plain exec()
  // while it is unset.
  std::function<void(finalcut::FDialog&)> execDialog;

  // Invariant: a non-null entry is a live, not yet closed window; entry 0
  // is never filled.
  TFileWindow* wins[slotTableSize] = {};
  // Slot of the file window that last had the focus; 0 at start and after
  // an unnumbered one.
  int currentWin = 0;

 private:
  XStr askFileName();
  void adopt(TFileWindow* win);
  void forget(TFileWindow& win);

  finalcut::FWidget* desktop;
  Frontend& frontend;
  std::vector<TFileWindow*> open;  // every live window, numbered or not
};

}  // namespace brenmarrow
