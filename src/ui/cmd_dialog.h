// A modal dialog that ends with a command, so that its caller switches on
// one value whatever ended it: its buttons end it with their command, Enter
// with the default command (unless a focused button or line takes the Enter
// itself), Esc with cmCancel. It offers no control menu (see
// withoutControlMenu). Dialogs with fields load and store them from a data
// record through setData/getData (see runRecordDialog in
// ui/record_dialog.h).
#pragma once

#include "core/support/xstr.h"
#include "ui/commands.h"
#include "ui/geometry.h"

#include <final/final.h>

namespace brenmarrow {

class CmdDialog : public finalcut::FDialog {
 public:
  // bounds: desktop cells; moved onto a smaller desktop.
  CmdDialog(finalcut::FWidget* desktop, const XStr& title, const Rect& bounds);

  // Runs the dialog modally; cmCancel also when the program is told to quit
  // while it runs.
  CommandId execute();
  void endModal(CommandId command);

  // A button at client cells (column, row) of the given width; label in
  // tilde markup. The dialog owns it.
  finalcut::FButton* addButton(const XStr& label, CommandId command, int column, int row, int width);

  virtual void setData(const void* record);
  virtual void getData(void* record) const;

  CommandId defaultCommand = cmOK;

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onClose(finalcut::FCloseEvent* ev) override;

 private:
  CommandId result = cmCancel;
};

// Message windows and dialogs offer no control menu: neither Shift-F10 nor
// the title bar opens it. Such a menu, open while its short-lived window
// ends (a key typed ahead of the window closes it), outlives the window in
// the toolkit's menu state and breaks the next dialog that is built.
void withoutControlMenu(finalcut::FDialog& dialog);

// A question with Yes and No buttons; true for Yes only (No, Esc, or the
// program told to quit).
bool askYesNo(finalcut::FWidget* parent, const XStr& title, const XStr& question);
// An error message box with an OK button.
void showError(finalcut::FWidget* parent, const XStr& text);

// The widget text of a tilde-markup label.
finalcut::FString labelText(const XStr& tildeText);

}  // namespace brenmarrow
