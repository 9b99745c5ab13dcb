// The slot table: which slot a newly opened file takes, the opening of a
// save (compressed or not), and the slots' following of their files on disk.
#include "core/file_slots.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "core/frontend.h"
#include "core/gzip_save.h"
#include "core/support/check.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

int chooseSlot(int requested, const bool* occupied, Frontend& frontend) {
  // The callers reject other numbers before any table is touched.
  BM_CHECK(requested>=0&&requested<slotTableSize);
  int candidate = lastSlot + 1;
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    if (!occupied[slot]) {
      candidate = slot;
      break;
    }
  }
  if (requested != 0) candidate = requested;
  if (candidate > lastSlot) {
    frontend.message(lngStr(txt::allSlotsInUse), lngStr(txt::noteTitle), 0);
    return 0;
  }
  if (occupied[candidate]) {
    frontend.log(lngStr(txt::slotInUse));
    return 0;
  }
  return candidate;
}

XStr openFailureReason(const HexFile& file) {
  static const struct {
    OpenFailure failure;
    int text;
  } reasons[] = {{OpenFailure::missing, txt::reasonMissing},       {OpenFailure::folder, txt::reasonFolder},
                 {OpenFailure::notRegular, txt::reasonNotRegular}, {OpenFailure::noAccess, txt::reasonNoAccess},
                 {OpenFailure::tooLarge, txt::reasonTooLarge}};
  for (const auto& r : reasons)
    if (r.failure == file.openFailure()) return lngStr(r.text);
  return XStr(std::strerror(file.openErrno()));
}

namespace {

constexpr int64_t largestCopy = int64_t{2} << 30;

// MemAvailable of /proc/meminfo in bytes; largestCopy * 2 when unknown.
int64_t availableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  long long kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes) {
    std::getline(meminfo, unit);
    if (key == "MemAvailable:") return static_cast<int64_t>(kilobytes) * 1024;
  }
  return largestCopy * 2;
}

// After an open: a gzip save is served decompressed when that takes at most
// room bytes (a damaged one, or one beyond room, as its raw bytes, with a
// log line).
void serveDecompressed(HexFile& file, const XStr& name, Frontend& frontend, bool announce, int64_t room) {
  if (!startsLikeGzip(file.descriptor())) return;
  Inflated plain = inflateToMemory(file.descriptor(), room);
  if (plain.descriptor < 0) {
    file.setRawDespiteLooks();
    frontend.log(XStr::format(lngStr(txt::gzipDamaged), name, plain.error));
    return;
  }
  const long compressedLength = static_cast<long>(file.openedStamp().size);
  const long trailing = static_cast<long>(plain.form.trailer.size());
  file.useContent(plain.descriptor, static_cast<int32_t>(plain.length), std::make_shared<GzipForm>(std::move(plain.form)));
  if (!announce) return;
  frontend.log(XStr::format(lngStr(txt::gzipOpened), name, compressedLength, static_cast<long>(plain.length)));
  if (trailing > 0) frontend.log(XStr::format(lngStr(txt::gzipTrailer), name, trailing));
  frontend.log(XStr::format(lngStr(txt::inflatedMemory), name, static_cast<long>(plain.length),
                            static_cast<long>(room - plain.length)));
}

}  // namespace

bool loadSaveFile(HexFile& file, const XStr& name, Frontend& frontend, bool announce, int64_t room) {
  if (!file.open(name)) {
    if (file.tooLarge())
      frontend.log(XStr::format(lngStr(txt::tooLargeToOpen), name));
    else
      frontend.log(XStr::format(lngStr(txt::notOpened), name, openFailureReason(file)));
    return false;
  }
  serveDecompressed(file, name, frontend, announce, room);
  return true;
}

int64_t FileSlots::inflateRoom(const HexFile* except) const {
  int64_t held = 0;
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    const HexFile* f = files[slot].get();
    if (f && f != except && f->decompressed()) held += f->fileLen;
  }
  // The copies held are no longer in the available memory: half of what
  // was there before them.
  int64_t limit = memoryLimit;
  if (limit <= 0) limit = std::min(largestCopy, (availableMemory() + held) / 2);
  return std::max<int64_t>(0, limit - held);
}

HexFile* Frontend::fileOf(int slot) { return slots().file(slot); }

FileSlots::FileSlots(Frontend& fe) : frontend(fe) {}

std::shared_ptr<HexFile> FileSlots::open(const XStr& name, int requested, int& slot) {
  slot = 0;
  if (requested < 0 || requested >= slotTableSize) {
    frontend.log(XStr::format(lngStr(txt::noSuchSlot), static_cast<long>(requested)));
    return nullptr;
  }
  // The file first: an open that fails takes no slot and shows no window.
  auto file = std::make_shared<HexFile>();
  if (!loadSaveFile(*file, name, frontend, true, inflateRoom(nullptr))) return nullptr;
  bool occupied[slotTableSize];
  for (int i = 0; i < slotTableSize; ++i) occupied[i] = files[i] != nullptr;
  slot = chooseSlot(requested, occupied, frontend);
  if (slot != 0) files[slot] = file;
  return file;
}

HexFile* FileSlots::file(int slot) const {
  if (slot < firstSlot || slot > lastSlot) return nullptr;
  return files[slot].get();
}

int FileSlots::slotOf(const HexFile* file) const {
  for (int slot = firstSlot; slot <= lastSlot; ++slot)
    if (file && files[slot].get() == file) return slot;
  return 0;
}

std::shared_ptr<HexFile> FileSlots::shared(int slot) const {
  if (slot < firstSlot || slot > lastSlot) return nullptr;
  return files[slot];
}

void FileSlots::swap(int a, int b) {
  BM_CHECK(a>=firstSlot&&a<=lastSlot&&b>=firstSlot&&b<=lastSlot);
  files[a].swap(files[b]);
}

void FileSlots::release(int slot) {
  if (slot >= firstSlot && slot <= lastSlot) files[slot].reset();
}

bool FileSlots::follow(HexFile& file) {
  const XStr name = file.fileName;
  const DiskStamp now = stampOf(name);
  if (now == file.openedStamp()) return now.present;
  if (!now.present) {
    // Reported once: the stamp now says "not on disk" until it comes back.
    frontend.log(XStr::format(lngStr(txt::fileVanished), name));
    file.setOpenedStamp(now);
    return false;
  }
  // A file that could not be read again is reported once per change on
  // disk.
  if (now == file.refusedStamp()) return false;
  const long before = static_cast<long>(file.fileLen);
  if (!file.open(name)) {
    // The old bytes stay; the stamp "not on disk" refuses every write into
    // a file that is no longer the one shown.
    frontend.log(XStr::format(lngStr(txt::cannotReadAgain), name, openFailureReason(file)));
    file.setOpenedStamp(DiskStamp());
    return false;
  }
  serveDecompressed(file, name, frontend, true, inflateRoom(&file));
  frontend.log(XStr::format(lngStr(txt::fileChangedOnDisk), name, before, static_cast<long>(file.fileLen)));
  frontend.redrawFile(file);
  return true;
}

void FileSlots::refreshCopiesOf(const DiskStamp& before, HexFile& written) {
  const DiskStamp after = stampOf(written.fileName);
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    HexFile* f = files[slot].get();
    if (!f || (f != &written && !f->openedStamp().sameFile(before))) continue;
    if (f == &written || !f->decompressed()) {
      // Same bytes through the descriptor: only the cache is behind.
      f->forgetCache();
      f->setOpenedStamp(after);
    } else {
      // Another decompressed copy: quiet, the write has been logged already.
      loadSaveFile(*f, f->fileName, frontend, false, inflateRoom(f));
    }
    frontend.redrawFile(*f);
  }
  if (slotOf(&written) == 0) {
    written.forgetCache();
    written.setOpenedStamp(after);
    frontend.redrawFile(written);
  }
}

}  // namespace brenmarrow
