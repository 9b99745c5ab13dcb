// The file windows: the opening of files into windows, the window that
// last had the focus, and the window of a slot. The slot numbers are the
// core's FileSlots' alone: a window's slot is the slot of its file.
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
  bool openFile(const XStr& name, int slot);
  // The file of slot 1..9, or null for a free slot or a number outside.
  HexFile* fileOf(int slot) const;
  // Every window showing file shows its bytes anew.
  void redrawFile(const HexFile& file);
  // The window of slot 1..9, or null.
  TFileWindow* window(int slot) const;
  // The slot of the file window that last had the focus; 0 at start and
  // after one without a slot.
  int currentSlot() const;
  // The window of currentSlot(), or null.
  TFileWindow* currentWindow() const { return window(currentSlot()); }
  // Every window shows its slot number anew (the slots changed files).
  void renumber();
  FileSlots& slots() const;

  // Called when a file window is closed or destroyed; the window must not
  // be used after it returns.
  std::function<void(TFileWindow*)> windowGone;
  // Runs a modal dialog to its end (the file-open dialog); a plain exec()
  // while it is unset.
  std::function<void(finalcut::FDialog&)> execDialog;

 private:
  XStr askFileName();
  void adopt(TFileWindow* win);
  void forget(TFileWindow& win);
  void follow(HexFile& file);

  finalcut::FWidget* desktop;
  Frontend& frontend;
  std::vector<TFileWindow*> open;  // every live, not yet closed window, numbered or not
  TFileWindow* focusedLast = nullptr;  // one of open, or null
  bool following = false;          // a follow is redrawing windows
};

}  // namespace brenmarrow
