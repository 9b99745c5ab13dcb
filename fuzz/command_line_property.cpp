// A whole command line through the interpreter, over three small slot files
// in the fuzzer's scratch directory: no command but put changes a slot file;
// a put writes exactly its value's bytes at its offset and nothing else; the
// current offset list stays strictly ascending, and after a search every
// offset in it holds the value searched for. The put target assembles
// well-formed put lines from its input and checks them the same way.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/data_value.h"
#include "core/engine/command_table.h"
#include "core/engine/put.h"
#include "core/engine/put_width.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "fuzz_properties.h"
#include "recording_frontend.h"
#include "scratch_dir.h"

namespace brenmarrow::fuzz {

namespace {
constexpr size_t longestLine = 2000;
// A put far beyond these small files would only make a large sparse file
// to compare; such lines are passed over.
constexpr int32_t farthestCheckedOffset = 1 << 20;
constexpr int slotCount = 3;

std::string slotContent(int slot) {
  std::string bytes;
  if (slot == 1)
    for (int i = 0; i < 64; ++i) bytes += static_cast<char>(i * 7);
  if (slot == 2) {
    bytes.assign(300, '\0');
    bytes.replace(10, 3, "abc");
    bytes[100] = static_cast<char>(0xe8);
    bytes[101] = 0x03;
    bytes[200] = 5;
  }
  return bytes;  // slot 3 stays empty
}

std::string slotPath(int slot) { return scratchFile("slot" + std::to_string(slot) + ".sav"); }

bool asksForHelp(const XStr& word) {
  for (const char* help : {"?", "/?", "-?", "help", "-help", "/help"})
    if (word == help) return true;
  return false;
}

// The bytes of the data word at word index `word`, after the line's data
// size and byte order options; false when the word gives none or the
// options are refused.
// A put writes a number without a size at the fewest bytes that hold it
// (these lists were made by no pass on the slot files), and refuses one
// that does not fit its size.
bool valueOfLine(Interpreter& in, int word, std::string& bytes, bool forPut = false) {
  DataValue v = parseData(in.words[word].toLower());
  if (v.length() == 0 || !in.parseOptions(word + 1)) return false;
  int size = in.options.optDataSize;
  if (forPut && size == 0 && v.isNumber && !v.sized) size = fewestBytesFor(v.number);
  if (forPut && v.isNumber && size != 0 && !fitsBytes(v.number, size)) return false;
  if (size != 0 && size != v.length()) resize(v, static_cast<int16_t>(size));
  if (in.options.optMotorola) v = swapped(v);
  bytes.assign(v.bytes.begin(), v.bytes.end());
  return true;
}

// True when the line runs the command of `commandWord` (not its usage line)
// on one of the slot files; slot is then its slot.
bool runsOnSlot(Interpreter& in, const char* commandWord, int& slot) {
  if (findCommand(in.words[0].toLower()) != findCommand(commandWord) || asksForHelp(in.words[1].toLower())) return false;
  slot = in.words[1].toLower().asLong();
  return slot >= 1 && slot <= slotCount;
}

// What a put line should write: the slot, the offset and the bytes; false
// when the line writes nothing (not a put, a usage line, a bad slot, offset,
// value or option). Reads the words the way the command reads them.
bool expectedPut(Interpreter& in, int& slot, int32_t& off, std::string& bytes) {
  XStr why;
  if (!runsOnSlot(in, "put", slot) || !readOffsetWord(in.words[2].toLower(), off, why)) return false;
  if (!valueOfLine(in, 3, bytes, true)) return false;
  return static_cast<int64_t>(off) + static_cast<int64_t>(bytes.size()) - 1 <= 2147483647;
}

// Every offset of the current list holds the value the search looked for.
std::string checkSearchHits(const std::string& listPath, const std::string& content, const std::string& value) {
  std::string list = readWholeFile(listPath);
  for (size_t at = 0; at + 4 <= list.size(); at += 4) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(list.data()) + at;
    uint32_t off = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    if (off > content.size() || content.compare(off, value.size(), value) != 0)
      return "the search recorded offset " + std::to_string(off) + ", which does not hold " + quoted(value);
  }
  return "";
}

std::string withPut(std::string content, int32_t off, const std::string& bytes) {
  size_t at = static_cast<size_t>(off);
  if (content.size() < at + bytes.size()) content.resize(at + bytes.size(), '\0');
  content.replace(at, bytes.size(), bytes);
  return content;
}

std::string checkOffsetList(const std::string& path) {
  std::string list = readWholeFile(path);
  if (list.size() % 4 != 0) return "the current offset list has " + std::to_string(list.size()) + " bytes";
  int64_t last = -1;
  for (size_t at = 0; at < list.size(); at += 4) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(list.data()) + at;
    int32_t off = static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
    if (off <= last) return "the current offset list is not strictly ascending at record " + std::to_string(at / 4);
    last = off;
  }
  return "";
}

std::string runLine(const std::string& line, bool answerYes) {
  ensureLanguageTable();
  const std::string current = scratchFile("offsets.bnm");
  const std::string previous = scratchFile("andoffs.bnm");
  const uint8_t earlierHits[] = {0, 0, 0, 0, 3, 0, 0, 0, 100, 0, 0, 0};
  writeWholeFile(current, earlierHits, sizeof earlierHits);
  ::unlink(previous.c_str());

  std::string before[slotCount + 1];
  RecordingFrontend frontend;
  frontend.answerYes = answerYes;
  for (int slot = 1; slot <= slotCount; ++slot) {
    before[slot] = slotContent(slot);
    if (!writeWholeFile(slotPath(slot), before[slot].data(), before[slot].size())) return "cannot write a slot file";
    int taken = 0;
    frontend.fileSlots.open(slotPath(slot).c_str(), slot, taken);
  }
  Settings settings;
  OffsetRecorder offsets(current.c_str(), previous.c_str(), frontend);
  Interpreter interpreter(frontend, offsets, settings);

  interpreter.tokenize(line.c_str());
  int putSlot = 0;
  int32_t putOffset = 0;
  std::string putBytes;
  bool writes = expectedPut(interpreter, putSlot, putOffset, putBytes) && answerYes;
  if (writes && putOffset > farthestCheckedOffset) return "";
  // A put never makes a file longer.
  if (writes && static_cast<size_t>(putOffset) + putBytes.size() > before[putSlot].size()) writes = false;
  int searchSlot = 0;
  std::string searchValue;
  bool searches = runsOnSlot(interpreter, "search", searchSlot) && valueOfLine(interpreter, 2, searchValue);

  const size_t linesBefore = frontend.lines.size();
  interpreter.executeTyped(line.c_str());
  // A narrowing that keeps nothing of a list leaves that list as it was.
  const std::string stays = lngText(txt::keptNothingListStays);
  const std::string staysEnd = stays.substr(stays.find("%ld") + 3);
  for (size_t i = linesBefore; i < frontend.lines.size(); ++i) {
    const std::string& said = frontend.lines[i];
    if (said.size() >= staysEnd.size() && said.compare(said.size() - staysEnd.size(), staysEnd.size(), staysEnd) == 0)
      searches = false;
  }
  for (int slot = 1; slot <= slotCount; ++slot) {
    frontend.fileSlots.release(slot);
    std::string expected = writes && slot == putSlot ? withPut(before[slot], putOffset, putBytes) : before[slot];
    std::string after = readWholeFile(slotPath(slot));
    if (after != expected)
      return "the line " + quoted(line) + " left slot " + std::to_string(slot) + " as " + quoted(after, 400) +
             " instead of " + quoted(expected, 400);
  }
  std::string failure = checkOffsetList(current);
  if (failure.empty() && searches) failure = checkSearchHits(current, before[searchSlot], searchValue);
  if (!failure.empty()) return "after " + quoted(line) + ": " + failure;
  return "";
}

std::string lineOf(const uint8_t* data, size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size < longestLine ? size : longestLine);
  line.resize(std::strlen(line.c_str()));
  return line;
}
}  // namespace

std::string checkCommandLine(const uint8_t* data, size_t size) {
  // Now and then the put question is answered No, which must write nothing.
  return runLine(lineOf(data, size), size % 4 != 3);
}

// Input: one byte choosing the slot and the options, two bytes of offset,
// then the data word (white space in it becomes '_', so it stays one word
// outside quotes).
std::string checkPut(const uint8_t* data, size_t size) {
  if (size < 3) return "";
  static const char* const slotWords[] = {"1", "2", "3", "0x1", "01", "7", "x", "-1"};
  static const char* const sizeOptions[] = {"", " dataSize=1", " dataSize=2", " dataSize=4", " size=4", " dataSize=3"};
  std::string word = lineOf(data + 3, size - 3);
  for (char& c : word)
    if (c == ' ' || (c >= '\t' && c <= '\r')) c = '_';
  unsigned offset = data[1] | data[2] << 8;
  std::string line = std::string("put ") + slotWords[data[0] & 7] + " " + std::to_string(offset % 400) + " " +
                     (word.empty() ? "0" : word) + ((data[0] & 8) ? " motorola" : "") + sizeOptions[(data[0] >> 4) % 6];
  return runLine(line, true);
}

}  // namespace brenmarrow::fuzz
