// The file-open dialog.
#include "ui/file_open_dialog.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/cmd_dialog.h"
#include "ui/hotkey_text.h"

namespace brenmarrow {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

namespace {

// Fixed size; the constructor centres the dialog on the desktop and lays out every widget inside
// these bounds.
constexpr std::size_t dialogWidth = 52;
constexpr std::size_t dialogHeight = 19;

std::string currentDirectory() {
  // If getcwd fails, for instance on a path longer than PATH_MAX, the dialog starts in the root
  // directory.
  char buf[PATH_MAX];
  return ::getcwd(buf, sizeof buf) ? std::string{buf} : std::string{"/"};
}

// Directories are listed with a trailing slash to tell them from files; entryChosen still passes
// the bare name.
finalcut::FString entryText(const DirEntry& e) { return finalcut::FString{e.directory ? e.name + "/" : e.name}; }

}  // namespace

// ------------------------------------------------------------ THistoryLine

THistoryLine::THistoryLine(std::vector<finalcut::FString>& list, finalcut::FWidget* parent)
    : TFieldLine{parent, Enter::taken}, history(list), pos(list.size()) {}

void THistoryLine::remember() {
  const finalcut::FString t = getText();
  if (t.isEmpty()) return;
  // A text appears in the history once: an earlier copy is removed and the text moves to the end,
  // the newest place. pos then points past the end, so the next Up recalls it.
  history.erase(std::remove(history.begin(), history.end(), t), history.end());
  history.push_back(t);
  pos = history.size();
}

void THistoryLine::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey k = ev->key();
  // pos ranges over 0..history.size(), the end meaning no recalled entry. With two entries and pos
  // 2, Up offers history[1] and a second Up offers history[0]. Further Ups re-offer history[0],
  // and Down back to the end leaves the last text in place.
  if (k == FKey::Up || k == FKey::Down) {
    if (k == FKey::Up && pos > 0) --pos;
    if (k == FKey::Down && pos < history.size()) ++pos;
    if (pos < history.size()) offer(history[pos]);
    // Accepted even at either end of the history, so Up and Down never reach TFieldLine.
    ev->accept();
    return;
  }
  TFieldLine::onKeyPress(ev);
}

// --------------------------------------------------------- TFileOpenDialog

TFileOpenDialog::TFileOpenDialog(const XStr& wildcard, const XStr& title, const XStr& label,
                                 std::vector<finalcut::FString>& history, finalcut::FWidget* parent)
    : FDialog{parent},
      directory(currentDirectory()),
      pattern(wildcard.c_str()),
      nameLabel{finalcut::FString{hotkeyMarkup(label.c_str())}, this},
      nameLine{history, this},
      fileList{this},
      directoryLabel{this},
      openButton{finalcut::FString{"&Open"}, this},
      cancelButton{finalcut::FString{"&Cancel"}, this} {
  setModal();
  withoutControlMenu(*this);
  setText(finalcut::FString{title.c_str()});
  // Centred, but never left of column 1 or above row 1 on a small desktop: 80 columns give x = (80
  // - 52) / 2 + 1 = 15.
  const int x = std::max(1, (static_cast<int>(getDesktopWidth()) - static_cast<int>(dialogWidth)) / 2 + 1);
  const int y = std::max(1, (static_cast<int>(getDesktopHeight()) - static_cast<int>(dialogHeight)) / 2);
  setGeometry(FPoint{x, y}, FSize{dialogWidth, dialogHeight});

  nameLabel.setGeometry(FPoint{2, 1}, FSize{36, 1});
  nameLabel.setAccelWidget(&nameLine);
  nameLine.setGeometry(FPoint{2, 2}, FSize{36, 1});
  nameLine.unsetShadow();
  nameLine.setMaxLength(nameLength);
  // The line starts with the wildcard, selected, so the first typed character replaces it.
  nameLine.offer(finalcut::FString{pattern});
  fileList.setGeometry(FPoint{2, 4}, FSize{36, 10});
  directoryLabel.setGeometry(FPoint{2, 15}, FSize{dialogWidth - 4, 1});
  openButton.setGeometry(FPoint{40, 2}, FSize{10, 1});
  cancelButton.setGeometry(FPoint{40, 4}, FSize{10, 1});

  // Enter in the line, taken rather than passed, and the Open button both hand the line's text to
  // take.
  nameLine.addCallback("activate", [this] { take(nameLine.getText().toString()); });
  fileList.addCallback("row-changed", [this] { entryFocused(); });
  // A click takes the entry's bare name, resolved against the current directory inside take.
  fileList.addCallback("clicked", [this] { entryChosen(); });
  openButton.addCallback("clicked", [this] { take(nameLine.getText().toString()); });
  cancelButton.addCallback("clicked", [this] { cancel(); });
  fillList();
  nameLine.setFocus();
}

// Drops the callbacks that nameLine holds for nameLabel, the label's accelerator hook.
TFileOpenDialog::~TFileOpenDialog() { nameLine.delCallback(&nameLabel); }

// Entering a name: a wildcard filters the list, a directory is entered,
// anything else is the file to open.
void TFileOpenDialog::take(const std::string& text) {
  // ended stops a queued key or click from acting after the dialog has finished; empty text does
  // nothing.
  if (ended || text.empty()) return;
  const std::string path = resolvePath(directory, text);
  // A wildcard in the last path part changes directory and pattern together. If that directory
  // cannot be listed, neither changes.
  if (hasWildcard(namePart(path))) {
    if (!changeDirectory(directoryPart(path))) return;
    pattern = namePart(path);
  } else if (isDirectory(path)) {
    if (!changeDirectory(path)) return;
  } else {
    // Only a name that is neither a wildcard nor a directory is remembered and returned; its
    // existence is not checked here.
    nameLine.remember();
    chosen = XStr{path.c_str()};
    end();
    return;
  }
  // After a change the line shows the pattern again, selected, and the list and label are rebuilt.
  nameLine.offer(finalcut::FString{pattern});
  fillList();
  redraw();
}

bool TFileOpenDialog::changeDirectory(const std::string& dir) {
  std::vector<DirEntry> found;
  // Lists once only to test that the directory can be read, then drops the result; fillList lists
  // it again. On failure an error is shown and directory keeps its old value.
  if (!listDirectory(dir, pattern, found)) {
    showError(this, XStr::format(lngText(txt::directoryUnreadable), dir.c_str()));
    return false;
  }
  directory = dir;
  return true;
}

void TFileOpenDialog::fillList() {
  // A failed listing leaves an empty list instead of the entries of the previous directory.
  if (!listDirectory(directory, pattern, entries)) entries.clear();
  fileList.clear();
  for (const DirEntry& e : entries) fileList.insert(entryText(e));
  directoryLabel.setText(finalcut::FString{resolvePath(directory, pattern)});
}

void TFileOpenDialog::entryFocused() {
  const std::size_t cur = fileList.currentItem();
  // currentItem counts from 1, so 0 or a number past entries means no entry and nothing happens.
  if (cur < 1 || cur > entries.size()) return;
  nameLine.offer(entryText(entries[cur - 1]));
}

void TFileOpenDialog::entryChosen() {
  const std::size_t cur = fileList.currentItem();
  if (cur < 1 || cur > entries.size()) return;
  take(entries[cur - 1].name);
}

void TFileOpenDialog::cancel() {
  if (ended) return;
  // Clearing chosen makes chosenFile report that no file was chosen.
  chosen = XStr();
  end();
}

// hide() ends the modal loop; a second one, from a key still queued when the
// first ended it, would end the loop around it as well.
void TFileOpenDialog::end() {
  if (ended) return;
  ended = true;
  hide();
}

void TFileOpenDialog::onKeyPress(finalcut::FKeyEvent* ev) {
  if (ev->key() == FKey::F22) return;  // the control menu's key: not offered here
  if (finalcut::isEscapeKey(ev->key())) {
    ev->accept();
    cancel();
    return;
  }
  FDialog::onKeyPress(ev);
}

void TFileOpenDialog::onClose(finalcut::FCloseEvent* ev) {
  // The window menu's Close: a modal dialog is only hidden, never deleted.
  ev->ignore();
  cancel();
}

}  // namespace brenmarrow
