/*
 * Builds the controls of a record dialog at fixed client cells and moves text between its input
 * lines and the record's character fields. TCluster holds the toggle buttons of one check-box or
 * radio group with their hot-key letters, in step by index, and reads or sets them as a bit mask
 * or a single index. TRecordDialog owns its clusters, routes Alt-digit keys to them and, on
 * destruction, removes the callbacks its labels hooked on their targets. The buttons, lines and
 * labels are created with the dialog as their parent; the clusters sit in the dialog's own list.
 */
#include "ui/record_dialog.h"

#include <cstring>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "core/value_kinds.h"
#include "ui/enter_passing.h"
#include "ui/field_line.h"
#include "ui/hotkey_text.h"

namespace brenmarrow {

namespace {

using CheckBox = EnterPassing<finalcut::FCheckBox>;
using RadioButton = EnterPassing<finalcut::FRadioButton>;

// Corner form becomes FINAL CUT geometry with the size b minus a, so (2, 3, 12, 4) gives a widget
// 10 cells wide and 1 row high at (2, 3).
void place(finalcut::FWidget& w, int ax, int ay, int bx, int by) {
  // Layout bounds are client cells: (1, 1) is the first cell inside the
  // frame, as in a FINAL CUT dialog's client area.
  w.setGeometry(finalcut::FPoint{ax, ay},
                finalcut::FSize{static_cast<std::size_t>(bx - ax), static_cast<std::size_t>(by - ay)});
}

// A window 40 wide and 10 high becomes a dialog 40 wide and 11 high at the same corner.
Rect dialogBounds(const Rect& window) { return Rect{window.x, window.y, window.width, window.height + 1}; }

}  // namespace

// Bit i is set for each checked item i, and items past the sixteenth are not counted: three items
// with the first and third checked give binary 101, which is 5.
uint16_t TCluster::bits() const {
  uint16_t b = 0;
  for (std::size_t i = 0; i < items.size() && i < 16; i++)
    if (items[i]->isChecked()) b = static_cast<uint16_t>(b | (1u << i));
  return b;
}

// Every item up to the sixteenth is written, so items whose bit is clear end unchecked; later
// items keep their state.
void TCluster::setBits(uint16_t b) {
  for (std::size_t i = 0; i < items.size() && i < 16; i++) items[i]->setChecked((b >> i) & 1u);
}

// The first checked item wins; with none checked the answer is 0, the same as when the first item
// is checked.
uint16_t TCluster::index() const {
  for (std::size_t i = 0; i < items.size(); i++)
    if (items[i]->isChecked()) return static_cast<uint16_t>(i);
  return 0;
}

// Every item is written, so with at least one item exactly one ends checked; an empty cluster
// stays as it is.
void TCluster::setIndex(uint16_t i) {
  if (i >= items.size()) i = 0;
  for (std::size_t n = 0; n < items.size(); n++) items[n]->setChecked(n == i);
}

// Hot keys are matched in item order, so if two items share a letter only the first reacts. Every
// item is redrawn because a radio press also unchecks the others.
bool TCluster::press(char hotkey) {
  for (std::size_t i = 0; i < items.size(); i++) {
    if (hotkeys[i] != hotkey) continue;
    items[i]->setFocus();
    if (radio)
      setIndex(static_cast<uint16_t>(i));
    else
      items[i]->setChecked(!items[i]->isChecked());
    for (auto* item : items) item->redraw();
    return true;
  }
  return false;
}

TRecordDialog::TRecordDialog(finalcut::FWidget* desktop, const XStr& title, const Rect& windowBounds)
    : CmdDialog{desktop, title, dialogBounds(windowBounds)} {}

TRecordDialog::~TRecordDialog() {
  // A label hooks its target's destruction and never lets go.
  for (auto& [target, label] : labelled) target->delCallback(static_cast<finalcut::FLabel*>(label));
}

// Alt-1 .. Alt-9 become the digits '1' .. '9', so Alt-3 gives k - first = 2 and the digit '3'. The
// clusters are asked in the order they were added, and the first that has the digit takes the key;
// any other key, or a digit that no cluster claims, goes to CmdDialog.
void TRecordDialog::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto k = static_cast<unsigned>(ev->key());
  const auto first = static_cast<unsigned>(finalcut::FKey::Meta_1);
  if (k >= first && k <= static_cast<unsigned>(finalcut::FKey::Meta_9)) {
    const char digit = static_cast<char>('1' + (k - first));
    for (auto& cluster : clusters)
      if (cluster->press(digit)) {
        ev->accept();
        return;
      }
  }
  CmdDialog::onKeyPress(ev);
}

// maxLength counts the terminating zero, so a record field of 9 bytes lets the line hold 8
// characters.
finalcut::FLineEdit* TRecordDialog::addLine(int ax, int ay, int bx, int by, int maxLength) {
  auto* line = new TFieldLine{this};
  place(*line, ax, ay, bx, by);
  line->setMaxLength(static_cast<std::size_t>(maxLength - 1));
  line->unsetShadow();
  return line;
}

// The pair is kept so that the destructor can remove the callback the label left on its target.
void TRecordDialog::addLabel(int ax, int ay, int bx, int by, const XStr& text, finalcut::FWidget* target) {
  auto* label = new finalcut::FLabel{labelText(text), this};
  place(*label, ax, ay, bx, by);
  label->setAccelWidget(target);
  labelled.emplace_back(target, label);
}

// Items go one to a row from ay downwards, each spanning ax to bx. The hot-key letter is pushed in
// step with the item, so index i means the same button in both vectors.
template <typename Item>
TCluster* TRecordDialog::addCluster(int ax, int ay, int bx, const std::vector<XStr>& texts) {
  clusters.push_back(std::make_unique<TCluster>());
  TCluster* cluster = clusters.back().get();
  int row = ay;
  for (const XStr& text : texts) {
    auto* item = new Item{labelText(text), this};
    place(*item, ax, row, bx, row + 1);
    row++;
    cluster->items.push_back(item);
    cluster->hotkeys.push_back(hotkeyLetter(text.c_str()));
  }
  return cluster;
}

// The first item is the one a cluster's label focuses.
void TRecordDialog::addLabel(int ax, int ay, int bx, int by, const XStr& text, const TCluster* target) {
  // The cluster must have at least one item.
  addLabel(ax, ay, bx, by, text, target->items.front());
}

// The bottom bound is ignored: the cluster takes as many rows as it has texts.
TCluster* TRecordDialog::addCheckBoxes(int ax, int ay, int bx, int, const std::vector<XStr>& texts) {
  return addCluster<CheckBox>(ax, ay, bx, texts);
}

TCluster* TRecordDialog::addRadioButtons(int ax, int ay, int bx, int, const std::vector<XStr>& texts) {
  TCluster* cluster = addCluster<RadioButton>(ax, ay, bx, texts);
  // press checks a radio item instead of toggling it only when this flag is set.
  cluster->radio = true;
  for (auto* item : cluster->items)
    item->addCallback("toggled", [cluster, item] {
      if (!item->isChecked()) return;
      for (auto* other : cluster->items)
        if (other != item && other->isChecked()) other->setChecked(false), other->redraw();
    });
  return cluster;
}

// Auto comes first, so the value kind at table row i is button i + 1. With four value kinds the
// five buttons take rows ay + 1 to ay + 5 under the label.
TCluster* TRecordDialog::addDataSizeGroup(int ax, int ay) {
  constexpr int width = 13;
  std::vector<XStr> texts{lngStr(txt::sizeAutoItem)};
  for (int i = 0; i < valueKindCount(); ++i) texts.push_back(lngStr(valueKindAt(i).dialogText));
  const int rows = static_cast<int>(texts.size());
  TCluster* group = addRadioButtons(ax, ay + 1, ax + width, ay + 1 + rows, texts);
  addLabel(ax, ay, ax + width, ay + 1, lngStr(txt::labelDataSize), group);
  return group;
}

void TRecordDialog::addButtons(int okX, int cancelX, int y, int width) {
  addButton(lngStr(txt::buttonOk), cmOK, okX, y, width);
  addButton(lngStr(txt::buttonCancel), cmCancel, cancelX, y, width);
  defaultCommand = cmOK;
}

// The window's focus widget is preferred over the global one. Offering a line its own text leaves
// that text selected; a focused control that is not an input line is left alone.
void TRecordDialog::selectFocusedLine() {
  finalcut::FWidget* focused = getWindowFocusWidget();
  if (!focused) focused = getFocusWidget();
  if (auto* line = dynamic_cast<TFieldLine*>(focused)) line->offer(line->getText());
}

// size must be at least 1. At most size - 1 bytes are copied and the field always ends with a
// zero, so a size of 9 keeps the first 8 characters.
void TRecordDialog::readLine(const finalcut::FLineEdit* line, char* field, std::size_t size) {
  const std::string text = line->getText().toString();
  // The line's maximum length keeps the text within the field.
  std::strncpy(field, text.c_str(), size - 1);
  field[size - 1] = '\0';
}

void TRecordDialog::showLine(finalcut::FLineEdit* line, const char* field) {
  line->setText(finalcut::FString{field});
}

}  // namespace brenmarrow
