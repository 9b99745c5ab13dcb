// An offset list file opened for reading: its length at opening (64-bit, so
// a list of any length the format allows) and its records on demand.
#pragma once

#include <cstdint>

#include "core/list_info_file.h"
#include "core/support/xstr.h"

namespace brenmarrow {

constexpr int listRecordSize = 4;

int32_t decodeListRecord(const uint8_t* at);

class ListReader {
 public:
  ListReader() = default;
  ~ListReader() { close(); }
  ListReader(const ListReader&) = delete;
  ListReader& operator=(const ListReader&) = delete;

  // False (errno tells why) when the file cannot be opened; the reader then
  // holds an empty list.
  bool open(const XStr& path);
  void close();
  bool isOpen() const { return fd >= 0; }

  // Whole records at opening; bytes past the last whole record never count.
  int64_t recordCount() const { return length / listRecordSize; }
  int64_t byteLength() const { return length; }
  bool record(int64_t index, int32_t& off) const;
  // Reads up to count bytes at pos (within the length at opening); returns
  // how many arrived.
  int64_t read(void* dst, int64_t count, int64_t pos) const;

  // True when the file now at path is no longer the one opened, or changed
  // since (another instance moved a new list there).
  bool replacedAt(const XStr& path) const;

 private:
  int fd = -1;
  int64_t length = 0;
  ListIdentity identity;
  int64_t modifiedNs = 0;
};

}  // namespace brenmarrow
