// The data records of the search, put and compare dialogs and the command
// lines composed from them. A record lives for the whole run, so a dialog
// opens with the fields of its last accepted use; the fields are the texts
// the user typed, put into the line as they are (the interpreter judges
// them), and the line always ends with a blank.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/engine/compare_operators.h"
#include "core/support/xstr.h"

namespace brenmarrow {

// Options bits shared by the records.
constexpr uint16_t searchOptAnd = 1u << 0;
constexpr uint16_t searchOptMotorola = 1u << 1;
constexpr uint16_t putOptMotorola = 1u << 0;
constexpr uint16_t compareOptAnd = 1u << 0;
constexpr uint16_t compareOptMotorola = 1u << 1;

// Data size index: 0 leaves the size to the interpreter, 1.. ask for the
// rows of the value kinds table in order.
// Offsets are typed as text of at most 11 characters, enough for any
// 32-bit number ("-2147483648"), so an offset is never cut into another one.
constexpr std::size_t offsetFieldSize = 12;

struct SearchRecord {
  char value[128] = "";
  char file[5] = "";  // set from the current slot at each opening
  char alignment[5] = "1";
  char start[offsetFieldSize] = "0";
  char stop[offsetFieldSize] = "0";
  uint16_t options = 0;
  uint16_t dataSize = 0;
  // How far a narrowing pass looks around each earlier offset; empty
  // leaves the option out of the line.
  char drift[offsetFieldSize] = "";
  // 0 searches for the typed value; 1..4 for a change of the value since
  // the snapshot (changeWordChoice), the typed value, when there is one,
  // being the amount of an increase or decrease.
  uint16_t change = 0;
};

struct PutRecord {
  char value[128] = "";
  char file[5] = "";  // set from the current slot at each opening
  char offset[offsetFieldSize] = "0";
  uint16_t options = 0;
  uint16_t dataSize = 0;
};

struct CompareRecord {
  char file1[5] = "";  // both set from the current slot at each opening
  char file2[5] = "";
  char start[offsetFieldSize] = "0";
  char stop[offsetFieldSize] = "0";
  uint16_t op = 1;  // "!=": an index of compareOperatorAt
  char alignment[5] = "1";
  uint16_t options = 0;
  uint16_t dataSize = 0;
};

// The put dialog's offset field holds at most this many characters.
constexpr int putOffsetLength = static_cast<int>(sizeof(PutRecord::offset)) - 1;

// The data size index of an integer width in bytes; 0 (the interpreter's
// choice) for a width no row has, an unknown one included.
uint16_t dataSizeIndexOfWidth(int width);

// The records of this run.
SearchRecord& searchRecord();
PutRecord& putRecord();
CompareRecord& compareRecord();

// Copies text into a field of size bytes; a text that does not fit leaves
// the field empty (never a shortened text) and gives false.
bool setField(char* field, std::size_t size, const char* text);
template <std::size_t N>
bool setField(char (&field)[N], const char* text) {
  return setField(field, N, text);
}
// The slot number as "%d" text into a file field.
template <std::size_t N>
void setSlotField(char (&field)[N], int slot) {
  setField(field, N, XStr::format("%d", slot).c_str());
}

// The option words of data size index (its row's, then a blank); "" for
// Auto and any index without a row.
XStr dataSizeWord(int index);

// The slot a comparison with first starts with: the next open slot after
// first (counting on from 9 to 1), or first when no other is open. open
// has one entry for each slot 0..lastOpenSlot; entry 0 is never a slot.
int otherOpenSlot(int first, const bool* open, int lastOpenSlot);

// The change words the search dialog offers, for change index 1..4; null
// for any other index.
constexpr int changeChoices = 5;
const char* changeWordChoice(int index);

XStr composeSearch(const SearchRecord& r);
XStr composePut(const PutRecord& r);
XStr composeCompare(const CompareRecord& r);

}  // namespace brenmarrow
