/*
 * Shows the Put dialog for the record that putRecord returns and, on OK, hands the command
 * composed from it to execute. The constructor lays out the data, file and offset lines, the
 * option check box and the data size group; setData copies the record into them and getData copies
 * them back. putDialog first sets the file slot, the offered offset and, from a list, the Auto
 * size.
 */
#include "ui/put_dialog.h"

#include "core/dialog_records.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/desktop.h"
#include "ui/main_app.h"
#include "ui/record_dialog.h"

namespace brenmarrow {

namespace {

class TPutDialog final : public TRecordDialog {
 public:
  explicit TPutDialog(finalcut::FWidget* desktop) : TRecordDialog{desktop, lngStr(txt::putTitle), fromCorners(20, 6, 60, 20)} {
    value = addLine(7, 1, 38, 2, 128);
    addLabel(1, 1, 6, 2, lngStr(txt::labelData), value);
    file = addLine(7, 3, 12, 4, 5);
    addLabel(1, 3, 6, 4, lngStr(txt::labelFile), file);
    offset = addLine(30, 3, 38, 4, static_cast<int>(offsetFieldSize));
    addLabel(20, 3, 29, 4, lngStr(txt::labelOffset), offset);
    options = addCheckBoxes(2, 6, 21, 7, {lngStr(txt::optionMotorola)});
    addLabel(2, 5, 21, 6, lngStr(txt::labelOptions), options);
    dataSize = addDataSizeGroup(25, 5);
    addButtons(15, 28, 11, 10);
    value->setFocus();
  }

  void setData(const void* data) override {
    // data must point to a PutRecord; the cast does not check it.
    const auto& r = *static_cast<const PutRecord*>(data);
    showLine(value, r.value);
    showLine(file, r.file);
    showLine(offset, r.offset);
    options->setBits(r.options);
    dataSize->setIndex(r.dataSize);
  }

  void getData(void* data) const override {
    auto& r = *static_cast<PutRecord*>(data);
    // Each field is read with its own array size as the limit.
    readLine(value, r.value, sizeof r.value);
    readLine(file, r.file, sizeof r.file);
    readLine(offset, r.offset, sizeof r.offset);
    r.options = options->bits();
    r.dataSize = dataSize->index();
  }

 private:
  finalcut::FLineEdit* value;
  finalcut::FLineEdit* file;
  finalcut::FLineEdit* offset;
  TCluster* options;
  TCluster* dataSize;
};

}  // namespace

void putDialog(TMainApp& mainApp, int currentWin, const XStr& offsetText, const CommandSink& execute,
               std::optional<int> listWidth) {
  PutRecord& record = putRecord();
  setSlotField(record.file, currentWin);
  // An empty offset text keeps whatever offset the record already held.
  if (!offsetText.empty()) setField(record.offset, offsetText.c_str());
  // From a list the size is Auto, which writes the list's width at its
  // offsets and refuses a value wider than that; an explicit size would
  // cut a wider value instead.
  if (listWidth) record.dataSize = 0;
  // Cancel composes and executes nothing.
  if (runRecordDialog<TPutDialog>(mainApp.desktop(), record) == cmCancel) return;
  execute(composePut(record));
}

}  // namespace brenmarrow
