/*
 * Creates a permanent window that is titled, fitted onto the desktop and registered in the window
 * list; destruction unregisters it, and hiding it hands the focus to another window.
 */
#include "ui/window.h"

#include "ui/display_text.h"
#include "ui/key_bindings.h"
#include "ui/window_list.h"

namespace brenmarrow {

int desktopWidthOf(const finalcut::FWidget* parent) { return static_cast<int>(parent->getWidth()); }

int desktopHeightOf(const finalcut::FWidget* parent) { return static_cast<int>(parent->getHeight()); }

TWindow::TWindow(finalcut::FWidget* desktop, const XStr& title, const Rect& bounds) : FDialog{desktop} {
  setText(finalcut::FString{displayText(title.c_str(), static_cast<std::size_t>(title.size()))});
  placeWindow(*this, bounds, desktopWidthOf(desktop), desktopHeightOf(desktop));
  windowList().add(this);
}

TWindow::~TWindow() { windowList().remove(this); }

void TWindow::hideWindow() {
  // A window that is already hidden or was never shown returns here, so focusAfterHide does not
  // move the focus a second time.
  if (isWindowHidden() || !isShown()) return;
  hide();
  windowList().focusAfterHide(this);
}

void TWindow::onClose(finalcut::FCloseEvent* ev) {
  ev->ignore();  // accepted, FINAL CUT would delete the window
  hideWindow();
}

void TWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto key = ev->key();
  const bool moving = getMoveSizeWidget() == this;
  // During keyboard move/size, Esc and hot keys must still reach FDialog, which uses them to end
  // that mode.
  if (!moving && (finalcut::isEscapeKey(key) || passesToApplication(key))) return;
  FDialog::onKeyPress(ev);
}

}  // namespace brenmarrow
