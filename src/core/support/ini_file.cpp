#include "core/support/ini_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/support/check.h"

namespace brenmarrow {

namespace {

bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

const char* skipWhite(const char* s) {
  while (isWhite(*s)) ++s;
  return s;
}

bool onlyWhite(const char* s) { return *skipWhite(s) == 0; }

// A heap copy of [begin, end) with trailing white space cut; the first
// character is never cut.
char* copyTrimmed(const char* begin, const char* end) {
  while (end - begin > 1 && isWhite(end[-1])) --end;
  size_t length = static_cast<size_t>(end - begin);
  char* copy = new char[length + 1];
  std::memcpy(copy, begin, length);
  copy[length] = 0;
  return copy;
}

char* copyRange(const char* begin, const char* end) {
  size_t length = static_cast<size_t>(end - begin);
  char* copy = new char[length + 1];
  std::memcpy(copy, begin, length);
  copy[length] = 0;
  return copy;
}

const char* findAny(const char* s, const char* stops) {
  while (*s && !std::strchr(stops, *s)) ++s;
  return s;
}
}  // namespace

bool keyEquals(const char* a, const char* b) {
  a = skipWhite(a);
  b = skipWhite(b);
  while (*a && *b) {
    if (lowerAscii(*a) != lowerAscii(*b)) return false;
    ++a;
    ++b;
  }
  return onlyWhite(a) && onlyWhite(b);
}

IniNode::IniNode(const XStr& line) { parse(line); }

IniNode::~IniNode() { freeTexts(); }

void IniNode::freeTexts() {
  delete[] name;
  delete[] value;
  name = nullptr;
  value = nullptr;
}

void IniNode::parse(const XStr& line) {
  freeTexts();
  isSection = 0;
  isComment = 0;
  const char* s = skipWhite(line.c_str());
  if (*s == 0) return;
  if (*s == '[') {
    isSection = 1;
    name = copyRange(s + 1, findAny(s + 1, "]\n"));
    return;
  }
  if (*s == ';') {
    isComment = 1;
    const char* end = findAny(s + 1, "\n");
    // A carriage return at the end would be taken for part of the line end
    // once the comment is written back, so it is not part of the text.
    while (end > s + 1 && end[-1] == '\r') --end;
    name = copyRange(s + 1, end);
    return;
  }
  const char* keyEnd = findAny(s, "=\n");
  name = copyTrimmed(s, keyEnd);
  if (*keyEnd == 0) return;
  const char* v = skipWhite(keyEnd + 1);
  if (*v == 0) return;
  value = copyTrimmed(v, findAny(v, "\n"));
}

XStr IniNode::toString() const {
  // Joined rather than formatted, so that long lines are never cut.
  if (isSection) return XStr("[") + XStr(name) + XStr("]");
  if (isComment) return XStr(";") + XStr(name);
  if (!name && !value) return XStr();
  return XStr(name) + XStr(" = ") + XStr(value);
}

IniFile::IniFile(const XStr& fileName) { load(fileName); }

IniFile::~IniFile() { freeAll(); }

void IniFile::freeAll() {
  while (head) {
    IniNode* next = head->next;
    delete head;
    head = next;
  }
}

int IniFile::load(const XStr& fileName) {
  freeAll();
  path = fileName;
  std::FILE* f = std::fopen(fileName.c_str(), "r");
  if (!f) return 0;
  char* buffer = nullptr;
  size_t capacity = 0;
  int lines = 0;
  IniNode* last = nullptr;
  ssize_t got;
  // Lines of any length are read whole, so a save never splits one.
  while ((got = getline(&buffer, &capacity, f)) > 0) {
    if (buffer[got - 1] == '\n') buffer[--got] = 0;
    if (got > 0 && buffer[got - 1] == '\r') buffer[--got] = 0;
    IniNode* node = new IniNode(XStr(buffer));
    (last ? last->next : head) = node;
    last = node;
    ++lines;
  }
  std::free(buffer);
  std::fclose(f);
  return lines;
}

bool IniFile::save(const XStr& fileName) const {
  std::FILE* f = std::fopen(fileName.c_str(), "w");
  if (!f) return false;
  bool ok = true;
  for (IniNode* n = head; n; n = n->next) {
    XStr text = n->toString();
    if (std::fputs(text.c_str(), f) < 0 || std::fputc('\n', f) == EOF) ok = false;
  }
  if (std::fclose(f) != 0) ok = false;
  return ok;
}

XStr IniFile::get(const XStr& key, IniNode* start) const {
  for (IniNode* n = start ? start : head; n; n = n->next) {
    if (n->isSection) break;
    if (n->isComment || !n->name) continue;
    if (keyEquals(n->name, key.c_str())) return XStr(n->value);
  }
  return XStr();
}

int16_t IniFile::getBool(const XStr& key, int16_t def, IniNode* start) const {
  XStr v = get(key, start).toLower();
  static const char* const yes[] = {"true", "1", "yes", "t", "y"};
  static const char* const no[] = {"false", "0", "no", "f", "n"};
  for (const char* w : no)
    if (v == XStr(w)) return 0;
  for (const char* w : yes)
    if (v == XStr(w)) return 1;
  return def;
}

IniNode* IniFile::nextSection(IniNode* start) const {
  for (IniNode* n = start ? start : head; n; n = n->next)
    if (n->isSection) return n;
  return nullptr;
}

IniNode* IniFile::insertAfter(const XStr& line, IniNode* predecessor) {
  IniNode* node = new IniNode(line);
  if (predecessor) {
    node->next = predecessor->next;
    predecessor->next = node;
  } else {
    node->next = head;
    head = node;
  }
  return node;
}

void IniFile::remove(IniNode* node) {
  BM_CHECK(node);
  if (node == head) {
    head = node->next;
  } else {
    IniNode* p = head;
    while (p && p->next != node) p = p->next;
    BM_CHECK(p);
    p->next = node->next;
  }
  delete node;
}

IniNode* IniFile::prev(IniNode* line) const {
  if (!line || line == head) return nullptr;
  IniNode* p = head;
  while (p && p->next != line) p = p->next;
  BM_CHECK(p);
  return p;
}

}  // namespace brenmarrow
