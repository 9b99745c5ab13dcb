// HexFile: positioned reads and writes on one descriptor, and the chunk
// cache that the file window and the offset viewer read through.
#include "core/hex_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/read_fully.h"
#include "core/support/check.h"

namespace brenmarrow {

namespace {
constexpr int64_t largestOffset = 2147483647;
}  // namespace

DiskStamp stampFrom(const struct stat& st) {
  DiskStamp s;
  s.present = true;
  s.device = static_cast<uint64_t>(st.st_dev);
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.size = static_cast<int64_t>(st.st_size);
  s.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

DiskStamp stampOf(const XStr& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return DiskStamp();
  return stampFrom(st);
}

HexFile::HexFile(const XStr& name) : buffer(new uint8_t[chunkLength]) {
  std::memset(buffer, 0, chunkLength);
  if (!name.empty()) open(name);
}

HexFile::~HexFile() {
  close();
  delete[] buffer;
}

bool HexFile::open(const XStr& wanted) {
  const XStr name = wanted;  // wanted may be this file's own name, replaced below
  requested = name;
  failure = OpenFailure::none;
  failureErrno = 0;
  refused = DiskStamp();
  // Only a regular file is opened at all: opening a device or a pipe can
  // already act on it.
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return refuse(errno);
  refused = stampFrom(st);
  if (S_ISDIR(st.st_mode)) return refuse(EISDIR);
  if (!S_ISREG(st.st_mode)) return refuse(ENODEV);
  if (st.st_size > largestOffset) return refuse(EFBIG);
  // O_NONBLOCK: what was swapped in for a pipe since the stat cannot hang
  // the open; the fstat below refuses it.
  const int opened_fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (opened_fd < 0) return refuse(errno);
  const bool stated = ::fstat(opened_fd, &st) == 0;
  if (!stated || !S_ISREG(st.st_mode) || st.st_size > largestOffset) {
    const int why = !stated ? errno : !S_ISREG(st.st_mode) ? ENODEV : EFBIG;
    ::close(opened_fd);
    return refuse(why);
  }
  ::fcntl(opened_fd, F_SETFL, ::fcntl(opened_fd, F_GETFL) & ~O_NONBLOCK);
  close();
  fd = opened_fd;
  opened = stampFrom(st);
  refused = DiskStamp();
  fileLen = static_cast<int32_t>(st.st_size);
  fileName = name;
  return true;
}

bool HexFile::refuse(int why) {
  static const struct {
    int error;
    OpenFailure failure;
  } causes[] = {{ENOENT, OpenFailure::missing}, {ENOTDIR, OpenFailure::missing}, {EISDIR, OpenFailure::folder},
                {ENODEV, OpenFailure::notRegular}, {ENXIO, OpenFailure::notRegular},
                {EACCES, OpenFailure::noAccess},  {EPERM, OpenFailure::noAccess},   {EROFS, OpenFailure::noAccess},
                {ETXTBSY, OpenFailure::noAccess}, {EFBIG, OpenFailure::tooLarge}};
  failure = OpenFailure::other;
  failureErrno = why;
  for (const auto& c : causes)
    if (c.error == why) failure = c.failure;
  return false;
}

void HexFile::close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  chunkStart = -1;
  opened = DiskStamp();
  isDecompressed = false;
  looksCompressed = false;
  form.reset();
}

void HexFile::useContent(int content, int32_t length, std::shared_ptr<const GzipForm> stored) {
  form = std::move(stored);
  if (fd >= 0) ::close(fd);
  fd = content;
  fileLen = length;
  chunkStart = -1;
  isDecompressed = true;
}

void HexFile::loadChunk(int32_t offset, int32_t count) {
  int64_t end = static_cast<int64_t>(offset) + count;
  if (chunkStart != -1 && offset >= chunkStart && end <= static_cast<int64_t>(chunkStart) + len) return;
  // Centred on the offset, so that paging backwards is as cheap as forwards;
  // an access longer than half a chunk starts the chunk at the offset instead,
  // so that it always lies wholly inside the buffer.
  int32_t start = offset - len / 2 > 0 ? offset - len / 2 : 0;
  if (end > static_cast<int64_t>(start) + len) start = offset;
  chunkStart = start;
  if (fd >= 0) readFully(fd, buffer, len, chunkStart);
}

int16_t HexFile::read(void* dst, int32_t offset, int16_t count) {
  BM_CHECK(count<len);
  BM_CHECK(count>=0);
  if (offset < 0) {
    // No byte of the file lies before its start.
    std::memset(dst, 0, count);
    return 0;
  }
  loadChunk(offset, count);
  std::memcpy(dst, buffer + (offset - chunkStart), count);
  int32_t inside = fileLen - offset;
  if (inside > count) return count;
  return static_cast<int16_t>(inside < -32768 ? -32768 : inside);
}

bool HexFile::write(const void* src, int32_t offset, int32_t count) {
  if (fd < 0) {
    errno = EBADF;
    return false;
  }
  if (offset < 0 || count < 0) {
    errno = EINVAL;
    return false;
  }
  const uint8_t* from = static_cast<const uint8_t*>(src);
  int64_t done = 0;
  while (done < count) {
    ssize_t put = ::pwrite(fd, from + done, count - done, static_cast<int64_t>(offset) + done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      return false;
    }
    done += put;
  }
  return true;
}

}  // namespace brenmarrow
