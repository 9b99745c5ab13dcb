#include "ui/cmd_dialog.h"

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/display_text.h"
#include "ui/hotkey_text.h"
#include "ui/window.h"
#include "ui/window_list.h"

namespace brenmarrow {

finalcut::FString labelText(const XStr& tildeText) {
  return finalcut::FString{displayText(hotkeyMarkup(tildeText.c_str()))};
}

void withoutControlMenu(finalcut::FDialog& dialog) { dialog.unsetTitlebarButtonVisibility(); }

namespace {

finalcut::FString shown(const XStr& text) {
  return finalcut::FString{displayText(text.c_str(), static_cast<std::size_t>(text.size()))};
}

// A question of several lines: each line shown as the screen shows texts,
// the line feeds kept so that the message box sets the lines one under
// the other.
finalcut::FString shownLines(const XStr& text) {
  finalcut::FString lines;
  int begin = 0;
  for (int i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    if (begin > 0) lines += L'\n';
    lines += shown(text.substr(begin, i - begin));
    begin = i + 1;
  }
  return lines;
}

}  // namespace

bool askYesNo(finalcut::FWidget* parent, const XStr& title, const XStr& question) {
  using Button = finalcut::FMessageBox::ButtonType;
  if (finalcut::FApplication::isQuit()) return false;
  const ModalScope keepFocus;
  finalcut::FMessageBox box{shown(title), shownLines(question), Button::Yes, Button::No, Button::Reject, parent};
  withoutControlMenu(box);
  const Button answer = box.exec();
  return !finalcut::FApplication::isQuit() && answer == Button::Yes;
}

void showError(finalcut::FWidget* parent, const XStr& text) {
  using Button = finalcut::FMessageBox::ButtonType;
  if (finalcut::FApplication::isQuit()) return;
  const ModalScope keepFocus;
  finalcut::FMessageBox box{shown(lngStr(txt::errorTitle)), shown(text), Button::Ok, Button::Reject,
                            Button::Reject, parent};
  withoutControlMenu(box);
  box.setCenterText();
  const auto& theme = finalcut::FWidget::getColorTheme();
  box.setForegroundColor(theme->error_box_fg);
  box.setBackgroundColor(theme->error_box_bg);
  finalcut::FVTerm::getFOutput()->beep();
  box.exec();
}

CmdDialog::CmdDialog(finalcut::FWidget* desktop, const XStr& title, const Rect& bounds) : FDialog{desktop} {
  withoutControlMenu(*this);
  setText(finalcut::FString{displayText(title.c_str(), static_cast<std::size_t>(title.size()))});
  placeWindow(*this, bounds, desktopWidthOf(desktop), desktopHeightOf(desktop));
}

CommandId CmdDialog::execute() {
  result = cmCancel;
  if (finalcut::FApplication::isQuit()) return cmCancel;
  const ModalScope keepFocus;
  // Set only now: show() of a modal dialog runs the nested loop at once.
  setModal();
  exec();
  unsetModal();
  hide();
  return finalcut::FApplication::isQuit() ? cmCancel : result;
}

void CmdDialog::endModal(CommandId command) {
  result = command;
  hide();  // ends the nested event loop
}

finalcut::FButton* CmdDialog::addButton(const XStr& label, CommandId command, int column, int row, int width) {
  auto* b = new finalcut::FButton{labelText(label), this};
  b->setGeometry(finalcut::FPoint{column, row}, finalcut::FSize{static_cast<std::size_t>(width), 1});
  b->addCallback("clicked", [this, command] { endModal(command); });
  return b;
}

void CmdDialog::setData(const void*) {}

void CmdDialog::getData(void*) const {}

void CmdDialog::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto key = ev->key();
  if (key == finalcut::FKey::F22) return;  // the control menu's key: not offered here
  if (getMoveSizeWidget() != this) {
    if (finalcut::isEnterKey(key)) {
      ev->accept();
      endModal(defaultCommand);
      return;
    }
    if (finalcut::isEscapeKey(key)) {
      ev->accept();
      endModal(cmCancel);
      return;
    }
  }
  FDialog::onKeyPress(ev);
}

void CmdDialog::onClose(finalcut::FCloseEvent* ev) {
  // Reached by a double click on the title bar's left corner. A modal
  // dialog is never put on FINAL CUT's delete list; accepting only hides
  // it, which ends the nested loop.
  result = cmCancel;
  ev->accept();
}

}  // namespace brenmarrow
