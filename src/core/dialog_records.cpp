#include "core/dialog_records.h"

#include <cstring>

#include "core/support/check.h"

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
  BM_CHECK(size > 0);
  const std::size_t len = std::strlen(text);
  if (len >= size) {
    dest[0] = '\0';
    return false;
  }
  std::memcpy(dest, text, len + 1);
  return true;
}

const char* dataSizeWord(int index) {
  switch (index) {
    case 1:
      return "dataSize=1 ";
    case 2:
      return "dataSize=2 ";
    case 3:
      return "dataSize=4 ";
    default:
      return "";
  }
}

uint16_t dataSizeIndexOfWidth(int width) {
  switch (width) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 3;
    default:
      return 0;
  }
}

// The step and range options that close search and compare lines.
static XStr rangeOptions(const char* alignment, const char* start, const char* stop) {
  return XStr("alignment=") + field(alignment) + " start=" + field(start) + " stop=" + field(stop) + " ";
}

const char* changeWordChoice(int index) {
  static const char* const words[changeChoices] = {nullptr, "changed", "unchanged", "increased", "decreased"};
  return index > 0 && index < changeChoices ? words[index] : nullptr;
}

namespace {

// The data word: the typed value, or the chosen change word. Only an
// increase or decrease takes an amount; changed and unchanged leave the
// typed value out, as their words take none.
XStr searchDataWord(const SearchRecord& r) {
  const char* word = changeWordChoice(r.change);
  if (!word) return field(r.value);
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
