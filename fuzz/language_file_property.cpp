// A whole language file: the table OutStr::load builds equals the entries of
// a plain reference reading of the language file format, and whatever the
// file holds, every text the program then uses takes the arguments of the
// built-in English text of its number.
#include <cstring>
#include <vector>

#include "core/language_loader.h"
#include "core/support/out_str.h"
#include "core/support/placeholders.h"
#include "fuzz_properties.h"
#include "scratch_dir.h"

namespace brenmarrow::fuzz {

namespace {
// Texts are zero-terminated and shorter than 32768 bytes, so the reference
// reading only speaks for files without zero bytes and well below that size.
constexpr size_t largestComparedFile = 30000;

// Reads the language file format line by line, the way its description
// reads: a comment is skipped wherever it stands, "\[" and "\]" stay as they
// are, other lines have their escapes replaced; a block joins its lines; the
// read that finds nothing more yields one last empty line.
class ReferenceReader {
 public:
  explicit ReferenceReader(const std::string& bytes) : in(bytes) {}

  std::vector<std::string> entries() {
    std::vector<std::string> table;
    while (!failed) {
      std::string line = readLine();
      if (line == "[") {
        std::string block;
        while (!failed) {
          line = readLine();
          if (line == "]") break;
          block += line == "\\]" ? "]" : line == "\\[" ? "[" : line;
        }
        table.push_back(block);
      } else if (line == "\\]") {
        table.push_back("]");
      } else if (line == "\\[") {
        table.push_back("[");
      } else {
        table.push_back(line);
      }
    }
    return table;
  }

 private:
  std::string rawLine() {
    if (at >= in.size()) {
      failed = true;
      return "";
    }
    size_t end = in.find('\n', at);
    std::string line = in.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? in.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::string readLine() {
    std::string line;
    do line = rawLine();
    while (!failed && line.compare(0, 2, "//") == 0);
    if (failed) return "";
    if (line == "\\[" || line == "\\]") return line;
    return unescaped(line);
  }

  static std::string unescaped(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\\') {
        out += line[i];
        continue;
      }
      if (i + 1 == line.size() || line[i + 1] == '0') break;
      char c = line[++i];
      out += c == 'n' ? '\n' : c == 's' ? ' ' : c;
    }
    return out;
  }

  const std::string& in;
  size_t at = 0;
  bool failed = false;
};
}  // namespace

// Loads the file as the program's language file; the program-wide table
// holds the built-in texts again afterwards.
std::string checkLoadedTexts(const std::string& path) {
  const size_t slash = path.rfind('/');
  loadLanguage({XStr(path.substr(0, slash + 1).c_str())}, XStr(path.substr(slash + 1).c_str()));
  OutStr builtin;
  loadBuiltInTexts(builtin);
  std::string failure;
  if (lang.count() != builtin.count()) failure = "the loaded table does not hold every built-in text";
  for (int no = 1; failure.empty() && no < builtin.count(); ++no) {
    Placeholders used = placeholdersOf(lngText(no)), expected = placeholdersOf(builtin.entry(no).c_str());
    if (std::strcmp(lngText(no), builtin.entry(no).c_str()) != 0 && !takesTheSameArguments(used, expected))
      failure = "text " + std::to_string(no) + " " + quoted(lngText(no)) + " takes other arguments than " +
                quoted(builtin.entry(no).c_str());
  }
  loadLanguage({}, XStr("none.lng"));
  return failure;
}

std::string checkLanguageFile(const uint8_t* data, size_t size) {
  const std::string path = scratchFile("fuzz.lng");
  if (!writeWholeFile(path, data, size)) return "cannot write the input file";
  std::string loaded = checkLoadedTexts(path);
  if (!loaded.empty()) return loaded;
  OutStr table;
  if (table.load(path.c_str()) != 1) return "load refused a readable file";
  if (table.count() < 1) return "the table is empty; the read that meets the end adds at least one entry";

  std::string input(reinterpret_cast<const char*>(data), size);
  if (size > largestComparedFile || std::memchr(data, 0, size)) {
    for (int no = 1; no < table.count(); ++no) table.entry(no);
    return "";
  }
  std::vector<std::string> expected = ReferenceReader(input).entries();
  if (static_cast<size_t>(table.count()) != expected.size())
    return "the table has " + std::to_string(table.count()) + " entries, the reference reading " +
           std::to_string(expected.size());
  for (int no = 1; no < table.count(); ++no) {
    std::string got = table.entry(no).c_str();
    if (got != expected[no])
      return "text " + std::to_string(no) + " is " + quoted(got) + ", the reference reading gives " + quoted(expected[no]);
  }
  return "";
}

}  // namespace brenmarrow::fuzz
