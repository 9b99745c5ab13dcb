// The recording operations of a pass: buffered writing of the new list into
// a temporary file, a buffered walk of the list being narrowed, and the move
// of the lists when the pass finishes.
#include "core/offset_recorder.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/list_files.h"
#include "core/list_lock.h"
#include "core/list_reader.h"
#include "core/support/ascending_run.h"
#include "core/support/atomic_file.h"
#include "core/support/check.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {


namespace {

constexpr int bufferRecords = 65536;  // 256 KiB of records per system call
constexpr bool littleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

void encodeRecord(int32_t off, uint8_t* at) {
  uint32_t v = static_cast<uint32_t>(off);
  for (int i = 0; i < listRecordSize; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

int seconds(int ms) { return (ms + 999) / 1000; }

}  // namespace

// The files, the lock and the buffers of the recorder. The writer keeps the
// records not yet written to the pass's temporary file; the reader holds a
// window of the list being narrowed. Both exist so that no record costs a
// system call of its own.
class OffsetRecorder::Impl {
 public:
  Impl(const XStr& currentPath, const XStr& previousPath)
      : files(currentPath, previousPath), lock(files.lockPath) {}

  ListFiles files;
  ListLock lock;
  ListReader current;   // the list shown while idle
  ListReader previous;  // in a narrowing pass: the list narrowed
  ListInfo narrowedInfo;
  XStr infoProblemSaid;  // the out-of-range field last logged
  std::unique_ptr<AtomicFile> out;
  bool failed = false;

  uint8_t outBuffer[bufferRecords * listRecordSize];
  int outUsed = 0;

  // The narrowed list's records as numbers, so that a narrowing scan can
  // look at them where they lie.
  int32_t in[bufferRecords];
  int inUsed = 0;       // records in in[]
  bool inAscending = false;  // in[] holds strictly ascending records
  int64_t inStart = 0;  // list position of in[0]
  bool prevExhausted = false;

  // The buffered record at list position pos (inside the buffer).
  int32_t* inAt(int64_t pos) { return in + (pos - inStart) / listRecordSize; }

  void clearPass() {
    out.reset();
    previous.close();
    narrowedInfo = ListInfo();
    failed = false;
    outUsed = 0;
    inUsed = 0;
    inAscending = false;
    inStart = 0;
    prevExhausted = false;
  }
};

OffsetRecorder::OffsetRecorder(const XStr& currentPath, const XStr& previousPath, Frontend& fe)
    : frontend(fe), impl(new Impl(currentPath, previousPath)) {
  // Another instance at work with the lists has its files in flux: what an
  // interrupted pass left is seen to by the next pass instead.
  if (impl->lock.tryAcquire() == ListLock::Outcome::Acquired) impl->files.recover();
  impl->lock.release();
  // A first run shows an empty list; a link there is left alone.
  int fd = ::open(currentPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd >= 0) ::close(fd);
  showCurrentList();
}

OffsetRecorder::~OffsetRecorder() {
  view = nullptr;
  abandon();
}

const XStr& OffsetRecorder::currentPath() const { return impl->files.currentPath; }
const XStr& OffsetRecorder::previousPath() const { return impl->files.previousPath; }

void OffsetRecorder::setView(OffsetListView* v) {
  view = v;
  if (!view) return;
  if (canAdd)
    view->detach();
  else
    view->attach();
}

void OffsetRecorder::showCurrentList() {
  impl->current.open(currentPath());  // a missing or unreadable list shows as empty
  InfoFieldProblem problem;
  info = impl->files.currentInfo(&problem);
  // Said once for each info file found out of range, not at every showing.
  XStr said = problem.field + "=" + problem.value;
  if (!problem.field.empty() && !(said == impl->infoProblemSaid))
    frontend.log(XStr::format(lngStr(txt::listInfoOutOfRange), impl->files.currentInfoPath, problem.field,
                              problem.value, static_cast<long>(problem.lowest), static_cast<long>(problem.highest)));
  impl->infoProblemSaid = problem.field.empty() ? XStr() : said;
  listOfThisRun = false;
  if (view) view->attach();
}

bool OffsetRecorder::lockLists() {
  ListLock::Outcome o = impl->lock.tryAcquire();
  if (o == ListLock::Outcome::Busy) {
    frontend.log(XStr::format(lngStr(txt::listsLockedWaiting), seconds(lockTimeoutMs)));
    o = impl->lock.acquire(lockTimeoutMs);
  }
  if (o == ListLock::Outcome::Busy) {
    frontend.log(XStr::format(lngStr(txt::listsLockTimedOut), seconds(lockTimeoutMs)));
    return false;
  }
  if (o == ListLock::Outcome::Failed) {
    frontend.log(XStr::format(lngStr(txt::listsLockFailed), impl->lock.lockPath(), impl->lock.error()));
    return false;
  }
  impl->files.recover();
  return true;
}

void OffsetRecorder::startNew(const ListInfo& made) { beginPass(made, false); }

void OffsetRecorder::startAnd(const ListInfo& made) { beginPass(made, true); }

bool OffsetRecorder::beginPass(const ListInfo& made, bool narrowingPass) {
  abandon();  // a pass left open by a caller's error keeps the lists as they were
  if (view) view->detach();
  info = made;
  andMode = narrowingPass ? 1 : 0;
  canAdd = 1;
  writePos = 0;
  readPos = 0;
  keptNear = -1;
  impl->clearPass();
  if (!lockLists()) {
    impl->failed = true;
    return false;
  }
  XStr link = impl->files.symlinkAmong(), odd = impl->files.oddFileAmong();
  if (!link.empty() || !odd.empty()) {
    failPass(link.empty() ? XStr::format(lngStr(txt::listNotAFile), odd)
                          : XStr::format(lngStr(txt::listIsLink), link));
    return false;
  }
  if (andMode) {
    impl->narrowedInfo = impl->files.currentInfo();
    if (!impl->previous.open(currentPath()) && errno != ENOENT)
      frontend.log(XStr::format(lngStr(txt::currentListUnreadable), currentPath(), std::strerror(errno)));
    if (impl->previous.recordCount() == 0) frontend.message(lngStr(txt::previousListEmpty), lngStr(txt::noteTitle), 0);
  }
  impl->out.reset(new AtomicFile(impl->files.pendingListPath));
  if (!impl->out->ok()) {
    failPass(XStr::format(lngStr(txt::listUnwritable), currentPath(), impl->out->error()));
    return false;
  }
  return true;
}

void OffsetRecorder::warnIfRoomShort(int64_t positions) {
  if (!canAdd || impl->failed || !impl->out) return;
  if (andMode && impl->previous.recordCount() < positions) positions = impl->previous.recordCount();
  struct statvfs fs;
  if (positions <= 0 || ::fstatvfs(impl->out->descriptor(), &fs) != 0) return;
  int64_t room = static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
  int64_t need = positions * listRecordSize;
  if (need > room)
    frontend.log(XStr::format(lngStr(txt::listRoomShort), static_cast<long>(need), static_cast<long>(room)));
}

bool OffsetRecorder::failed() const { return canAdd && impl->failed; }

void OffsetRecorder::failPass(const XStr& why) {
  if (impl->failed) return;
  impl->failed = true;
  impl->outUsed = 0;
  if (impl->out) impl->out->discard();
  frontend.log(why);
}

void OffsetRecorder::flushRecords() {
  if (impl->outUsed == 0) return;
  if (!impl->failed && !impl->out->write(impl->outBuffer, impl->outUsed))
    failPass(XStr::format(lngStr(txt::listUnwritable), currentPath(), impl->out->error()));
  impl->outUsed = 0;
}

void OffsetRecorder::writeRecord(int32_t off) {
  if (impl->failed) return;
  encodeRecord(off, impl->outBuffer + impl->outUsed);
  impl->outUsed += listRecordSize;
  writePos += listRecordSize;
  if (impl->outUsed == static_cast<int>(sizeof impl->outBuffer)) flushRecords();
}

void OffsetRecorder::writeRecords(const int32_t* offs, size_t count) {
  if (impl->failed || count == 0) return;
  if (!littleEndian) {
    for (size_t i = 0; i < count; ++i) writeRecord(offs[i]);
    return;
  }
  // The records' bytes in memory are the file's: one copy into the
  // buffer, or none for a block of a quarter of the buffer or more.
  int64_t bytes = static_cast<int64_t>(count) * listRecordSize;
  const bool direct = bytes >= static_cast<int64_t>(sizeof impl->outBuffer) / 4;
  if (direct || impl->outUsed + bytes > static_cast<int64_t>(sizeof impl->outBuffer)) flushRecords();
  if (impl->failed) return;
  if (direct) {
    if (!impl->out->write(offs, bytes))
      failPass(XStr::format(lngStr(txt::listUnwritable), currentPath(), impl->out->error()));
  } else {
    std::memcpy(impl->outBuffer + impl->outUsed, offs, static_cast<size_t>(bytes));
    impl->outUsed += static_cast<int>(bytes);
  }
  if (!impl->failed) writePos += bytes;
}

bool OffsetRecorder::bufferPrevious() {
  if (impl->prevExhausted || !impl->previous.isOpen()) return false;
  if (readPos >= impl->inStart && readPos < impl->inStart + int64_t(impl->inUsed) * listRecordSize) return true;
  // Only whole records before the length measured at opening count.
  int64_t left = impl->previous.byteLength() - readPos;
  int64_t want = left < static_cast<int64_t>(sizeof impl->in) ? left : static_cast<int64_t>(sizeof impl->in);
  want -= want % listRecordSize;
  impl->inStart = readPos;
  int64_t got = want > 0 ? impl->previous.read(impl->in, want, readPos) : 0;
  impl->inUsed = static_cast<int>(got / listRecordSize);
  if (!littleEndian) {
    for (int i = 0; i < impl->inUsed; ++i)
      impl->in[i] = decodeListRecord(reinterpret_cast<const uint8_t*>(impl->in + i));
  }
  if (impl->inUsed == 0) impl->prevExhausted = true;
  // Checked once per read, so that neither the walk below nor a scan looks
  // at each record twice; a list written by hand may be in any order.
  impl->inAscending = impl->inUsed > 0 && strictlyAscending(impl->in, impl->inUsed);
  return !impl->prevExhausted;
}

bool OffsetRecorder::skipPreviousBelow(int32_t off) {
  while (bufferPrevious()) {
    const int32_t* at = impl->inAt(readPos);
    const int32_t* end = impl->in + impl->inUsed;
    if (impl->inAscending) {
      at = std::lower_bound(at, end, off);
      readPos = impl->inStart + (at - impl->in) * int64_t(listRecordSize);
      if (at != end) return true;
      continue;
    }
    // Whole groups of records below off are passed with one branch-free
    // look each (a narrowing scan asks past the candidates it was handed);
    // the record that stops the walk is then found one by one.
    constexpr int group = 16;
    while (end - at >= group) {
      int stop = 0;
      for (int i = 0; i < group; ++i) stop |= at[i] >= off;
      if (stop) break;
      at += group;
    }
    while (at < end && *at < off) ++at;
    readPos = impl->inStart + (at - impl->in) * int64_t(listRecordSize);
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
  if (skipPreviousBelow(off) && *impl->inAt(readPos) == off) {
    readPos += listRecordSize;
    writeRecord(off);
  }
}

void OffsetRecorder::addKept(const int32_t* offs, size_t count) {
  BM_CHECK(canAdd);
  writeRecords(offs, count);
}

CandidateRun OffsetRecorder::candidates(int32_t from, int max) {
  BM_CHECK(canAdd);
  CandidateRun run;
  if (!andMode || impl->failed || !skipPreviousBelow(from)) return run;
  run.offs = impl->inAt(readPos);
  int left = static_cast<int>(impl->in + impl->inUsed - run.offs);
  run.count = left < max ? left : max;
  run.ascending = impl->inAscending;
  return run;
}

void OffsetRecorder::finish() {
  if (!canAdd) {
    showCurrentList();
    return;
  }
  flushRecords();
  bool madeList = false;
  if (impl->failed) {
    frontend.log(lngStr(txt::listsAsBefore));
  } else if (keepsNothingOfAList()) {
    // The list narrowed stays current, so that the narrowing can be tried
    // again at once (with drift, or another value) without a back first.
    impl->out->discard();
    logCounts();
  } else {
    XStr why;
    switch (impl->files.putInPlace(*impl->out, info, why)) {
      case ListFiles::Moved:
        logCounts();
        madeList = true;
        break;
      case ListFiles::MoveUnfinished:
        logCounts();
        frontend.log(XStr::format(lngStr(txt::listMoveUnfinished), why));
        madeList = true;
        break;
      case ListFiles::NotMoved:
        frontend.log(XStr::format(lngStr(txt::listNotPutInPlace), why));
        frontend.log(lngStr(txt::listsAsBefore));
        break;
    }
  }
  endPass();
  if (!madeList) return;
  listFile = passFile;
  listOfThisRun = true;
}

int OffsetRecorder::listSlot(const FileSlots& slots) const {
  return listOfThisRun ? slots.slotOf(listFile.lock().get()) : info.slot;
}

bool OffsetRecorder::keepsNothingOfAList() const {
  return andMode && writePos == 0 && impl->previous.recordCount() > 0;
}

void OffsetRecorder::logCounts() {
  long kept = static_cast<long>(writePos / listRecordSize);
  if (!andMode) {
    frontend.log(XStr::format(lngStr(txt::offsetsFound), kept));
    return;
  }
  long of = static_cast<long>(impl->previous.recordCount());
  if (!keepsNothingOfAList()) {
    if (followedCount > 0)
      frontend.log(XStr::format(lngStr(txt::keptFollowed), kept, of, static_cast<long>(followedCount), followedMoves));
    else if (keptNear >= 0)
      frontend.log(XStr::format(lngStr(txt::offsetsKeptNear), kept, static_cast<long>(keptNear), of));
    else
      frontend.log(XStr::format(lngStr(txt::offsetsKept), kept, of));
    return;
  }
  frontend.log(XStr::format(lngStr(txt::keptNothingListStays), of));
  long then = static_cast<long>(impl->narrowedInfo.fileLength), now = static_cast<long>(info.fileLength);
  if (then < 0 || now < 0 || then == now) return;
  if (now > then)
    frontend.log(XStr::format(lngStr(txt::fileGrewDrift), now - then, then, now, now - then));
  else
    frontend.log(XStr::format(lngStr(txt::fileShrankDrift), then - now, then, now, then - now));
}

void OffsetRecorder::noteFollowed(int64_t followed, const XStr& moves) {
  followedCount = followed;
  followedMoves = moves;
}

void OffsetRecorder::endPass() {
  followedCount = 0;
  followedMoves = XStr();
  impl->clearPass();  // an uncommitted temporary list goes with its AtomicFile
  impl->lock.release();
  canAdd = 0;
  showCurrentList();
}

void OffsetRecorder::abandon() {
  if (!canAdd) return;
  endPass();
}

bool OffsetRecorder::goBack() {
  if (canAdd || !lockLists()) return false;
  XStr link = impl->files.symlinkAmong(), odd = impl->files.oddFileAmong();
  XStr why;
  bool swapped = false;
  if (!link.empty()) {
    frontend.log(XStr::format(lngStr(txt::listIsLink), link));
  } else if (!odd.empty()) {
    frontend.log(XStr::format(lngStr(txt::listNotAFile), odd));
  } else if (!impl->files.hasPrevious()) {
    frontend.log(lngStr(txt::backNothing));
  } else if (!impl->files.swap(why)) {
    frontend.log(XStr::format(lngStr(txt::backFailed), why));
  } else {
    ListReader shown;
    shown.open(currentPath());
    frontend.log(XStr::format(lngStr(txt::backDone), static_cast<long>(shown.recordCount())));
    swapped = true;
  }
  impl->lock.release();
  showCurrentList();
  return swapped;
}

bool OffsetRecorder::followReplacedList() {
  if (canAdd || !impl->current.replacedAt(currentPath())) return false;
  showCurrentList();
  return true;
}

int64_t OffsetRecorder::recordCount() const { return impl->current.recordCount(); }

bool OffsetRecorder::record(int64_t index, int32_t& off) { return impl->current.record(index, off); }

ListInfo OffsetRecorder::previousListInfo() const { return impl->files.previousInfo(); }

}  // namespace brenmarrow
