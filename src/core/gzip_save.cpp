// Gzip saves through zlib: inflating into a memfd so that every reader of a
// descriptor works on the decompressed bytes unchanged, and deflating back
// into an atomically replaced file.
#include "core/gzip_save.h"

#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "core/read_fully.h"

namespace brenmarrow {

namespace {

constexpr int64_t largestLength = 2147483647;
constexpr size_t bufferSize = 64 * 1024;
constexpr int gzipWindowBits = 15 + 16;  // a gzip header and trailer, not zlib's
// gzip's own default: level 9 costs three times the time for 2 to 3% fewer bytes.
constexpr int defaultLevel = 6;

bool writeAll(int fd, const uint8_t* bytes, size_t count) {
  while (count > 0) {
    ssize_t put = ::write(fd, bytes, count);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    count -= static_cast<size_t>(put);
  }
  return true;
}

Inflated failed(int fd, const char* why) {
  if (fd >= 0) ::close(fd);
  Inflated r;
  r.error = why;
  return r;
}

}  // namespace

bool startsLikeGzip(int descriptor) {
  uint8_t magic[2] = {};
  return readFully(descriptor, magic, 2, 0) == 2 && magic[0] == 0x1f && magic[1] == 0x8b;
}

Inflated inflateToMemory(int descriptor) {
  int out = memfd_create("brenmarrow-save", MFD_CLOEXEC);
  if (out < 0) return failed(-1, std::strerror(errno));
  std::unique_ptr<uint8_t[]> in(new uint8_t[bufferSize]);
  std::unique_ptr<uint8_t[]> plain(new uint8_t[bufferSize]);
  z_stream z{};
  if (inflateInit2(&z, gzipWindowBits) != Z_OK) return failed(out, "zlib cannot start");
  int64_t readPos = 0;
  int64_t length = 0;
  int status = Z_OK;
  bool ended = false;  // the last member ended exactly at the end of the input read so far
  for (;;) {
    if (z.avail_in == 0) {
      int64_t got = readFully(descriptor, in.get(), bufferSize, readPos);
      if (got <= 0) break;
      readPos += got;
      z.next_in = in.get();
      z.avail_in = static_cast<uInt>(got);
    }
    if (status == Z_STREAM_END) {
      // Another member follows (gzip allows several, read as one file).
      inflateReset(&z);
      ended = false;
    }
    z.next_out = plain.get();
    z.avail_out = bufferSize;
    status = inflate(&z, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      inflateEnd(&z);
      return failed(out, z.msg ? z.msg : "damaged data");
    }
    size_t produced = bufferSize - z.avail_out;
    length += static_cast<int64_t>(produced);
    if (length > largestLength) {
      inflateEnd(&z);
      return failed(out, "larger than 2147483647 bytes decompressed");
    }
    if (!writeAll(out, plain.get(), produced)) {
      inflateEnd(&z);
      return failed(out, std::strerror(errno));
    }
    if (status == Z_STREAM_END) ended = true;
  }
  inflateEnd(&z);
  if (!ended) return failed(out, "the compressed data ends too early");
  Inflated r;
  r.descriptor = out;
  r.length = length;
  return r;
}

CopyOutcome deflateInto(int from, int64_t length, int to, const CopyProgress& goOn, XStr& why) {
  z_stream z{};
  if (deflateInit2(&z, defaultLevel, Z_DEFLATED, gzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    why = "zlib cannot start";
    return CopyOutcome::Failed;
  }
  std::unique_ptr<uint8_t[]> plain(new uint8_t[bufferSize]);
  std::unique_ptr<uint8_t[]> packed(new uint8_t[bufferSize]);
  int64_t readPos = 0;
  CopyOutcome outcome = CopyOutcome::Copied;
  for (int flush = Z_NO_FLUSH; outcome == CopyOutcome::Copied && flush != Z_FINISH;) {
    if (goOn && !goOn(readPos)) {
      outcome = CopyOutcome::Stopped;
      break;
    }
    int64_t want = length - readPos < static_cast<int64_t>(bufferSize) ? length - readPos : bufferSize;
    int64_t got = want > 0 ? readFully(from, plain.get(), want, readPos) : 0;
    if (got < want) {
      why = "the decompressed copy cannot be read";
      outcome = CopyOutcome::Failed;
      break;
    }
    readPos += got;
    flush = readPos >= length ? Z_FINISH : Z_NO_FLUSH;
    z.next_in = plain.get();
    z.avail_in = static_cast<uInt>(got);
    do {
      z.next_out = packed.get();
      z.avail_out = bufferSize;
      deflate(&z, flush);
      if (!writeAll(to, packed.get(), bufferSize - z.avail_out)) {
        why = std::strerror(errno);
        outcome = CopyOutcome::Failed;
        break;
      }
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return outcome;
}

}  // namespace brenmarrow
