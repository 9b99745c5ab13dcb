// Ini files held in memory as a list of lines, comments and blank lines
// included, so a file can be edited and written back with its structure.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

// Keys compare without regard to letter case and surrounding white space.
bool keyEquals(const char* a, const char* b);

class IniNode {
 public:
  explicit IniNode(const XStr& line);
  ~IniNode();
  IniNode(const IniNode&) = delete;
  IniNode& operator=(const IniNode&) = delete;

  void parse(const XStr& line);
  XStr toString() const;

  char* name = nullptr;   // key, section name or comment text; null on a blank line
  char* value = nullptr;  // value of a key line; null when it has none
  int16_t isSection = 0;
  int16_t isComment = 0;
  IniNode* next = nullptr;

 private:
  void freeTexts();
};

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(const XStr& fileName);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Number of lines read; 0 with an empty list when the file cannot be read.
  int load(const XStr& fileName);
  // False when the file cannot be created or fully written.
  bool save(const XStr& fileName) const;

  XStr get(const XStr& key, IniNode* start = nullptr) const;
  int16_t getBool(const XStr& key, int16_t def, IniNode* start = nullptr) const;
  IniNode* nextSection(IniNode* start = nullptr) const;
  IniNode* insertAfter(const XStr& line, IniNode* predecessor);
  void remove(IniNode* node);
  IniNode* prev(IniNode* line) const;

  IniNode* head = nullptr;
  XStr path;

 private:
  void freeAll();
};

}  // namespace brenmarrow
