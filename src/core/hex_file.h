// HexFile: one open file, read through a cache of one 8192-byte chunk and
// written at offsets.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>

#include "core/support/xstr.h"

namespace brenmarrow {

struct GzipForm;

// What one stat of a path tells about the file there: enough to see that a
// game replaced it (new inode) or rewrote it in place (size, time).
struct DiskStamp {
  bool present = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;

  bool sameFile(const DiskStamp& o) const { return present && o.present && device == o.device && inode == o.inode; }
  bool operator==(const DiskStamp& o) const {
    return present == o.present && device == o.device && inode == o.inode && size == o.size &&
           modifiedNs == o.modifiedNs;
  }
  bool operator!=(const DiskStamp& o) const { return !(*this == o); }
};

// The stamp of the file at path now (present false when there is none).
DiskStamp stampOf(const XStr& path);
// The stamp of a file from its stat.
DiskStamp stampFrom(const struct stat& st);

// Why an open left the file as it was.
enum class OpenFailure { none, missing, folder, notRegular, noAccess, tooLarge, other };

class HexFile {
 public:
  static constexpr int32_t chunkLength = 8192;

  explicit HexFile(const XStr& name = XStr());
  ~HexFile();
  HexFile(const HexFile&) = delete;
  HexFile& operator=(const HexFile&) = delete;

  // Opens an existing regular file for reading and writing; a missing file
  // is never created. False when it fails: then the object keeps the file
  // (or the nothing) it held, and openFailure() tells why. A file too large
  // for 32-bit offsets counts as not opened.
  bool open(const XStr& name);
  void close();
  bool isOpen() const { return fd >= 0; }

  // Copies count (< chunkLength) bytes at offset to dst through the chunk
  // cache; returns how many of them lie inside the file (<= 0 past the end,
  // 0 for a negative offset).
  int16_t read(void* dst, int32_t offset, int16_t count);
  // Writes count bytes at offset; false when the write failed (errno tells
  // why). Neither the cache nor fileLen follow the write.
  bool write(const void* src, int32_t offset, int32_t count);

  // The last open refused the file because its length exceeds 2147483647.
  bool tooLarge() const { return failure == OpenFailure::tooLarge; }
  // Why the last open failed (none after a success), and for other the
  // errno it failed with.
  OpenFailure openFailure() const { return failure; }
  int openErrno() const { return failureErrno; }
  // The stamp of the file the last failed open was refused (present false
  // when it was not there), so that a refusal is reported once.
  const DiskStamp& refusedStamp() const { return refused; }
  // The name the last open was asked for, kept also when the open failed.
  const XStr& requestedName() const { return requested; }
  // For block scans that bypass the chunk cache; -1 while closed.
  int descriptor() const { return fd; }
  // The next read goes to the descriptor again: the one way to see bytes
  // written behind the cache's back.
  void forgetCache() { chunkStart = -1; }

  // The file on disk as it was when it was opened (or last written).
  const DiskStamp& openedStamp() const { return opened; }
  void setOpenedStamp(const DiskStamp& s) { opened = s; }
  // Serves the bytes of content (a decompressed copy the object now owns,
  // length bytes) in place of the file's own; the name and the stamp still
  // tell the file on disk.
  // form: how the file on disk holds them, to write them back alike.
  void useContent(int content, int32_t length, std::shared_ptr<const GzipForm> form);
  // The bytes served are a decompressed copy of the file on disk.
  bool decompressed() const { return isDecompressed; }
  const GzipForm* storedForm() const { return form.get(); }
  // The file starts like a compressed one but could not be decompressed:
  // it is served raw, and a put needs to say so (put ... raw).
  bool rawDespiteLooks() const { return looksCompressed; }
  void setRawDespiteLooks() { looksCompressed = true; }

  XStr fileName;
  int32_t fileLen = 0;
  int32_t chunkStart = -1;
  const int32_t len = chunkLength;

 private:
  void loadChunk(int32_t offset, int32_t count);
  // Notes why an open failed (an errno value) and returns false.
  bool refuse(int why);

  int fd = -1;
  uint8_t* buffer;
  DiskStamp opened;
  bool isDecompressed = false;
  bool looksCompressed = false;
  std::shared_ptr<const GzipForm> form;
  bool refusedTooLarge = false;
  OpenFailure failure = OpenFailure::none;
  int failureErrno = 0;
  DiskStamp refused;
  XStr requested;
};

}  // namespace brenmarrow
