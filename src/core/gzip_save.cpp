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
#include <vector>

#include "core/read_fully.h"

namespace brenmarrow {

namespace {

// Decompresses gzip saves into a memfd and compresses them back as one member. inflateToMemory
// reads every member in turn and records the first header, the level and any bytes after the last
// member in a GzipForm. deflateInto takes that form and writes the kept header, raw deflate data
// with a CRC and length it computes itself, and then the kept trailing bytes. The two calls share
// only the form and the plain bytes, so a save read with one is written back by the other in the
// same shape.
constexpr int64_t largestLength = 2147483647;
constexpr size_t bufferSize = 64 * 1024;
constexpr int gzipWindowBits = 15 + 16;  // a gzip header and trailer, not zlib's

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

Inflated failed(int fd, const XStr& why) {
  if (fd >= 0) ::close(fd);
  Inflated r;
  r.error = why;
  return r;
}

// A header longer than this lookahead, through a long name, comment or extra field, is not kept,
// and deflateInto then writes plainHeader.
constexpr size_t headerLookahead = 64 * 1024;
constexpr int64_t largestTrailer = 16 * 1024 * 1024;
constexpr int rawDeflateBits = -15;  // the deflate data alone: header and trailer are written here
const uint8_t plainHeader[] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};

// The length of the gzip header at the start of b (n bytes), or 0 when it
// is not whole within them.
size_t headerLength(const uint8_t* b, size_t n) {
  enum : uint8_t { hcrc = 2, extra = 4, name = 8, comment = 16 };
  // Magic 1f 8b and method 8 (deflate) are required; anything else keeps no header.
  if (n < 10 || b[0] != 0x1f || b[1] != 0x8b || b[2] != 8) return 0;
  const uint8_t flags = b[3];
  size_t p = 10;
  // When the two length bytes lie past n, p becomes n + 1, so the check at the end returns 0.
  if (flags & extra) p = p + 2 > n ? n + 1 : p + 2 + (b[p] | (b[p + 1] << 8));
  for (uint8_t text : {name, comment})
    if (flags & text) {
      while (p < n && b[p]) ++p;
      // Steps past the terminating zero; if none was found, p passes n and the header counts as
      // not whole.
      ++p;
    }
  if (flags & hcrc) p += 2;
  return p <= n ? p : 0;
}

// The header of the first member and the level its extra flags tell
// (2: the best compression, 4: the fastest; else gzip's default).
void readForm(int descriptor, GzipForm& form) {
  std::vector<uint8_t> start(headerLookahead);
  const int64_t got = readFully(descriptor, start.data(), headerLookahead, 0);
  const size_t length = got > 0 ? headerLength(start.data(), static_cast<size_t>(got)) : 0;
  if (length == 0) return;
  form.header.assign(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(length));
  // Byte 8 of a gzip header holds the extra flags: 2 gives level 9, 4 gives level 1, and any other
  // value gives 6. These levels are used again when the save is written back.
  const uint8_t extraFlags = start[8];
  form.level = extraFlags == 2 ? 9 : extraFlags == 4 ? 1 : 6;
}

void putLittleEndian32(uint8_t* to, uint32_t value) {
  // Least significant byte first, as the gzip trailer stores it: 0x12345678 is written as 78 56 34
  // 12.
  for (int i = 0; i < 4; ++i) to[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

bool startsLikeGzip(int descriptor) {
  uint8_t magic[2] = {};
  return readFully(descriptor, magic, 2, 0) == 2 && magic[0] == 0x1f && magic[1] == 0x8b;
}

Inflated inflateToMemory(int descriptor, int64_t limit) {
  // The memfd length is capped at what a 32-bit offset reaches, whatever the caller asks for.
  if (limit > largestLength) limit = largestLength;
  GzipForm form;
  readForm(descriptor, form);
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
      // Another member follows (gzip allows several, read as one file), or
      // bytes that are no member: kept as they are, to be written back.
      const int64_t next = readPos - z.avail_in;
      uint8_t magic[2] = {};
      const int64_t seen = readFully(descriptor, magic, 2, next);
      // Nothing follows the member, so ended, set when the member finished, stays true.
      if (seen <= 0) break;
      // A single leftover byte, or bytes without the gzip magic, are kept whole in form.trailer,
      // up to 16 MiB, and are not inflated.
      if (seen < 2 || magic[0] != 0x1f || magic[1] != 0x8b) {
        const int64_t end = ::lseek(descriptor, 0, SEEK_END);
        if (end - next > largestTrailer) {
          inflateEnd(&z);
          return failed(out, "too many bytes follow the compressed data");
        }
        form.trailer.resize(static_cast<size_t>(end - next));
        readFully(descriptor, form.trailer.data(), end - next, next);
        break;
      }
      // Keeps the gzip mode while dropping the finished member's state, so the next member decodes
      // into the same output.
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
    // The check runs after each slice is counted and before it is written, so the memfd never
    // holds more than limit bytes.
    if (length > limit) {
      inflateEnd(&z);
      if (limit == largestLength) return failed(out, "larger than 2147483647 bytes decompressed");
      return failed(out, XStr::format("larger than %ld bytes decompressed, the memory allowed", static_cast<long>(limit)));
    }
    if (!writeAll(out, plain.get(), produced)) {
      inflateEnd(&z);
      return failed(out, std::strerror(errno));
    }
    if (status == Z_STREAM_END) ended = true;
  }
  inflateEnd(&z);
  // Input that ran out before any member reached its end is refused, even when some bytes were
  // already decompressed.
  if (!ended) return failed(out, "the compressed data ends too early");
  Inflated r;
  r.descriptor = out;
  r.length = length;
  r.form = std::move(form);
  return r;
}

CopyOutcome deflateInto(int from, int64_t length, int to, const GzipForm& form, const CopyProgress& goOn, XStr& why) {
  const bool keptHeader = !form.header.empty();
  if (!writeAll(to, keptHeader ? form.header.data() : plainHeader,
                keptHeader ? form.header.size() : sizeof plainHeader)) {
    why = std::strerror(errno);
    return CopyOutcome::Failed;
  }
  // With raw deflate, zlib writes no gzip framing, so the CRC of the plain bytes is kept here for
  // the eight-byte ending.
  uLong crc = crc32(0, Z_NULL, 0);
  z_stream z{};
  if (deflateInit2(&z, form.level, Z_DEFLATED, rawDeflateBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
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
    // Each slice is at most 64 KiB; a length of 0 reads nothing and finishes the stream on the
    // first pass.
    int64_t want = length - readPos < static_cast<int64_t>(bufferSize) ? length - readPos : bufferSize;
    int64_t got = want > 0 ? readFully(from, plain.get(), want, readPos) : 0;
    if (got < want) {
      why = "the decompressed copy cannot be read";
      outcome = CopyOutcome::Failed;
      break;
    }
    readPos += got;
    crc = crc32(crc, plain.get(), static_cast<uInt>(got));
    // Only the last slice asks for Z_FINISH, which ends the outer loop after its output has been
    // drained.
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
  if (outcome != CopyOutcome::Copied) return outcome;
  uint8_t ending[8];
  putLittleEndian32(ending, static_cast<uint32_t>(crc));
  putLittleEndian32(ending + 4, static_cast<uint32_t>(length));  // the length modulo 2^32
  // The CRC and length come first, then any bytes that followed the last member in the original
  // file, so the file ends as it did.
  if (!writeAll(to, ending, sizeof ending) || !writeAll(to, form.trailer.data(), form.trailer.size())) {
    why = std::strerror(errno);
    return CopyOutcome::Failed;
  }
  return CopyOutcome::Copied;
}

}  // namespace brenmarrow
