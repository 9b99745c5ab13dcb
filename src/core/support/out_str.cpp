#include "core/support/out_str.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/support/check.h"

namespace brenmarrow {

OutStr lang;

namespace {
constexpr int growBy = 100;
// The table counts with 16 bits; a larger file is read up to this entry.
constexpr int maxEntries = 32767 - growBy;

// Replaces the escapes of one language file line: \n line feed, \s blank,
// \0 ends the text, a trailing backslash ends it too, any other escaped
// character stands for itself.
XStr unescape(const char* s, size_t length) {
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (i + 1 >= length) break;
    char c = s[++i];
    if (c == '0') break;
    out += c == 'n' ? '\n' : c == 's' ? ' ' : c;
  }
  return XStr(out.c_str());
}
}  // namespace

OutStr::~OutStr() { clear(); }

void OutStr::clear() {
  for (int i = 0; i < pos; ++i) delete strTab[i];
  delete[] strTab;
  strTab = nullptr;
  size = 0;
  pos = 0;
}

// Reads the next line that is not a comment, with its escapes replaced.
// False when nothing more could be read; the line is then empty.
bool OutStr::readLine(XStr& line) {
  char* buffer = nullptr;
  size_t capacity = 0;
  for (;;) {
    ssize_t got = getline(&buffer, &capacity, input);
    if (got <= 0) {
      std::free(buffer);
      line = XStr();
      return false;
    }
    size_t length = static_cast<size_t>(got);
    if (buffer[length - 1] == '\n') --length;
    if (length > 0 && buffer[length - 1] == '\r') --length;
    if (length >= 2 && buffer[0] == '/' && buffer[1] == '/') continue;
    bool literalBracket = length == 2 && buffer[0] == '\\' && (buffer[1] == '[' || buffer[1] == ']');
    buffer[length] = 0;
    line = literalBracket ? XStr(buffer) : unescape(buffer, length);
    std::free(buffer);
    return true;
  }
}

void OutStr::addEntry(const XStr& text) {
  BM_CHECK(pos<=size);
  if (pos == size) {
    XStr** bigger = new XStr*[size + growBy];
    if (strTab) std::memcpy(bigger, strTab, sizeof(XStr*) * size);
    delete[] strTab;
    strTab = bigger;
    size = static_cast<int16_t>(size + growBy);
  }
  strTab[pos++] = new XStr(text);
}

int OutStr::load(const XStr& path) {
  XStr name = path.contains(XStr(".")) ? path : path + XStr(".lng");
  return read(std::fopen(name.c_str(), "re"));
}

int OutStr::loadBytes(const char* bytes, size_t length) {
  if (length == 0) {
    clear();
    addEntry(XStr());
    return 1;
  }
  return read(fmemopen(const_cast<char*>(bytes), length, "r"));
}

int OutStr::read(std::FILE* f) {
  if (!f) return 0;
  input = f;
  clear();
  const XStr open("["), close("]"), escapedOpen("\\["), escapedClose("\\]");
  bool more = true;
  while (more && pos < maxEntries) {
    XStr line;
    more = readLine(line);
    if (line == open) {
      XStr block;
      while (more) {
        more = readLine(line);
        if (line == close) break;
        block += line == escapedClose ? close : line == escapedOpen ? open : line;
      }
      addEntry(block);
    } else if (line == escapedClose) {
      addEntry(close);
    } else if (line == escapedOpen) {
      addEntry(open);
    } else {
      addEntry(line);
    }
  }
  std::fclose(f);
  input = nullptr;
  return 1;
}

const XStr& OutStr::entry(int no) const {
  BM_CHECK(no!=0);
  BM_CHECK(no>0);
  BM_CHECK(no<pos);
  BM_CHECK(strTab);
  return *strTab[no];
}

const char* lngText(int no) { return lang.entry(no).c_str(); }

const XStr& lngStr(int no) { return lang.entry(no); }

}  // namespace brenmarrow
