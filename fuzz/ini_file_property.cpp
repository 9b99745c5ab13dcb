// A whole ini file: a load and save of lines nothing changed writes the
// file's bytes back as they were, and a second load reads the same lines.
#include <algorithm>
#include <optional>

#include "core/support/ini_file.h"
#include "fuzz_properties.h"
#include "scratch_dir.h"

namespace brenmarrow::fuzz {

namespace {
// Counts a final line without a line feed as a line: "a\nb" gives 1 + 1 = 2, "a\n" gives 1, and an
// empty file gives 0.
size_t linesIn(const std::string& bytes) {
  size_t feeds = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  return feeds + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

// Lets an absent name or value be compared and printed as text.
std::string text(const std::optional<std::string>& s) { return s ? *s : std::string("(null)"); }

// Walks both node lists in step from their heads, numbering lines from 1, and reports the first
// line whose kind, name or value differs.
std::string compareLines(const IniFile& a, const IniFile& b) {
  int number = 1;
  const IniNode* x = a.head;
  const IniNode* y = b.head;
  for (; x && y; x = x->next, y = y->next, ++number) {
    if (x->isSection == y->isSection && x->isComment == y->isComment && text(x->name) == text(y->name) &&
        text(x->value) == text(y->value))
      continue;
    return "line " + std::to_string(number) + " " + quoted(x->toString()) + " was read back as " +
           quoted(y->toString());
  }
  // One list ended before the other; number - 1 is how many lines matched.
  if (x || y) return "the number of lines changed after line " + std::to_string(number - 1);
  return "";
}
}  // namespace

std::string checkIniFile(const uint8_t* data, size_t size) {
  const std::string original = scratchFile("original.ini");
  const std::string once = scratchFile("once.ini");
  const std::string twice = scratchFile("twice.ini");
  if (!writeWholeFile(original, data, size)) return "cannot write the input file";
  std::string input(reinterpret_cast<const char*>(data), size);

  IniFile first;
  // The line count load returns must match the file's line feeds, plus any unterminated last line.
  int lines = first.load(original.c_str());
  if (static_cast<size_t>(lines) != linesIn(input))
    return "load read " + std::to_string(lines) + " lines of a file with " + std::to_string(linesIn(input));
  if (!first.save(once.c_str())) return "the first save failed";
  std::string onceBytes = readWholeFile(once);
  // The bytes must come back exactly, including whether the last line ended with a feed.
  if (onceBytes != input) return "load and save changed the bytes: " + quoted(input) + " became " + quoted(onceBytes);

  IniFile second;
  second.load(once.c_str());
  // A line count that differs shows here, since compareLines reports lists of different lengths.
  std::string failure = compareLines(first, second);
  if (!failure.empty()) return failure;
  if (!second.save(twice.c_str())) return "the second save failed";
  std::string twiceBytes = readWholeFile(twice);
  // A second load and save must reproduce the first save's bytes.
  if (twiceBytes != onceBytes) return "save, load, save changed the bytes: " + quoted(onceBytes) + " became " + quoted(twiceBytes);
  return "";
}

}  // namespace brenmarrow::fuzz
