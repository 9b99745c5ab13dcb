/*
 * Shows a search form whose line edits, option check boxes, data-size group and change radio group
 * mirror a SearchRecord, and turns an accepted form into a command line. setData copies the record
 * into the widgets and getData copies them back, both taking the record as an untyped pointer that
 * must point at a SearchRecord. searchDialog writes the current window into the record's file
 * field before the dialog runs, so the form opens showing it. Only when the dialog does not end
 * with cmCancel is the record composed into a line and passed to execute.
 */
#include "ui/search_dialog.h"

#include <vector>

#include "core/dialog_records.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/desktop.h"
#include "ui/main_app.h"
#include "ui/record_dialog.h"

namespace brenmarrow {

namespace {

// offsetFieldSize as an int, for the last argument of addLine on the start, stop and drift lines.
constexpr int offsetField = static_cast<int>(offsetFieldSize);

// The typed value, then the change words as the command line spells them.
std::vector<XStr> changeItems() {
  // Item 0 is the typed-value text and the loop adds the words for 1..changeChoices-1, so there
  // are changeChoices items, one per row of the radio group, which spans rows 2 to 2 +
  // changeChoices.
  std::vector<XStr> items{lngStr(txt::changeValueItem)};
  for (int i = 1; i < changeChoices; ++i) items.emplace_back(changeWordChoice(i));
  return items;
}

class TSearchDialog final : public TRecordDialog {
 public:
  explicit TSearchDialog(finalcut::FWidget* desktop)
      : TRecordDialog{desktop, lngStr(txt::searchTitle), fromCorners(20, 6, 76, 22)} {
    value = addLine(7, 1, 38, 2, 128);
    addLabel(1, 1, 6, 2, lngStr(txt::labelData), value);
    file = addLine(7, 3, 12, 4, 5);
    addLabel(1, 3, 6, 4, lngStr(txt::labelFile), file);
    alignment = addLine(33, 3, 38, 4, 5);
    addLabel(27, 3, 32, 4, lngStr(txt::labelStep), alignment);
    start = addLine(10, 9, 22, 10, offsetField);
    addLabel(1, 9, 10, 10, lngStr(txt::labelStart), start);
    stop = addLine(10, 11, 22, 12, offsetField);
    addLabel(1, 11, 10, 12, lngStr(txt::labelStop), stop);
    drift = addLine(31, 11, 38, 12, offsetField);
    addLabel(24, 11, 31, 12, lngStr(txt::searchDriftLabel), drift);
    options = addCheckBoxes(2, 6, 21, 8, {lngStr(txt::optionAnd), lngStr(txt::optionMotorola)});
    addLabel(2, 5, 21, 6, lngStr(txt::labelOptions), options);
    dataSize = addDataSizeGroup(25, 5);
    change = addRadioButtons(40, 2, 54, 2 + changeChoices, changeItems());
    addLabel(40, 1, 54, 2, lngStr(txt::labelChange), change);
    addButtons(15, 28, 13, 10);
    // The dialog opens with the cursor in the data line.
    value->setFocus();
  }

  // Fields are filled in the order of the record; options is a bit set, while dataSize and change
  // are item indexes.
  void setData(const void* data) override {
    const auto& r = *static_cast<const SearchRecord*>(data);
    showLine(value, r.value);
    showLine(file, r.file);
    showLine(alignment, r.alignment);
    showLine(start, r.start);
    showLine(stop, r.stop);
    showLine(drift, r.drift);
    options->setBits(r.options);
    dataSize->setIndex(r.dataSize);
    change->setIndex(r.change);
  }

  void getData(void* data) const override {
    auto& r = *static_cast<SearchRecord*>(data);
    // Each line is read with the size of its record field as the limit.
    readLine(value, r.value, sizeof r.value);
    readLine(file, r.file, sizeof r.file);
    readLine(alignment, r.alignment, sizeof r.alignment);
    readLine(start, r.start, sizeof r.start);
    readLine(stop, r.stop, sizeof r.stop);
    readLine(drift, r.drift, sizeof r.drift);
    r.options = options->bits();
    r.dataSize = dataSize->index();
    r.change = change->index();
  }

 private:
  finalcut::FLineEdit* value;
  finalcut::FLineEdit* file;
  finalcut::FLineEdit* alignment;
  finalcut::FLineEdit* start;
  finalcut::FLineEdit* stop;
  finalcut::FLineEdit* drift;
  TCluster* options;
  TCluster* dataSize;
  TCluster* change;
};

}  // namespace

void searchDialog(TMainApp& mainApp, int currentWin, const CommandSink& execute) {
  SearchRecord& record = searchRecord();
  setSlotField(record.file, currentWin);
  // Only cmCancel is checked, so any other result both keeps the fields read back into the record
  // and sends the composed line.
  if (runRecordDialog<TSearchDialog>(mainApp.desktop(), record) == cmCancel) return;
  execute(composeSearch(record));
}

}  // namespace brenmarrow
