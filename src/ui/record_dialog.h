// The base of the dialogs that fill a data record (search, put, compare):
// input lines, labels that focus the control before them, check-box and
// radio-button clusters, and the OK and Cancel buttons, each placed at
// fixed client cells of the window that each dialog lays out. Enter in a
// field or a cluster presses the default button (OK); entering a field
// selects its text, so typing replaces it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/support/xstr.h"
#include "ui/cmd_dialog.h"
#include "ui/geometry.h"
#include "ui/window_list.h"

#include <final/final.h>

namespace brenmarrow {

// A cluster of check boxes or radio buttons: items of the dialog, one to a
// row; radio buttons uncheck each other. (FINAL CUT's button group is a
// scrolling view that keeps a frame's room around its items, so the items
// would not sit where the layout puts them.)
class TCluster {
 public:
  std::vector<finalcut::FToggleButton*> items;
  std::vector<char> hotkeys;  // lower-case hot-key letter of each item, or 0
  bool radio = false;

  // Check boxes: bit i is item i.
  uint16_t bits() const;
  void setBits(uint16_t bits);
  // Radio buttons: the checked item; an index outside gives the first.
  uint16_t index() const;
  void setIndex(uint16_t index);
  // Alt with an item's hot key: focuses the item and checks (radio) or
  // toggles (check box) it. False when no item has that key.
  bool press(char hotkey);
};

class TRecordDialog : public CmdDialog {
 public:
  // windowBounds: the window's corners on the desktop, its title in the
  // frame's top row; the FINAL CUT dialog is one row taller for its own
  // title bar row.
  TRecordDialog(finalcut::FWidget* desktop, const XStr& title, const Rect& windowBounds);
  ~TRecordDialog() override;

  // The focused input line shows its text selected, as entering it does.
  void selectFocusedLine();

 protected:
  // FINAL CUT gives digit hot keys ("~2~ bytes") no accelerator; the dialog
  // takes Alt-digit for them.
  void onKeyPress(finalcut::FKeyEvent* ev) override;

  // Controls at bounds in client cells (corner form: a inclusive, b
  // exclusive). maxLength counts the terminating zero, as the record's
  // field size does.
  finalcut::FLineEdit* addLine(int ax, int ay, int bx, int by, int maxLength);
  // A label in tilde markup whose hot key focuses target.
  void addLabel(int ax, int ay, int bx, int by, const XStr& text, finalcut::FWidget* target);
  void addLabel(int ax, int ay, int bx, int by, const XStr& text, const TCluster* target);
  TCluster* addCheckBoxes(int ax, int ay, int bx, int by, const std::vector<XStr>& items);
  TCluster* addRadioButtons(int ax, int ay, int bx, int by, const std::vector<XStr>& items);
  // The "Data size" label at (ax, ay) over radio buttons for Auto and each
  // row of the value kinds table, one to a row, 13 columns wide; the
  // button's index is the records' data size index.
  TCluster* addDataSizeGroup(int ax, int ay);
  // OK (the default) and Cancel, each one row high over its shadow row.
  void addButtons(int okX, int cancelX, int y, int width);

  static void readLine(const finalcut::FLineEdit* line, char* field, std::size_t size);
  static void showLine(finalcut::FLineEdit* line, const char* field);

 private:
  template <typename Item>
  TCluster* addCluster(int ax, int ay, int bx, const std::vector<XStr>& items);
  std::vector<std::unique_ptr<TCluster>> clusters;
  std::vector<std::pair<finalcut::FWidget*, finalcut::FLabel*>> labelled;
};

// Runs a dialog of type D (constructed from the desktop) modally with a
// data record: loads it, and stores the fields back unless the dialog was
// cancelled. The focus is taken before the dialog exists and given back
// after it is gone. The command that ended it.
template <typename D, typename Record>
CommandId runRecordDialog(finalcut::FWidget* desktop, Record& record) {
  const ModalScope keepFocus;
  D dialog{desktop};
  dialog.setData(&record);
  dialog.selectFocusedLine();
  const CommandId result = dialog.execute();
  if (result != cmCancel) dialog.getData(&record);
  return result;
}

}  // namespace brenmarrow
