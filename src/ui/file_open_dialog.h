// The file-open dialog: a name line with a history of earlier names, the
// list of the current directory under a wildcard, Open and Cancel. A typed
// wildcard changes the list, a typed or chosen directory is entered, any
// other name is the answer.
#pragma once

#include <string>
#include <vector>

#include "core/dir_listing.h"
#include "core/support/xstr.h"
#include "ui/field_line.h"

#include <final/final.h>

namespace brenmarrow {

// A line that recalls earlier entries with Up and Down, newest last; a
// recalled entry is selected like any text put in (ui/field_line.h).
class THistoryLine final : public TFieldLine {
 public:
  THistoryLine(std::vector<finalcut::FString>& history, finalcut::FWidget* parent);
  void remember();

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  std::vector<finalcut::FString>& history;
  std::size_t pos;
};

class TFileOpenDialog final : public finalcut::FDialog {
 public:
  static constexpr std::size_t nameLength = 199;  // 200-character buffer

  TFileOpenDialog(const XStr& wildcard, const XStr& title, const XStr& label,
                  std::vector<finalcut::FString>& history, finalcut::FWidget* parent);
  ~TFileOpenDialog() override;

  // The path of the file the user chose, "" while none (cancelled).
  XStr chosenFile() const { return chosen; }

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onClose(finalcut::FCloseEvent* ev) override;

 private:
  void take(const std::string& text);
  bool changeDirectory(const std::string& dir);
  void fillList();
  void entryFocused();
  void entryChosen();
  void cancel();
  void end();

  bool ended = false;
  std::string directory;
  std::string pattern;
  std::vector<DirEntry> entries;
  XStr chosen;
  finalcut::FLabel nameLabel;  // before the line it names (its accelerator hooks the line)
  THistoryLine nameLine;
  finalcut::FListBox fileList;
  finalcut::FLabel directoryLabel;
  finalcut::FButton openButton;
  finalcut::FButton cancelButton;
};

}  // namespace brenmarrow
