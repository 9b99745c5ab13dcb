// The recording operations of a pass over the two offset list files, with
// buffered writing and a buffered walk of the previous list.
#include "core/offset_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/frontend.h"
#include "core/read_fully.h"
#include "core/support/check.h"
#include "core/support/out_str.h"

namespace brenmarrow {

namespace {

constexpr int recordSize = 4;
constexpr int bufferRecords = 16384;  // 64 KiB of records per system call

void encodeRecord(int32_t off, uint8_t* at) {
  uint32_t v = static_cast<uint32_t>(off);
  for (int i = 0; i < recordSize; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t decodeRecord(const uint8_t* at) {
  return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                              static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
}

// Creates the file or cuts it to 0 bytes; false when that is not possible.
bool truncateFile(const XStr& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

// The buffers of an open pass. The writer keeps the records that follow the
// last flushed one; the reader holds a window of the previous list. Both
// exist so that no record costs a system call of its own.
class OffsetRecorder::Impl {
 public:
  uint8_t out[bufferRecords * recordSize];
  int outUsed = 0;
  int32_t flushedPos = 0;  // file position of out[0]
  bool writeFailed = false;

  uint8_t in[bufferRecords * recordSize];
  int inUsed = 0;
  int32_t inStart = 0;  // file position of in[0]
  bool prevExhausted = false;

  void clear() {
    outUsed = 0;
    flushedPos = 0;
    writeFailed = false;
    inUsed = 0;
    inStart = 0;
    prevExhausted = false;
  }
};

OffsetRecorder::OffsetRecorder(const XStr& currentPath, const XStr& previousPath, Frontend& fe)
    : curPath(currentPath), prevPath(previousPath), frontend(fe), impl(new Impl) {
  finish();
}

OffsetRecorder::~OffsetRecorder() { reset(); }

void OffsetRecorder::setView(OffsetListView* v) {
  view = v;
  if (!view) return;
  if (canAdd)
    view->detach();
  else
    view->attach(curFile.get());
}

void OffsetRecorder::reportUnwritable(const char* reason) {
  if (impl->writeFailed) return;
  impl->writeFailed = true;
  frontend.log(XStr::format("The offset list \"%s\" cannot be written (%s); this pass records no more offsets.",
                            curPath, reason));
}

void OffsetRecorder::flushRecords() {
  if (impl->outUsed == 0) return;
  if (!impl->writeFailed && curFile && !curFile->write(impl->out, impl->flushedPos, impl->outUsed))
    reportUnwritable(std::strerror(errno));
  impl->flushedPos += impl->outUsed;
  impl->outUsed = 0;
}

void OffsetRecorder::reset() {
  if (view) view->detach();
  if (curFile && canAdd) flushRecords();
  curFile.reset();
  prevFile.reset();
  writePos = 0;
  readPos = 0;
  impl->clear();
}

void OffsetRecorder::openCurrentForPass() {
  curFile.reset(new HexFile(curPath));
  if (!curFile->isOpen()) reportUnwritable(std::strerror(errno));
}

void OffsetRecorder::startNew(const ListInfo& made) {
  reset();
  info = made;
  truncateFile(curPath);  // a file that cannot be cut is passed over here
  truncateFile(prevPath);
  andMode = 0;
  openCurrentForPass();
  canAdd = 1;
}

void OffsetRecorder::startAnd(const ListInfo& made) {
  reset();
  info = made;
  andMode = 1;
  canAdd = 1;
  // The current list becomes the previous one. When the lists cannot be
  // moved (a program directory without write access), the pass records
  // nothing and both lists stay as they are.
  if (::unlink(prevPath.c_str()) != 0 && errno != ENOENT) {
    refusePass(XStr::format("The previous offset list \"%s\" cannot be deleted (%s); this narrowing pass "
                            "records nothing.",
                            prevPath, std::strerror(errno)));
    return;
  }
  bool previousMissing = false;
  if (::rename(curPath.c_str(), prevPath.c_str()) != 0) {
    if (errno != ENOENT) {
      refusePass(XStr::format("The offset list \"%s\" cannot be renamed to \"%s\" (%s); this narrowing pass "
                              "records nothing.",
                              curPath, prevPath, std::strerror(errno)));
      return;
    }
    previousMissing = true;  // no current list: the previous list is empty
    truncateFile(prevPath);
  }
  truncateFile(curPath);
  openCurrentForPass();
  prevFile.reset(new HexFile(prevPath));
  if (!prevFile->isOpen() && !previousMissing)
    frontend.log(XStr::format("The previous offset list \"%s\" cannot be read (%s); it counts as empty.", prevPath,
                              std::strerror(errno)));
  else if (prevFile->fileLen == 0)
    frontend.message(lngStr(75), lngStr(16), 0);
}

void OffsetRecorder::refusePass(const XStr& why) {
  frontend.log(why);
  impl->writeFailed = true;
  impl->prevExhausted = true;
}

void OffsetRecorder::writeRecord(int32_t off) {
  encodeRecord(off, impl->out + impl->outUsed);
  impl->outUsed += recordSize;
  writePos += recordSize;
  if (impl->outUsed == static_cast<int>(sizeof impl->out)) flushRecords();
}

bool OffsetRecorder::bufferPrevious() {
  if (impl->prevExhausted || !prevFile) return false;
  int32_t inBuffer = readPos - impl->inStart;
  if (readPos >= impl->inStart && inBuffer + recordSize <= impl->inUsed) return true;
  // Only whole records before the length measured at opening count.
  int64_t left = static_cast<int64_t>(prevFile->fileLen) - readPos;
  int64_t want = left < static_cast<int64_t>(sizeof impl->in) ? left : sizeof impl->in;
  want -= want % recordSize;
  impl->inStart = readPos;
  impl->inUsed = want > 0 ? static_cast<int>(readFully(prevFile->descriptor(), impl->in, want, readPos)) : 0;
  impl->inUsed -= impl->inUsed % recordSize;
  if (impl->inUsed < recordSize) impl->prevExhausted = true;
  return !impl->prevExhausted;
}

bool OffsetRecorder::skipPreviousBelow(int32_t off) {
  while (bufferPrevious()) {
    const uint8_t* at = impl->in + (readPos - impl->inStart);
    const uint8_t* end = impl->in + impl->inUsed;
    while (at < end && decodeRecord(at) < off) at += recordSize;
    readPos = impl->inStart + static_cast<int32_t>(at - impl->in);
    if (at != end) return true;
  }
  return false;
}

void OffsetRecorder::add(int32_t off) {
  BM_CHECK(canAdd);
  BM_CHECK(off>=0);
  if (!andMode) {
    writeRecord(off);
    return;
  }
  // Records below off are passed for good; a greater one waits for the
  // next offset of the pass.
  if (skipPreviousBelow(off) && decodeRecord(impl->in + (readPos - impl->inStart)) == off) {
    readPos += recordSize;
    writeRecord(off);
  }
}

void OffsetRecorder::addKept(const int32_t* offs, size_t count) {
  BM_CHECK(canAdd);
  for (size_t i = 0; i < count; ++i) writeRecord(offs[i]);
}

int OffsetRecorder::candidates(int32_t from, int32_t* out, int max) {
  BM_CHECK(canAdd);
  if (!andMode || !skipPreviousBelow(from)) return 0;
  const uint8_t* at = impl->in + (readPos - impl->inStart);
  const uint8_t* end = impl->in + impl->inUsed;
  int n = 0;
  for (; n < max && at < end; at += recordSize) out[n++] = decodeRecord(at);
  return n;
}

void OffsetRecorder::finish() {
  reset();
  curFile.reset(new HexFile(curPath));
  if (view) view->attach(curFile.get());
  canAdd = 0;
}

void OffsetRecorder::abandon() { finish(); }

int32_t OffsetRecorder::recordCount() const { return curFile ? curFile->fileLen / recordSize : 0; }

bool OffsetRecorder::record(int32_t index, int32_t& off) {
  if (!curFile || index < 0 || index >= recordCount()) return false;
  uint8_t bytes[recordSize];
  if (curFile->read(bytes, index * recordSize, recordSize) != recordSize) return false;
  off = decodeRecord(bytes);
  return true;
}

}  // namespace brenmarrow
