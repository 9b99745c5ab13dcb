// The windows that the window commands act on: next and previous window
// (in the order the windows were added), close, zoom and keyboard move/resize of the active window, the focus
// after a window was hidden, and keeping every window on a desktop that
// shrank. FINAL CUT's own Alt-digit goes by creation order of all dialogs,
// so Alt-digit goes to the file window of that slot instead (the file
// windows ask the slots for their numbers).
#pragma once

#include <vector>

#include "ui/geometry.h"

namespace finalcut {
class FDialog;
class FWidget;
}  // namespace finalcut

namespace brenmarrow {

class WindowList {
 public:
  // A window added twice keeps its first place.
  void add(finalcut::FDialog* window);
  void remove(const finalcut::FDialog* window);
  bool contains(const finalcut::FDialog* window) const;

  // The active window when it is one of the list and visible, else null.
  finalcut::FDialog* current() const;

  // Shows the window if it was hidden, brings it to the front and gives it
  // the focus.
  static void bringToFront(finalcut::FDialog* window);

  void selectNext();
  void selectPrevious();

  void closeCurrent();
  void zoomCurrent();
  // Keyboard move/resize of the active window: arrows move, Shift- or
  // Alt-arrows resize, Enter accepts, Esc cancels.
  void moveSizeCurrent();

  // Called after a window hid itself or closed: the most recently used
  // visible window takes the focus, or, with none left, the desktop.
  void focusAfterHide(const finalcut::FDialog* gone);

  // Remembers the active window as the most recently used one, and redraws
  // the windows when the active one changed; cheap, run once per pass of
  // the event loop.
  void noteActive();

  // Remembers every window's place and size before the desktop changes size.
  void notePlaces();
  // Moves (and if needed shrinks) every window so that it lies on the
  // desktop of the given size; a window a smaller desktop squeezed goes back
  // towards the place and size it had, unless the user moved or resized it.
  void keepOnDesktop(int desktopWidth, int desktopHeight);

 private:
  struct Entry {
    finalcut::FDialog* window;
    PlaceMemory place;
  };
  int indexOf(const finalcut::FDialog* window) const;
  void selectStep(int step);

  std::vector<Entry> entries;                // in the order added
  std::vector<finalcut::FDialog*> recent;    // most recently used last
  const finalcut::FWidget* lastActive = nullptr;
};

// The program's one list.
WindowList& windowList();

// Keeps the active window and the focused widget while a modal dialog runs
// and gives them back when it ends: FINAL CUT would otherwise activate some
// other window while the focus stays where it was.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  finalcut::FWidget* window;
  finalcut::FWidget* focus;
};

// Places a window at a rectangle in desktop cells, kept on the desktop.
void placeWindow(finalcut::FDialog& window, const Rect& bounds, int desktopWidth, int desktopHeight);

}  // namespace brenmarrow
