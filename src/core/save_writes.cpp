// Puts and their undoing, with the checks against the file on disk, the
// backup and the compressed write-back.
#include "core/save_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/data_value.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/gzip_save.h"
#include "core/read_fully.h"
#include "core/support/atomic_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

constexpr int64_t copyChunk = 64 * 1024;

// The file's full path, so that two names of one file share one history.
std::string fullPath(const XStr& name) {
  char resolved[PATH_MAX];
  if (::realpath(name.c_str(), resolved)) return resolved;
  return name.c_str();
}

// Copies the file at from to to (replaced as a whole); false with why set.
bool copyFile(const XStr& from, const XStr& to, XStr& why) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    why = std::strerror(errno);
    return false;
  }
  AtomicFile out(to);
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[copyChunk]);
  bool ok = out.ok();
  for (int64_t pos = 0; ok;) {
    int64_t got = readFully(in, buffer.get(), copyChunk, pos);
    if (got <= 0) break;
    ok = out.write(buffer.get(), got);
    pos += got;
  }
  ::close(in);
  if (ok) ok = out.commit();
  if (!ok) why = out.error();
  return ok;
}

std::vector<uint8_t> bytesAt(HexFile& file, int32_t offset, int32_t count) {
  std::vector<uint8_t> bytes(count > 0 ? count : 0);
  if (count > 0) readFully(file.descriptor(), bytes.data(), count, offset);
  return bytes;
}

}  // namespace

SaveWrites::SaveWrites(FileSlots& s, Frontend& fe) : slots(s), frontend(fe) {}

SaveWrites::History& SaveWrites::historyOf(const HexFile& file) { return histories[fullPath(file.fileName)]; }

bool SaveWrites::makeBackup(const XStr& name) {
  const XStr backupName = name + ".bak";
  XStr why;
  if (!copyFile(name, backupName, why)) {
    frontend.log(XStr::format(lngStr(txt::backupFailed), backupName, why));
    return false;
  }
  frontend.log(XStr::format(lngStr(txt::backupWritten), name, backupName));
  return true;
}

bool SaveWrites::put(HexFile& file, int slot, int32_t offset, const uint8_t* bytes, int32_t count, bool backup) {
  const XStr name = file.fileName;
  if (!file.isOpen()) {
    frontend.log(XStr::format(lngStr(txt::putNotOpen), slot));
    return false;
  }
  const DiskStamp now = stampOf(name);
  if (!now.present || !file.openedStamp().present) {
    frontend.log(XStr::format(lngStr(txt::fileVanished), name));
    return false;
  }
  if (now != file.openedStamp()) {
    frontend.log(XStr::format(lngStr(txt::changedDuringQuestion), name));
    return false;
  }
  History& history = historyOf(file);
  if (backup && !history.backedUp) {
    if (!makeBackup(name)) return false;
    history.backedUp = true;
  }
  Put done{offset, bytesAt(file, offset, count), std::vector<uint8_t>(bytes, bytes + count)};
  if (!writeBytes(file, offset, bytes, count)) return false;
  frontend.log(XStr::format(lngStr(txt::putWritten), static_cast<long>(count), static_cast<long>(offset),
                            static_cast<long>(offset), name));
  history.puts.push_back(std::move(done));
  history.stamp = file.openedStamp();
  return true;
}

bool SaveWrites::undo(HexFile& file) {
  const XStr name = file.fileName;
  History& history = historyOf(file);
  if (history.puts.empty()) {
    frontend.log(XStr::format(lngStr(txt::nothingToUndo), name));
    return false;
  }
  const Put& last = history.puts.back();
  const int32_t count = static_cast<int32_t>(last.before.size());
  // Whatever rewrote the file since (the game, another program) may have
  // moved or replaced those bytes: writing the old ones back could spoil it.
  const DiskStamp now = stampOf(name);
  if (now != history.stamp || now != file.openedStamp() || bytesAt(file, last.offset, count) != last.after) {
    frontend.log(XStr::format(lngStr(txt::undoRefusedChanged), name));
    return false;
  }
  if (!writeBytes(file, last.offset, last.before.data(), count)) return false;
  frontend.log(XStr::format(lngStr(txt::undone), static_cast<long>(count), static_cast<long>(last.offset),
                            static_cast<long>(last.offset), name, hexBytes(last.before.data(), count)));
  history.puts.pop_back();
  history.stamp = file.openedStamp();
  return true;
}

bool SaveWrites::writeBytes(HexFile& file, int32_t offset, const uint8_t* bytes, int32_t count) {
  const XStr name = file.fileName;
  const DiskStamp before = file.openedStamp();
  std::vector<uint8_t> old = bytesAt(file, offset, count);
  if (!file.write(bytes, offset, count)) {
    const char* reason = std::strerror(errno);
    frontend.log(XStr::format(lngStr(txt::putWriteFailed), static_cast<long>(count), static_cast<long>(offset),
                              name, reason));
    return false;
  }
  if (file.decompressed()) {
    XStr why;
    if (!writeCompressed(name, file.descriptor(), file.fileLen, why)) {
      // The copy in memory goes back to what the file on disk still holds.
      file.write(old.data(), offset, count);
      file.forgetCache();
      frontend.log(XStr::format(lngStr(txt::compressedFailed), name, why));
      return false;
    }
    frontend.log(XStr::format(lngStr(txt::compressedWritten), name, static_cast<long>(stampOf(name).size)));
  }
  slots.refreshCopiesOf(before, file);
  return true;
}

}  // namespace brenmarrow
