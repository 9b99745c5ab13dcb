// Reading offset list records straight from the file, at 64-bit positions.
#include "core/list_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/read_fully.h"

namespace brenmarrow {

namespace {

// The result is nanoseconds since the epoch: 2 s and 5 ns give 2000000005.
int64_t modificationOf(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

int32_t decodeListRecord(const uint8_t* at) {
  // Records are little-endian: the bytes 01 02 00 00 give 513, and ff ff ff ff comes back as -1
  // through the cast to int32_t.
  return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                              static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
}

bool ListReader::open(const XStr& path) {
  // Closing first means that a failed open leaves the reader empty rather than still on the old
  // file.
  close();
  // Not blocking: a pipe put in a list's place must not stop the program.
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // fstat is asked again only to pick errno, which is EINVAL for a file that is not a regular
    // file; errno is set after close so that close cannot overwrite it.
    int err = ::fstat(fd, &st) != 0 ? errno : EINVAL;
    close();
    errno = err;
    return false;
  }
  length = static_cast<int64_t>(st.st_size);
  identity.device = static_cast<uint64_t>(st.st_dev);
  identity.inode = static_cast<uint64_t>(st.st_ino);
  identity.bytes = length;
  modifiedNs = modificationOf(st);
  return true;
}

void ListReader::close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  length = 0;
  identity = ListIdentity();
  modifiedNs = 0;
}

bool ListReader::record(int64_t index, int32_t& off) const {
  if (index < 0 || index >= recordCount()) return false;
  uint8_t bytes[listRecordSize];
  // A short read, as when the file shrank since opening, gives false.
  if (read(bytes, listRecordSize, index * listRecordSize) != listRecordSize) return false;
  off = decodeListRecord(bytes);
  return true;
}

int64_t ListReader::read(void* dst, int64_t count, int64_t pos) const {
  if (pos < 0 || pos >= length) return 0;
  // The count is clamped to the length at opening, so bytes appended later are never read: length
  // 10, pos 8 and count 4 read 2 bytes.
  if (count > length - pos) count = length - pos;
  return readFully(fd, dst, count, pos);
}

bool ListReader::replacedAt(const XStr& path) const {
  struct stat st;
  // stat follows a link, unlike identityOfPath. With nothing at path, only an open reader counts
  // as replaced.
  if (::stat(path.c_str(), &st) != 0) return fd >= 0;
  return fd < 0 || static_cast<uint64_t>(st.st_dev) != identity.device ||
         static_cast<uint64_t>(st.st_ino) != identity.inode || static_cast<int64_t>(st.st_size) != length ||
         modificationOf(st) != modifiedNs;
}

}  // namespace brenmarrow
