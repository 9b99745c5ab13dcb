#include "core/support/ini_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/support/atomic_file.h"
#include "core/support/check.h"

namespace brenmarrow {

namespace {

bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t skipWhite(std::string_view s, std::size_t from) {
  while (from < s.size() && isWhite(s[from])) ++from;
  return from;
}

bool onlyWhite(std::string_view s) { return skipWhite(s, 0) == s.size(); }

// [begin, end) of s with trailing white space cut; the first character is
// never cut.
std::string trimmed(std::string_view s, std::size_t begin, std::size_t end) {
  while (end - begin > 1 && isWhite(s[end - 1])) --end;
  return std::string(s.substr(begin, end - begin));
}

// The first position at or after from that holds one of stops, or the end.
std::size_t findAny(std::string_view s, std::size_t from, std::string_view stops) {
  const std::size_t at = s.find_first_of(stops, from);
  return at == std::string_view::npos ? s.size() : at;
}

}  // namespace

bool keyEquals(std::string_view a, std::string_view b) {
  std::size_t i = skipWhite(a, 0);
  std::size_t j = skipWhite(b, 0);
  for (; i < a.size() && j < b.size(); ++i, ++j)
    if (lowerAscii(a[i]) != lowerAscii(b[j])) return false;
  return onlyWhite(a.substr(i)) && onlyWhite(b.substr(j));
}

IniNode::IniNode(std::string_view line) { parse(line); }

void IniNode::keepAsRead(std::string_view line, std::string_view end) {
  asRead = std::string(line);
  lineEnd = std::string(end);
}

void IniNode::parse(std::string_view line) {
  asRead.reset();
  name.reset();
  value.reset();
  isSection = 0;
  isComment = 0;
  const std::size_t s = skipWhite(line, 0);
  if (s == line.size()) return;
  if (line[s] == '[') {
    isSection = 1;
    name = std::string(line.substr(s + 1, findAny(line, s + 1, "]\n") - (s + 1)));
    return;
  }
  if (line[s] == ';') {
    isComment = 1;
    std::size_t end = findAny(line, s + 1, "\n");
    // A carriage return at the end would be taken for part of the line end
    // once the comment is written back, so it is not part of the text.
    while (end > s + 1 && line[end - 1] == '\r') --end;
    name = std::string(line.substr(s + 1, end - (s + 1)));
    return;
  }
  const std::size_t keyEnd = findAny(line, s, std::string_view("=\n", 2));
  name = trimmed(line, s, keyEnd);
  if (keyEnd == line.size()) return;
  const std::size_t v = skipWhite(line, keyEnd + 1);
  if (v == line.size()) return;
  value = trimmed(line, v, findAny(line, v, "\n"));
}

std::string IniNode::toString() const {
  if (asRead) return *asRead;
  if (isSection) return "[" + name.value_or("") + "]";
  if (isComment) return ";" + name.value_or("");
  if (!name && !value) return std::string();
  return name.value_or("") + " = " + value.value_or("");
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
  lastLoadError = 0;
  std::FILE* f = std::fopen(fileName.c_str(), "r");
  if (!f) {
    lastLoadError = errno;
    return 0;
  }
  char* buffer = nullptr;
  size_t capacity = 0;
  int lines = 0;
  IniNode* last = nullptr;
  ssize_t got;
  // Lines of any length and any bytes are read whole, so a save never
  // splits or cuts one.
  while ((got = getline(&buffer, &capacity, f)) > 0) {
    const ssize_t whole = got;
    if (buffer[got - 1] == '\n') --got;
    if (got > 0 && got < whole && buffer[got - 1] == '\r') --got;
    const std::string_view line(buffer, static_cast<std::size_t>(got));
    IniNode* node = new IniNode(line);
    node->keepAsRead(line, std::string_view(buffer + got, static_cast<std::size_t>(whole - got)));
    (last ? last->next : head) = node;
    last = node;
    ++lines;
  }
  const bool failed = std::ferror(f) != 0;
  const int err = errno;
  std::free(buffer);
  std::fclose(f);
  if (failed) {
    // Half a table is no table: a save would write the rest away.
    freeAll();
    lastLoadError = err ? err : EIO;
    return 0;
  }
  return lines;
}

bool IniFile::save(const XStr& fileName, XStr* why) const {
  std::string bytes;
  for (IniNode* n = head; n; n = n->next) {
    bytes += n->toString();
    bytes += n->lineEnd;
  }
  AtomicFile file(fileName);
  const bool saved = file.write(bytes.data(), static_cast<int64_t>(bytes.size())) && file.commit();
  if (!saved && why) *why = file.error();
  return saved;
}

XStr IniFile::get(const XStr& key, IniNode* start) const {
  for (IniNode* n = start ? start : head; n; n = n->next) {
    if (n->isSection) break;
    if (n->isComment || !n->name) continue;
    if (keyEquals(*n->name, key.c_str())) return XStr(n->value ? n->value->c_str() : nullptr);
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

IniNode* IniFile::insertAfter(std::string_view line, IniNode* predecessor) {
  IniNode* node = new IniNode(line);
  // A new line ends as its neighbour does; after a last line that had no
  // line end, that line gets one and the new line ends the file as it did.
  const IniNode* neighbour = predecessor ? predecessor : head;
  if (neighbour && !neighbour->lineEnd.empty()) node->lineEnd = neighbour->lineEnd;
  if (predecessor && predecessor->lineEnd.empty()) {
    const IniNode* ended = head;
    while (ended && ended->lineEnd.empty()) ended = ended->next;
    predecessor->lineEnd = ended ? ended->lineEnd : "\n";
    if (!predecessor->next) node->lineEnd.clear();
  }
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
