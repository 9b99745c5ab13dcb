// One ini line: what parse reads is written by toString so that reading the
// written form again gives the same line, field by field.
#include <algorithm>
#include <optional>

#include "core/support/ini_file.h"
#include "fuzz_properties.h"
#include "scratch_dir.h"

namespace brenmarrow::fuzz {

namespace {
// A line as the loader hands it over: any bytes but the line feed that
// ends it (a few thousand of them are plenty for the parser's paths).
constexpr size_t longestLine = 8000;

std::string text(const std::optional<std::string>& s) { return s ? *s : std::string("(null)"); }

std::string compareFields(const IniNode& a, const IniNode& b) {
  if (a.isSection != b.isSection || a.isComment != b.isComment) return "the kind of line changed";
  if (text(a.name) != text(b.name)) return "name " + quoted(text(a.name)) + " became " + quoted(text(b.name));
  if (text(a.value) != text(b.value)) return "value " + quoted(text(a.value)) + " became " + quoted(text(b.value));
  return "";
}
}  // namespace

std::string checkIniLine(const uint8_t* data, size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size < longestLine ? size : longestLine);
  line.resize(std::min(line.size(), line.find('\n')));
  IniNode first{line};
  const std::string written = first.toString();
  IniNode second{written};
  std::string failure = compareFields(first, second);
  if (!failure.empty()) return "line " + quoted(line) + ": " + failure + " when read back from " + quoted(written);
  const std::string rewritten = second.toString();
  if (rewritten != written)
    return "line " + quoted(line) + " is written as " + quoted(written) + " but then as " + quoted(rewritten);
  return "";
}

}  // namespace brenmarrow::fuzz
