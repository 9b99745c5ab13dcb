/*
 * Keeps one program-wide list of registered dialogs and applies the window commands to the active
 * one. Entries hold the order of adding, which cycling uses, and each window's remembered place. A
 * separate recent list, refreshed by noteActive, orders the focus fallback after a hide. FINAL
 * CUT's 1-based positions are converted here to and from 0-based desktop cells. ModalScope gives
 * back the activation and the focus when a modal dialog ends.
 */
#include "ui/window_list.h"

#include <algorithm>

#include <final/final.h>

namespace brenmarrow {

namespace {

// FINAL CUT aborts when a framed dialog is narrower than its title-bar
// buttons; this is its default minimum.
constexpr int minWindowWidth = 15;
constexpr int minWindowHeight = 4;

// A window counts as visible only when it is shown and not hidden; every lookup below uses this
// test.
bool visible(const finalcut::FDialog* w) { return w->isShown() && !w->isWindowHidden(); }

// In desktop cells, 0-based.
Rect rectOf(const finalcut::FDialog& w) {
  // FINAL CUT positions start at 1, so a window at getX() 1 lies in cell 0.
  return Rect{w.getX() - 1, w.getY() - 1, static_cast<int>(w.getWidth()), static_cast<int>(w.getHeight())};
}

// With no window left to take it, the focus goes to the main widget, if there is one.
void parkFocusOnDesktop() {
  finalcut::FWidget::setActiveWindow(nullptr);
  if (auto* main = finalcut::FWidget::getMainWidget()) main->setFocus();
}

}  // namespace

WindowList& windowList() {
  static WindowList list;
  return list;
}

int WindowList::indexOf(const finalcut::FDialog* window) const {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].window == window) return static_cast<int>(i);
  return -1;
}

void WindowList::add(finalcut::FDialog* window) {
  if (indexOf(window) < 0) entries.push_back({window, PlaceMemory{}});
}

void WindowList::remove(const finalcut::FDialog* window) {
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.window == window; }),
                entries.end());
  // Dropping the window from recent as well keeps focusAfterHide from reaching a destroyed window.
  recent.erase(std::remove(recent.begin(), recent.end(), window), recent.end());
}

bool WindowList::contains(const finalcut::FDialog* window) const { return indexOf(window) >= 0; }

finalcut::FDialog* WindowList::current() const {
  auto* active = finalcut::FWidget::getActiveWindow();
  for (const auto& e : entries)
    if (e.window == active && visible(e.window)) return e.window;
  return nullptr;
}

void WindowList::bringToFront(finalcut::FDialog* window) {
  if (!window) return;
  if (window->isWindowHidden() || !window->isShown()) window->show();
  window->raiseWindow();
  window->activateDialog();
  window->redraw();
}

void WindowList::selectStep(int step) {
  const int n = static_cast<int>(entries.size());
  if (n == 0) return;
  const int from = indexOf(current());
  // With no current window, the start lies just outside the range: with n=3, step 1 starts at -1
  // and reaches 0, and step -1 starts at 3 and reaches 2.
  int i = from >= 0 ? from : (step > 0 ? -1 : n);
  for (int tries = 0; tries < n; ++tries) {
    // Adding n keeps the remainder non-negative: from 0 with step -1 and n=3 this gives 2.
    i = (i + step + n) % n;
    if (visible(entries[static_cast<std::size_t>(i)].window)) {
      bringToFront(entries[static_cast<std::size_t>(i)].window);
      return;
    }
  }
}

void WindowList::selectNext() { selectStep(1); }

void WindowList::selectPrevious() { selectStep(-1); }

void WindowList::closeCurrent() {
  if (auto* w = current()) w->close();
}

void WindowList::zoomCurrent() {
  auto* w = current();
  if (!w || !w->isResizeable()) return;
  w->zoomWindow();
  w->redraw();
}

void WindowList::moveSizeCurrent() {
  auto* w = current();
  if (!w || w->isZoomed()) return;
  // FINAL CUT starts its keyboard move/size mode only from the window's
  // title-bar menu, whose first item is "Move/Size".
  for (auto* child : w->getChildren()) {
    if (auto* menu = dynamic_cast<finalcut::FMenu*>(child)) {
      // Only the first menu child is tried; emitting its item's clicked callback starts the mode
      // as a click would.
      if (menu->getCount() > 0) menu->getItem(1)->emitCallback("clicked");
      return;
    }
  }
}

void WindowList::focusAfterHide(const finalcut::FDialog* gone) {
  // Searches newest first; gone is skipped by pointer, whatever its state.
  for (auto it = recent.rbegin(); it != recent.rend(); ++it) {
    if (*it != gone && visible(*it)) {
      bringToFront(*it);
      return;
    }
  }
  // With no recently used window left, the first visible one in adding order takes over.
  for (const auto& e : entries) {
    if (e.window != gone && visible(e.window)) {
      bringToFront(e.window);
      return;
    }
  }
  parkFocusOnDesktop();
}

void WindowList::noteActive() {
  auto* active = finalcut::FWidget::getActiveWindow();
  if (active != lastActive) {
    // When a modal dialog ends, FINAL CUT makes the right window the active
    // one again, but another window may keep its own "active" flag (and so
    // its title colours): the flags are set to match.
    lastActive = active;
    for (const auto& e : entries) {
      const bool isActive = e.window == active;
      if (e.window->isWindowActive() == isActive) continue;
      if (isActive)
        e.window->activateWindow();
      else
        e.window->deactivateWindow();
      if (visible(e.window)) e.window->redraw();
    }
  }
  auto* w = current();
  // If the window is already the newest entry there is nothing to reorder; otherwise its old place
  // is removed, so each window appears only once.
  if (!w || (!recent.empty() && recent.back() == w)) return;
  recent.erase(std::remove(recent.begin(), recent.end(), w), recent.end());
  recent.push_back(w);
}

void WindowList::notePlaces() {
  for (auto& e : entries)
    if (!e.window->isZoomed()) e.place.note(rectOf(*e.window));
}

void WindowList::keepOnDesktop(int desktopWidth, int desktopHeight) {
  for (auto& e : entries) {
    auto* w = e.window;
    if (w->isZoomed()) continue;  // follows the desktop by itself
    const Rect fitted = e.place.fit(desktopWidth, desktopHeight, minWindowWidth, minWindowHeight);
    if (!(fitted == rectOf(*w))) placeWindow(*w, fitted, desktopWidth, desktopHeight);
    // The rectangle is recorded after placing, so PlaceMemory sees the one the window really has.
    e.place.settled(rectOf(*w));
  }
}

ModalScope::ModalScope()
    : window(finalcut::FWidget::getActiveWindow()), focus(finalcut::FWidget::getFocusWidget()) {}

ModalScope::~ModalScope() {
  if (finalcut::FApplication::isQuit()) return;
  auto* dialog = dynamic_cast<finalcut::FDialog*>(window);
  // Only windows of the list: they are never deleted behind its back.
  if (!dialog || !windowList().contains(dialog) || !visible(dialog)) {
    // A null gone excludes no window from the fallback.
    windowList().focusAfterHide(nullptr);
    return;
  }
  dialog->raiseWindow();
  dialog->activateDialog();
  // The saved focus comes back only if it still lies in this dialog and is shown.
  if (focus && finalcut::FWindow::getWindowWidget(focus) == dialog && focus->isShown()) focus->setFocus();
  dialog->redraw();
}

void placeWindow(finalcut::FDialog& window, const Rect& bounds, int desktopWidth, int desktopHeight) {
  // fitInto works in 0-based cells; the +1 turns them back into FINAL CUT positions.
  const Rect r = fitInto(bounds, desktopWidth, desktopHeight, minWindowWidth, minWindowHeight);
  window.setGeometry(finalcut::FPoint{r.x + 1, r.y + 1},
                     finalcut::FSize{static_cast<std::size_t>(r.width), static_cast<std::size_t>(r.height)});
}

}  // namespace brenmarrow
