#include "core/game_table.h"

#include <cstring>

namespace brenmarrow {

namespace {

int nameLength(const IniNode* node) { return node->name ? static_cast<int>(std::strlen(node->name)) : 0; }

// Stores one row; false once the list is full.
bool appendRow(PtrArray& nodes, IniNode* node) {
  if (nodes.count() >= maxListRows) return false;
  *nodes.append() = node;
  return true;
}

// The header after h, or null. nextSection starts from the first line when
// given null, so the walk must stop by itself after the last line.
IniNode* nextHeader(const IniFile& ini, const IniNode* h) { return h->next ? ini.nextSection(h->next) : nullptr; }

TableChange write(const IniFile& ini) { return ini.save(ini.path) ? TableChange::saved : TableChange::saveFailed; }

IniNode* lastLine(const IniFile& ini) {
  IniNode* n = ini.head;
  while (n && n->next) n = n->next;
  return n;
}

}  // namespace

int collectGames(const IniFile& ini, PtrArray& nodes) {
  nodes.clear();
  int widest = 0;
  for (IniNode* h = ini.nextSection(); h; h = nextHeader(ini, h)) {
    if (!appendRow(nodes, h)) break;
    if (nameLength(h) > widest) widest = nameLength(h);
  }
  return widest;
}

int collectGameLines(const IniNode* section, PtrArray& nodes) {
  nodes.clear();
  int widest = 0;
  for (IniNode* n = section ? section->next : nullptr; n && !n->isSection; n = n->next) {
    if (!appendRow(nodes, n)) break;
    if (nameLength(n) > widest) widest = nameLength(n);
  }
  return widest;
}

IniNode* lastLineOfGame(IniNode* section) {
  IniNode* n = section;
  while (n && n->next && !n->next->isSection) n = n->next;
  return n;
}

int headerIndex(const IniFile& ini, const IniNode* node) {
  int index = 0;
  for (IniNode* h = ini.nextSection(); h; h = nextHeader(ini, h), ++index)
    if (h == node) return index;
  return -1;
}

IniNode* headerAt(const IniFile& ini, int index) {
  if (index < 0) return nullptr;
  IniNode* h = ini.nextSection();
  for (int i = 0; h && i < index; ++i) h = nextHeader(ini, h);
  return h;
}

TableChange addGame(IniFile& ini, IniNode* current, const XStr& name) {
  if (name.empty()) return TableChange::none;
  IniNode* after = current ? lastLineOfGame(current) : lastLine(ini);
  ini.insertAfter(XStr::format("[%s]", name), after);
  return write(ini);
}

TableChange removeGame(IniFile& ini, IniNode* section) {
  if (!section) return TableChange::none;
  while (section->next && !section->next->isSection) ini.remove(section->next);
  ini.remove(section);
  return write(ini);
}

TableChange setLine(IniFile& ini, IniNode* line, const XStr& text) {
  if (!line || text.empty()) return TableChange::none;
  line->parse(text);
  return write(ini);
}

TableChange insertLine(IniFile& ini, IniNode* after, const XStr& text) {
  if (text.empty()) return TableChange::none;
  ini.insertAfter(text, after);
  return write(ini);
}

TableChange removeLine(IniFile& ini, IniNode* line) {
  if (!line) return TableChange::none;
  ini.remove(line);
  return write(ini);
}

std::optional<XStr> putOffsetText(const IniNode& line) {
  if (line.isSection || line.isComment || !line.value) return std::nullopt;
  const int32_t offset = XStr(line.value).asLong();
  if (offset == 0) return std::nullopt;
  XStr text = XStr::format("%ld", static_cast<long>(offset));
  if (text.size() > putOffsetLength) return std::nullopt;
  return text;
}

XStr offsetLineOffer(int32_t offset) { return XStr::format("= %ld", static_cast<long>(offset)); }

XStr tableNotSavedText(const XStr& path) {
  return XStr::format("The game table could not be written to\n%s\nThe change is lost when the program ends.\n", path);
}

}  // namespace brenmarrow
