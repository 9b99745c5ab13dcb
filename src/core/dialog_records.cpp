/*
 * Keeps one record each for the search, put and compare dialogs, as statics made on first use, and
 * turns a filled record back into the command line the interpreter reads. The compose functions
 * join fields with single spaces and append option words from bit flags. They map the data-size
 * index through the value kinds table, and each line ends with a space. setField copies text into
 * a fixed buffer, and otherOpenSlot picks an open file slot other than a given one.
 */
#include "core/dialog_records.h"

#include <cstring>

#include "core/support/check.h"
#include "core/value_kinds.h"

namespace brenmarrow {

namespace {

XStr field(const char* text) { return XStr(text); }

}  // namespace

SearchRecord& searchRecord() {
  static SearchRecord record;
  return record;
}

PutRecord& putRecord() {
  static PutRecord record;
  return record;
}

CompareRecord& compareRecord() {
  static CompareRecord record;
  return record;
}

bool setField(char* dest, std::size_t size, const char* text) {
  // Text that does not fit size bytes with its terminator leaves dest empty and returns false
  // instead of being cut: size 6 takes at most 5 characters.
  BM_CHECK(size > 0);
  const std::size_t len = std::strlen(text);
  if (len >= size) {
    dest[0] = '\0';
    return false;
  }
  std::memcpy(dest, text, len + 1);
  return true;
}

XStr dataSizeWord(int index) {
  // Index 0 means no size option and gives the empty text; index i names row i-1.
  if (index < 1 || index > valueKindCount()) return XStr();
  return XStr(valueKindAt(index - 1).option) + " ";
}

uint16_t dataSizeIndexOfWidth(int width) {
  return static_cast<uint16_t>(valueKindIndex(ValueClass::integer, width) + 1);
}

// The step and range options that close search and compare lines.
static XStr rangeOptions(const char* alignment, const char* start, const char* stop) {
  return XStr("alignment=") + field(alignment) + " start=" + field(start) + " stop=" + field(stop) + " ";
}

int otherOpenSlot(int first, const bool* open, int lastOpenSlot) {
  // With no slot open, the given slot comes back.
  if (lastOpenSlot < 1) return first;
  // A first outside 1..lastOpenSlot starts the walk at slot 1.
  int start = first >= 1 && first <= lastOpenSlot ? first : lastOpenSlot;
  for (int step = 1; step <= lastOpenSlot; ++step) {
    // Cycles after start: with first 3 and lastOpenSlot 3, the slots are tried in the order 1, 2,
    // 3.
    int slot = (start - 1 + step) % lastOpenSlot + 1;
    if (slot != first && open[slot]) return slot;
  }
  // Reached when no other slot is open.
  return first;
}

const char* changeWordChoice(int index) {
  static const char* const words[changeChoices] = {nullptr, "changed", "unchanged", "increased", "decreased"};
  // Index 0 and indexes out of range give null, which means the typed value is used.
  return index > 0 && index < changeChoices ? words[index] : nullptr;
}

namespace {

// The data word: the typed value, or the chosen change word. Only an
// increase or decrease takes an amount; changed and unchanged leave the
// typed value out, as their words take none.
XStr searchDataWord(const SearchRecord& r) {
  const char* word = changeWordChoice(r.change);
  if (!word) return field(r.value);
  // Indexes 3 and 4 are increased and decreased; without a typed amount the bare word is used.
  const bool byAmount = r.change >= 3 && r.value[0] != '\0';
  return byAmount ? XStr(word) + "=" + field(r.value) : XStr(word);
}

}  // namespace

XStr composeSearch(const SearchRecord& r) {
  XStr line = "search ";
  line += field(r.file) + " ";
  line += searchDataWord(r) + " ";
  if (r.options & searchOptAnd) line += "and ";
  if (r.drift[0] != '\0') line += XStr("drift=") + field(r.drift) + " ";
  if (r.options & searchOptMotorola) line += "motorola ";
  line += dataSizeWord(r.dataSize);
  line += rangeOptions(r.alignment, r.start, r.stop);
  return line;
}

XStr composePut(const PutRecord& r) {
  XStr line = "put ";
  line += field(r.file) + " ";
  line += field(r.offset) + " ";
  line += field(r.value) + " ";
  if (r.options & putOptMotorola) line += "motorola ";
  line += dataSizeWord(r.dataSize);
  return line;
}

XStr composeCompare(const CompareRecord& r) {
  XStr line = "compare ";
  line += field(r.file1) + " ";
  line += XStr(compareOperatorAt(r.op).text) + " ";
  line += field(r.file2) + " ";
  if (r.options & compareOptAnd) line += "and ";
  if (r.options & compareOptMotorola) line += "motorola ";
  line += dataSizeWord(r.dataSize);
  line += rangeOptions(r.alignment, r.start, r.stop);
  return line;
}

}  // namespace brenmarrow
