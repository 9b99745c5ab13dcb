// The kinds of value the command language speaks, one row per kind and
// width: the one table that the number words, the options, the scans, put,
// print, the lists' info files and the dialogs read. Adding a width is one
// row here and one dialog text in the language file.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

// Texts have no row: their width is the text's length.
enum class ValueClass : uint8_t { integer, floating, text };

struct ValueKind {
  ValueClass kind;
  int width;                // bytes
  const char* sizeLetters;  // letters that, ending a number word, ask for this kind ("" for none)
  const char* option;       // the option words a command line asks for this kind with
  int dialogText;           // the dialogs' radio-button text
};

// The rows, in the order the dialogs offer them after "Auto".
int valueKindCount();
// Row index (0 .. valueKindCount() - 1); any other index halts the program.
const ValueKind& valueKindAt(int index);
// The row of an integer width, or null when no row has it.
const ValueKind* integerKindOfWidth(int width);
// The row a size letter asks for (either case), or null.
const ValueKind* kindOfSizeLetter(char letter);
// The row index (0 ..) of a kind and width, or -1.
int valueKindIndex(ValueClass kind, int width);
// The widths an integer takes, as the option messages list them: "1, 2, 4".
XStr integerWidthsText();
// The size letters, as messages list them: "s, i, l".
XStr sizeLettersText();

// The name of a kind in a list's info file ("integer", "float", "text"), and back;
// false for a name no row has.
const char* valueClassName(ValueClass kind);
bool valueClassNamed(const char* name, ValueClass& kind);

// The unsigned value of width (1..8) bytes at bytes, high byte first when asked.
uint64_t loadUnsigned(const uint8_t* bytes, int width, bool highByteFirst);
// The same bytes read as a two's complement signed value.
int64_t loadSigned(const uint8_t* bytes, int width, bool highByteFirst);
// The value of the bytes as a viewer shows it: an integer as its unsigned
// value with the signed one after it when the top bit is set ("65535 (-1)").
XStr formatValue(const uint8_t* bytes, const ValueKind& kind, bool highByteFirst);
// The same for a list's kind and width; a text shows as a quoted word
// with escapes for bytes outside printable ASCII ("Hero\x00").
XStr formatValue(const uint8_t* bytes, ValueClass kind, int width, bool highByteFirst);

}  // namespace brenmarrow
