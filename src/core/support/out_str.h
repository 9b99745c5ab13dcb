// The language string table: numbered texts loaded from a language file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/support/xstr.h"

namespace brenmarrow {

class OutStr {
 public:
  OutStr() = default;
  ~OutStr();
  OutStr(const OutStr&) = delete;
  OutStr& operator=(const OutStr&) = delete;

  // 1 when the file was opened and read, 0 when it cannot be opened (the
  // table then keeps what it held). A path without any "." gets ".lng".
  int load(const XStr& path);
  // The same from the bytes of a language file held in memory.
  int loadBytes(const char* bytes, size_t length);
  void clear();
  // Appends a text under the next number (the heading is number 0).
  void add(const XStr& text) { addEntry(text); }

  const XStr& entry(int no) const;  // checked lookup
  int16_t count() const { return pos; }

 private:
  int read(std::FILE* f);
  bool readLine(XStr& line);
  void addEntry(const XStr& text);

  XStr** strTab = nullptr;
  int16_t size = 0;
  int16_t pos = 0;
  std::FILE* input = nullptr;
};

// The program-wide table, loaded once at start-up.
extern OutStr lang;

const char* lngText(int no);
const XStr& lngStr(int no);

// The highest text number the program looks up.
constexpr int highestLanguageText = 329;

}  // namespace brenmarrow
