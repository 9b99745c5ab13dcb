/*
 * Builds the compare dialog and turns its fields into a command line. compareDialog writes the two
 * window slots into the compare record's file fields and runs TCompareDialog over that record. The
 * dialog copies the record into its widgets with setData and back out with getData. On any ending
 * but Cancel, compareDialog passes the line from composeCompare to execute. Fields other than the
 * two file slots are not reset here, so the dialog opens with whatever the record already holds.
 */
#include "ui/compare_dialog.h"

#include <vector>

#include "core/dialog_records.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/desktop.h"
#include "ui/main_app.h"
#include "ui/record_dialog.h"

namespace brenmarrow {

namespace {

// An operator's radio button text, its hot key between tildes.
const char* operatorButtonText(CompareOp op) {
  switch (op) {
    case opEqual: return "~=~=";
    case opNotEqual: return "~!~=";
    case opLess: return "~<~";
    case opGreater: return "~>~";
    default: return operatorText(op);  // "<=" and ">=" share their keys with "<" and ">"
  }
}

std::vector<XStr> operatorLabels() {
  std::vector<XStr> labels;
  // One label per operator, in compareOperatorAt order, so the radio index that setData sets and
  // getData reads is the same index into that operator table.
  for (int i = 0; i < compareOperatorCount; i++) labels.emplace_back(operatorButtonText(compareOperatorAt(i).op));
  return labels;
}

// offsetFieldSize is converted once here for the two offset line edits, start and stop.
constexpr int offsetField = static_cast<int>(offsetFieldSize);

class TCompareDialog final : public TRecordDialog {
 public:
  // Widgets are placed by corner coordinates inside the dialog, and each addLabel is tied to the
  // control created just before it, which keeps label and control paired.
  explicit TCompareDialog(finalcut::FWidget* desktop)
      : TRecordDialog{desktop, lngStr(txt::compareTitle), fromCorners(20, 6, 60, 25)} {
    file1 = addLine(8, 1, 12, 2, 5);
    addLabel(1, 1, 7, 2, lngStr(txt::labelFirst), file1);
    file2 = addLine(33, 1, 38, 2, 5);
    addLabel(27, 1, 32, 2, lngStr(txt::labelWith), file2);
    start = addLine(10, 12, 22, 13, offsetField);
    addLabel(1, 12, 10, 13, lngStr(txt::labelStart), start);
    stop = addLine(10, 14, 22, 15, offsetField);
    addLabel(1, 14, 10, 15, lngStr(txt::labelStop), stop);
    op = addRadioButtons(15, 2, 23, 8, operatorLabels());
    addLabel(15, 1, 25, 2, lngStr(txt::labelOperator), op);
    alignment = addLine(33, 3, 38, 4, 5);
    addLabel(27, 3, 32, 4, lngStr(txt::labelStep), alignment);
    options = addCheckBoxes(2, 9, 21, 11, {lngStr(txt::optionAnd), lngStr(txt::optionMotorola)});
    addLabel(2, 8, 21, 9, lngStr(txt::labelOptions), options);
    dataSize = addDataSizeGroup(25, 6);
    addButtons(15, 28, 16, 10);
    file1->setFocus();
  }

  // data must point at a CompareRecord. The operator radio and the data-size group take their
  // index straight from the record, and the check boxes take their bit set from options.
  void setData(const void* data) override {
    const auto& r = *static_cast<const CompareRecord*>(data);
    showLine(file1, r.file1);
    showLine(file2, r.file2);
    showLine(start, r.start);
    showLine(stop, r.stop);
    op->setIndex(r.op);
    showLine(alignment, r.alignment);
    options->setBits(r.options);
    dataSize->setIndex(r.dataSize);
  }

  // Each readLine call gets the target array's sizeof as its capacity, so every text field is
  // written into its own fixed-size member of the record.
  void getData(void* data) const override {
    auto& r = *static_cast<CompareRecord*>(data);
    readLine(file1, r.file1, sizeof r.file1);
    readLine(file2, r.file2, sizeof r.file2);
    readLine(start, r.start, sizeof r.start);
    readLine(stop, r.stop, sizeof r.stop);
    r.op = op->index();
    readLine(alignment, r.alignment, sizeof r.alignment);
    r.options = options->bits();
    r.dataSize = dataSize->index();
  }

 private:
  finalcut::FLineEdit* file1;
  finalcut::FLineEdit* file2;
  finalcut::FLineEdit* start;
  finalcut::FLineEdit* stop;
  TCluster* op;
  finalcut::FLineEdit* alignment;
  TCluster* options;
  TCluster* dataSize;
};

}  // namespace

// The two slot numbers overwrite the file fields on every call. Cancel returns before execute, so
// in that case nothing is composed or sent.
void compareDialog(TMainApp& mainApp, int currentWin, int otherWin, const CommandSink& execute) {
  CompareRecord& record = compareRecord();
  setSlotField(record.file1, currentWin);
  setSlotField(record.file2, otherWin);
  if (runRecordDialog<TCompareDialog>(mainApp.desktop(), record) == cmCancel) return;
  execute(composeCompare(record));
}

}  // namespace brenmarrow
