// DataValue: the bytes of a value to search for or to write, read from a
// data word of a command line (a number or a quoted text with escapes).
#pragma once

#include <cstdint>
#include <vector>

#include "core/support/xstr.h"

namespace brenmarrow {

struct DataValue {
  // The bytes to look for or to write; none when the word gave no value.
  std::vector<uint8_t> bytes;
  // A number word (not a quoted text), and its value.
  bool isNumber = false;
  int64_t number = 0;
  // The word is a number outside -2147483648..4294967295 (it has no bytes).
  bool beyond32Bits = false;
  // A size letter of the word gave the width.
  bool sized = false;
  // The word starts as a number but does not end as one (no bytes).
  bool malformed = false;

  int32_t length() const { return static_cast<int32_t>(bytes.size()); }
};

// How a word reads as a number.
enum class NumberReading { none, whole, malformed };

struct ValueKind;

// A number word: an optional sign, then 0x and hexadecimal digits, a
// leading 0 and octal digits, or decimal digits, then at most one size
// letter of the value kinds table, and nothing else. Digits beyond the
// 64-bit range saturate. none when no digit follows the sign (the word is
// no number at all), malformed when the word starts as a number but does
// not end as one ("12abc", "0x", "08"). sized, when given, gets the row
// of the size letter (null without one).
NumberReading readNumberWord(const char* word, int64_t& value, const ValueKind** sized = nullptr);

// The value of a data word; a number beyond 32 bits gives no bytes and sets
// beyond32Bits.
DataValue parseData(const XStr& word);
// The number fits n bytes, read as signed or as unsigned.
bool fitsBytes(int64_t number, int n);
// Bytes reversed for a length of 2, 4 or 8; any other length is copied as is.
DataValue swapped(const DataValue& v);
// Cuts bytes off the end, or pads the end to n (>= 1) bytes: a negative
// number with 0xff bytes (its value stays), anything else with zero bytes.
void resize(DataValue& v, int16_t n);
// The value as a command's options ask for it: resized to dataSize bytes
// (0 keeps its length), then swapped when motorola is set. False when the
// bytes no longer hold the whole value (a number too large for the size, a
// text cut short).
bool shapeValue(DataValue& v, int16_t dataSize, bool motorola);

// "40 e2 01 00": count bytes as the log shows them.
XStr hexBytes(const uint8_t* bytes, int32_t count);
// "1 byte", "4 bytes".
XStr byteCountText(int32_t count);

class Frontend;
// Logs that word starts as a number but is none, naming the forms a number
// takes; true when it was (the command then ends).
bool refuseMalformed(const DataValue& v, const XStr& word, Frontend& frontend);
// Logs that word is a number beyond 32 bits, which no command uses; true
// when it was (the command then ends).
bool refuseBeyond32Bits(const DataValue& v, const XStr& word, Frontend& frontend);
// After shapeValue returned fits: logs, when the value did not fit, which
// bytes will be used for word.
void reportMisfit(const DataValue& v, const XStr& word, bool fits, Frontend& frontend);

}  // namespace brenmarrow
