#include "core/game_table.h"

#include <cerrno>
#include <cstring>

#include "core/dialog_records.h"
#include "core/support/atomic_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

constexpr int32_t greatestOffset = 2147483647;
// The put dialog takes the offset text whole: cut, it would name another
// offset.
static_assert(sizeof(PutRecord::offset) - 1 >= sizeof("2147483647") - 1,
              "the put dialog's offset field is too short for the offsets a game line names");
// How much of a value a log line quotes.
constexpr std::size_t quotedValueLength = 40;

// A value as a log line can quote it: short, and with control bytes shown
// as '?' so that the log stays one line.
XStr quotedValue(const std::string& value) {
  std::string shown = value.substr(0, quotedValueLength);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (value.size() > quotedValueLength) shown += "...";
  return XStr(shown.c_str());
}

// A decimal number from 0 to greatestOffset, digits only.
std::optional<int32_t> decimalOffset(const std::string& text) {
  if (text.empty()) return std::nullopt;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
    if (n > greatestOffset) return std::nullopt;
  }
  return static_cast<int32_t>(n);
}

// Bytes that continue a UTF-8 sequence after its lead byte; -1 for a byte
// that cannot lead one.
int continuationBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xc2 && lead <= 0xdf) return 1;
  if (lead >= 0xe0 && lead <= 0xef) return 2;
  if (lead >= 0xf0 && lead <= 0xf4) return 3;
  return -1;
}

}  // namespace

bool GameTable::load(const XStr& path) {
  ini.load(path);
  nodes.clear();
  ids.clear();
  for (IniNode* n = ini.head; n; n = n->next) enroll(n);
  const int err = ini.loadError();
  unreadable = err != 0 && err != ENOENT;
  why = unreadable ? XStr::format(lngStr(txt::gameTableUnreadable), std::strerror(err)) : XStr();
  return !unreadable;
}

LineId GameTable::enroll(IniNode* n) {
  const LineId id = nextId++;
  nodes[id] = n;
  ids[n] = id;
  return id;
}

// Its id is retired with it: never found again, never given again.
void GameTable::drop(IniNode* n) {
  const auto it = ids.find(n);
  if (it != ids.end()) {
    nodes.erase(it->second);
    ids.erase(it);
  }
  ini.remove(n);
}

IniNode* GameTable::node(LineId id) const {
  const auto it = nodes.find(id);
  return it == nodes.end() ? nullptr : it->second;
}

LineId GameTable::idOf(const IniNode* n) const {
  const auto it = ids.find(n);
  return it == ids.end() ? noLine : it->second;
}

std::vector<LineId> GameTable::games() const {
  std::vector<LineId> out;
  for (IniNode* n = ini.head; n; n = n->next)
    if (n->isSection) out.push_back(idOf(n));
  return out;
}

std::vector<LineId> GameTable::linesOf(LineId game) const {
  std::vector<LineId> out;
  if (!isGame(game)) return out;
  for (IniNode* n = node(game)->next; n && !n->isSection; n = n->next) out.push_back(idOf(n));
  return out;
}

bool GameTable::isGame(LineId id) const {
  const IniNode* n = node(id);
  return n && n->isSection;
}

const IniNode* GameTable::line(LineId id) const { return node(id); }

std::string GameTable::written(LineId id) const {
  const IniNode* n = node(id);
  return n ? n->toString() : std::string();
}

std::string GameTable::gameName(LineId game) const { return isGame(game) ? node(game)->name.value_or("") : ""; }

IniNode* GameTable::lastLineOf(IniNode* header) const {
  IniNode* n = header;
  while (n->next && !n->next->isSection) n = n->next;
  return n;
}

IniNode* GameTable::lastLine() const {
  IniNode* n = ini.head;
  while (n && n->next) n = n->next;
  return n;
}

TableEdit GameTable::addGame(LineId currentGame, std::string_view name) {
  if (name.empty()) return {};
  IniNode* after = isGame(currentGame) ? lastLineOf(node(currentGame)) : lastLine();
  const std::string header = "[" + std::string(name) + "]";
  return save(enroll(ini.insertAfter(header, after)));
}

TableEdit GameTable::removeGame(LineId game) {
  if (!isGame(game)) return {};
  IniNode* header = node(game);
  while (header->next && !header->next->isSection) drop(header->next);
  drop(header);
  return save(noLine);
}

TableEdit GameTable::setLine(LineId id, std::string_view text) {
  IniNode* n = node(id);
  if (!n || text.empty()) return {};
  n->parse(text);
  return save(id);
}

TableEdit GameTable::insertLine(LineId after, std::string_view text) {
  IniNode* predecessor = node(after);
  if (!predecessor || text.empty()) return {};
  return save(enroll(ini.insertAfter(text, predecessor)));
}

TableEdit GameTable::removeLine(LineId id) {
  IniNode* n = node(id);
  if (!n) return {};
  drop(n);
  return save(noLine);
}

// A table that could not be read is never written: the file may hold
// games this run never saw. A link is never written through, not even by
// replacing it: the user made it point somewhere on purpose.
TableEdit GameTable::save(LineId changed) {
  if (unreadable) return {TableChange::saveFailed, changed};
  if (isSymlink(ini.path)) {
    why = lngStr(txt::gameTableIsLink);
    return {TableChange::saveFailed, changed};
  }
  XStr error;
  if (!ini.save(ini.path, &error)) {
    why = error;
    return {TableChange::saveFailed, changed};
  }
  why = XStr();
  return {TableChange::saved, changed};
}

PutOffset putOffsetOf(const IniNode& line) {
  if (line.isSection || line.isComment || !line.value) return {std::nullopt, lngStr(txt::putLineHasNoOffset)};
  const auto offset = decimalOffset(*line.value);
  if (!offset) return {std::nullopt, XStr::format(lngStr(txt::putValueNotAnOffset), quotedValue(*line.value))};
  return {XStr::format("%ld", static_cast<long>(*offset)), XStr()};
}

std::string offsetLineOffer(int32_t offset) { return "= " + std::to_string(offset); }

bool fitsRequestLine(const std::string& written, int room) {
  int characters = 0;
  for (std::size_t i = 0; i < written.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(written[i]);
    if (lead < 0x20 || lead == 0x7f) return false;
    const int more = continuationBytes(lead);
    if (more < 0 || i + static_cast<std::size_t>(more) >= written.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(written[i + static_cast<std::size_t>(k)]) & 0xc0) != 0x80) return false;
    i += 1 + static_cast<std::size_t>(more);
  }
  return characters <= room;
}

XStr tableNotSavedText(const XStr& path, const XStr& whyNot) {
  return XStr::format(lngStr(txt::gameTableNotSaved), path, whyNot);
}

}  // namespace brenmarrow
