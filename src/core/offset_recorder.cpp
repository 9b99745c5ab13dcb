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
  uint32_t v = 0;
  for (int i = recordSize - 1; i >= 0; --i) v = (v << 8) | at[i];
  return static_cast<int32_t>(v);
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
  if (!impl->writeFailed && !curFile->write(impl->out, impl->flushedPos, impl->outUsed))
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

void OffsetRecorder::startNew() {
  reset();
  truncateFile(curPath);  // a file that cannot be cut is passed over here
  truncateFile(prevPath);
  andMode = 0;
  openCurrentForPass();
  canAdd = 1;
}

void OffsetRecorder::startAnd() {
  reset();
  // A previous list that is missing is no error; one that exists but cannot
  // be deleted would be narrowed against twice.
  BM_FATAL_CHECK(::unlink(prevPath.c_str()) == 0 || errno == ENOENT);
  int r = ::rename(curPath.c_str(), prevPath.c_str());
  if (r != 0 && errno == ENOENT) {
    // No current list: the previous list of this pass is empty.
    r = truncateFile(prevPath) ? 0 : -1;
  }
  BM_CHECK(r==0);
  truncateFile(curPath);
  andMode = 1;
  openCurrentForPass();
  prevFile.reset(new HexFile(prevPath));
  if (prevFile->fileLen == 0) frontend.message(lngStr(75), lngStr(16), 0);
  canAdd = 1;
}

void OffsetRecorder::writeRecord(int32_t off) {
  encodeRecord(off, impl->out + impl->outUsed);
  impl->outUsed += recordSize;
  writePos += recordSize;
  if (impl->outUsed == static_cast<int>(sizeof impl->out)) flushRecords();
}

bool OffsetRecorder::peekPrevious(int32_t& off) {
  if (impl->prevExhausted) return false;
  int32_t inBuffer = readPos - impl->inStart;
  if (readPos < impl->inStart || inBuffer + recordSize > impl->inUsed) {
    // Only whole records before the length measured at opening count.
    int64_t left = static_cast<int64_t>(prevFile->fileLen) - readPos;
    int64_t want = left < static_cast<int64_t>(sizeof impl->in) ? left : sizeof impl->in;
    want -= want % recordSize;
    impl->inStart = readPos;
    impl->inUsed = 0;
    inBuffer = 0;
    impl->inUsed = static_cast<int>(readFully(prevFile->descriptor(), impl->in, want, readPos));
    if (impl->inUsed < recordSize) {
      impl->prevExhausted = true;
      return false;
    }
  }
  off = decodeRecord(impl->in + inBuffer);
  return true;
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
  int32_t previous;
  while (peekPrevious(previous)) {
    if (previous > off) return;
    readPos += recordSize;
    if (previous == off) {
      writeRecord(off);
      return;
    }
  }
}

void OffsetRecorder::finish() {
  reset();
  curFile.reset(new HexFile(curPath));
  if (view) view->attach(curFile.get());
  canAdd = 0;
}

int32_t OffsetRecorder::recordCount() const { return curFile ? curFile->fileLen / recordSize : 0; }

bool OffsetRecorder::record(int32_t index, int32_t& off) {
  if (!curFile || index < 0 || index >= recordCount()) return false;
  uint8_t bytes[recordSize];
  if (curFile->read(bytes, index * recordSize, recordSize) != recordSize) return false;
  off = decodeRecord(bytes);
  return true;
}

}  // namespace brenmarrow
