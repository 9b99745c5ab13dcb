// DataValue: the bytes of a value to search for or to write, read from a
// data word of a command line (a number or a quoted text with escapes).
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

class DataValue {
 public:
  DataValue();
  ~DataValue();
  DataValue(const DataValue& o);
  DataValue(DataValue&& o) noexcept;
  DataValue& operator=(const DataValue& o);
  DataValue& operator=(DataValue&& o) noexcept;

  // Invariant: bytes has room for at least max(4, length) bytes.
  uint8_t* bytes;
  int32_t length = 0;  // 0: the word gave no value

 private:
  void takeCopyOf(const DataValue& o);
};

// A number word read by the rules of C's strtol with base 0: optional blanks
// and sign, then 0x for hexadecimal, a leading 0 for octal, else decimal,
// stopping at the first character that cannot continue the number. Digits
// beyond the 64-bit range saturate. False when no digit could be read.
bool readNumberWord(const char* word, int64_t& value);

DataValue parseData(const XStr& word);
// Bytes reversed for a length of 2 or 4; any other length is copied as is.
DataValue swapped(const DataValue& v);
// Cuts bytes off the end or pads the end with zero bytes to n (>= 1) bytes.
void resize(DataValue& v, int16_t n);
// The value as a command's options ask for it: resized to dataSize bytes
// (0 keeps its length), then swapped when motorola is set.
void shapeValue(DataValue& v, int16_t dataSize, bool motorola);

}  // namespace brenmarrow
