// Ini files held in memory as a list of lines, comments and blank lines
// included, so a file can be edited and written back with its structure.
// A line is kept as bytes of any length and value (NUL included): a line
// read and not changed is written back byte for byte, line end included
// (LF, CR LF, or none after the last line); a changed or new line is
// written in the composed form ("key = value").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/xstr.h"

namespace brenmarrow {

// Keys compare without regard to letter case and surrounding white space.
bool keyEquals(std::string_view a, std::string_view b);

class IniNode {
 public:
  explicit IniNode(std::string_view line);
  IniNode(const IniNode&) = delete;
  IniNode& operator=(const IniNode&) = delete;

  // Takes a new text for the line, which is then written composed.
  void parse(std::string_view line);
  // The written form, without a line end.
  std::string toString() const;
  // The line was read as line and ended by lineEnd: written as it was until
  // it changes.
  void keepAsRead(std::string_view line, std::string_view end);

  // Key, section name or comment text; none on a blank line.
  std::optional<std::string> name;
  // Value of a key line; none when it has none.
  std::optional<std::string> value;
  int16_t isSection = 0;
  int16_t isComment = 0;
  // "\n", "\r\n", or "" for a last line that had no line end.
  std::string lineEnd = "\n";
  IniNode* next = nullptr;

 private:
  std::optional<std::string> asRead;
};

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(const XStr& fileName);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Number of lines read; 0 with an empty list when the file cannot be
  // opened or read (loadError() then says why).
  int load(const XStr& fileName);
  // The errno of the last load that failed (ENOENT for a missing file); 0
  // after a load that read the file.
  int loadError() const { return lastLoadError; }
  // Replaces the file as a whole through a temporary file beside it
  // (AtomicFile): a failed save leaves the old file as it was. A symbolic
  // link is never written through. False, with why set when given, when
  // the file could not be replaced.
  bool save(const XStr& fileName, XStr* why = nullptr) const;

  XStr get(const XStr& key, IniNode* start = nullptr) const;
  int16_t getBool(const XStr& key, int16_t def, IniNode* start = nullptr) const;
  IniNode* nextSection(IniNode* start = nullptr) const;
  IniNode* insertAfter(std::string_view line, IniNode* predecessor);
  void remove(IniNode* node);
  IniNode* prev(IniNode* line) const;

  IniNode* head = nullptr;
  XStr path;

 private:
  void freeAll();

  int lastLoadError = 0;
};

}  // namespace brenmarrow
