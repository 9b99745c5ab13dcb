// Puts, undo and restore: the checks against the file on disk before and
// after each write, the backup copies and the put journal.
#include "core/save_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "core/data_value.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/gzip_save.h"
#include "core/program_folders.h"
#include "core/read_fully.h"
#include "core/save_replacement.h"
#include "core/settings.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// A single hook shared by every SaveWrites; reachStage calls it with a stage name (backed up,
// before write, before rename) and does nothing while it is empty.
std::function<void(const char*)>& stageHook() {
  static std::function<void(const char*)> hook;
  return hook;
}

void reachStage(const char* stage) {
  if (stageHook()) stageHook()(stage);
}

// A negative count gives no bytes; a read cut short leaves the missing tail as zeros.
std::vector<uint8_t> bytesAt(HexFile& file, int32_t offset, int32_t count) {
  std::vector<uint8_t> bytes(count > 0 ? count : 0);
  if (count > 0) readFully(file.descriptor(), bytes.data(), count, offset);
  return bytes;
}

DiskStamp stampOfDescriptor(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return DiskStamp();
  return stampFrom(st);
}

XStr timeText(int64_t seconds) {
  char when[32];
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&t));
  return when;
}

// Closes a descriptor at the end of a scope.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

SaveWrites::SaveWrites(FileSlots& s, Frontend& fe) : slots(s), frontend(fe) {}
SaveWrites::~SaveWrites() = default;

void SaveWrites::setStageHook(std::function<void(const char* stage)> hook) { stageHook() = std::move(hook); }

// Drops the store and the cached journals, so both are read afresh from the new folder on their
// next use.
void SaveWrites::useStateFolder(const XStr& folder) {
  stateFolder = folder;
  backups.reset();
  journals.clear();
}

SaveBackups& SaveWrites::store() {
  // Built on first use; without a state folder, backups/ goes into the lists folder.
  if (!backups) backups = std::make_unique<SaveBackups>(stateFolder.empty() ? listsFolder() : stateFolder);
  return *backups;
}

// Each journal is read from disk once per full path; puts and undos then change this cached entry
// in place, and saveJournal writes it back.
PutJournal& SaveWrites::journalOf(const XStr& path) {
  auto found = journals.find(path.c_str());
  if (found != journals.end()) return found->second;
  return journals[path.c_str()] = store().journal(path);
}

// A journal that cannot be saved is only logged, because the write it records has already
// happened.
void SaveWrites::saveJournal(const XStr& path, const XStr& name) {
  XStr why;
  if (!store().saveJournal(path, journalOf(path), why))
    frontend.log(XStr::format(lngStr(txt::journalNotSaved), name, why));
}

// Its answer is what the copy and deflate callbacks return, so the front end can stop a long copy.
bool SaveWrites::goOn(int64_t done, int64_t total) {
  PassProgress progress;
  progress.done = done;
  progress.total = total;
  return frontend.passProgress(progress);
}

// The file at file's name is still the one its slot shows. QuestionOpen:
// the check after the question; DuringPut: right before bytes go out.
bool SaveWrites::unchangedOnDisk(HexFile& file, Check when) {
  const DiskStamp now = stampOf(file.fileName);
  if (now.present && now == file.openedStamp()) return true;
  // The message: vanished when the name leads nowhere; after the question, any difference is a
  // change; during a put, either the same file was rewritten or another file was put in its place.
  int text = txt::fileVanished;
  if (now.present && when == Check::QuestionOpen) text = txt::changedDuringQuestion;
  else if (now.present) text = now.sameFile(file.openedStamp()) ? txt::rewrittenDuringPut : txt::replacedDuringPut;
  frontend.log(XStr::format(lngStr(text), file.fileName));
  return false;
}

// Opens the save by name and checks that the descriptor's stamp equals version, so the copy comes
// from the file that was checked and not from one swapped in since. Trimming runs only after a new
// copy was made, and it spares that copy.
bool SaveWrites::keepBackup(const XStr& name, const XStr& path, const DiskStamp& version, const Settings& settings) {
  Descriptor in{::open(name.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0 || stampOfDescriptor(in.fd) != version) {
    frontend.log(XStr::format(lngStr(in.fd < 0 ? txt::fileVanished : txt::replacedDuringPut), name));
    return false;
  }
  XStr made;
  XStr why;
  const int64_t total = version.size;
  const CopyOutcome outcome =
      store().keep(path, in.fd, version, [&](int64_t done) { return goOn(done, total); }, made, why);
  if (outcome == CopyOutcome::Stopped) {
    frontend.log(XStr::format(lngStr(txt::putStopped), name));
    return false;
  }
  if (outcome == CopyOutcome::Failed) {
    frontend.log(XStr::format(lngStr(txt::backupFailed), store().folder(), why));
    return false;
  }
  if (made.empty()) return true;
  frontend.log(XStr::format(lngStr(txt::backupWritten), name, made));
  const int removed = store().trim(settings.backupSpace, made);
  if (removed > 0)
    frontend.log(XStr::format(lngStr(txt::backupsTrimmed), removed, static_cast<long>(settings.backupSpace)));
  return true;
}

// The order matters: first the checks that write nothing, then the backup, the old bytes for undo
// and the write, and only then the journal, so a failed write leaves the journal as it was.
bool SaveWrites::put(HexFile& file, int slot, int32_t offset, const uint8_t* bytes, int32_t count,
                     const Settings& settings, bool rawAllowed) {
  const XStr name = file.fileName;
  if (!file.isOpen()) {
    frontend.log(XStr::format(lngStr(txt::putNotOpen), slot));
    return false;
  }
  if (!file.openedStamp().present) {
    frontend.log(XStr::format(lngStr(txt::fileVanished), name));
    return false;
  }
  if (file.rawDespiteLooks() && !rawAllowed) {
    frontend.log(XStr::format(lngStr(txt::rawNeedsWord), name));
    return false;
  }
  if (!unchangedOnDisk(file, Check::QuestionOpen)) return false;
  const XStr path = fullPathOf(name);
  PutJournal& journal = journalOf(path);
  // The file as this program's own last write left it has had its copy
  // made before that write: a put is not a new version of the game's.
  const bool ownVersion = journal.stamp == file.openedStamp();
  // A put into a version this program itself left needs no new copy; if keepBackup fails, the put
  // stops before any byte is written.
  if (settings.backup && !ownVersion && !keepBackup(name, path, file.openedStamp(), settings)) return false;
  reachStage("backed up");
  // The bytes about to be replaced are read before the write, so undo can put them back.
  UndoablePut done{offset, bytesAt(file, offset, count), std::vector<uint8_t>(bytes, bytes + count)};
  if (!writeBytes(file, offset, bytes, count)) return false;
  frontend.log(XStr::format(lngStr(txt::putWritten), static_cast<long>(count), static_cast<long>(offset),
                            static_cast<long>(offset), name));
  if (!ownVersion) journal.puts.clear();  // puts into an older version can no longer be undone
  journal.puts.push_back(std::move(done));
  // The stamp is taken from the slot after the write; undo refuses unless the disk still matches
  // it.
  journal.stamp = file.openedStamp();
  saveJournal(path, name);
  lastPut = path;
  return true;
}

// Undoes only the newest put, one per call; older puts stay for later calls.
bool SaveWrites::undo(HexFile& file) {
  const XStr name = file.fileName;
  const XStr path = fullPathOf(name);
  PutJournal& journal = journalOf(path);
  if (journal.puts.empty()) {
    frontend.log(XStr::format(lngStr(txt::nothingToUndo), name));
    return false;
  }
  const UndoablePut last = journal.puts.back();
  const int32_t count = static_cast<int32_t>(last.before.size());
  // Whatever rewrote the file since (the game, another program) may have
  // moved or replaced those bytes: writing the old ones back could spoil it.
  const DiskStamp now = stampOf(name);
  // Example: for a put of 2 bytes at offset 100 into a file now 101 bytes long, the length test
  // fails (102 > 101). The bytes read back must also equal the bytes the put wrote.
  if (now != journal.stamp || now != file.openedStamp() || static_cast<int64_t>(last.offset) + count > file.fileLen ||
      bytesAt(file, last.offset, count) != last.after) {
    frontend.log(XStr::format(lngStr(txt::undoRefusedChanged), name));
    return false;
  }
  if (!writeBytes(file, last.offset, last.before.data(), count)) return false;
  frontend.log(XStr::format(lngStr(txt::undone), static_cast<long>(count), static_cast<long>(last.offset),
                            static_cast<long>(last.offset), name, hexBytes(last.before.data(), count)));
  // The put is popped and the journal re-stamped only once the old bytes are back on disk, so a
  // failed write leaves the put undoable.
  journal.puts.pop_back();
  journal.stamp = file.openedStamp();
  saveJournal(path, name);
  return true;
}

// An uncompressed save is written in place; for a decompressed one, the copy in memory changes and
// then the whole save is compressed again. before is the stamp from before the write, by which the
// slots showing the same file are found.
bool SaveWrites::writeBytes(HexFile& file, int32_t offset, const uint8_t* bytes, int32_t count) {
  const DiskStamp before = file.openedStamp();
  if (!file.decompressed()) {
    if (!writeInPlace(file, offset, bytes, count)) return false;
    slots.refreshCopiesOf(before, file);
    return true;
  }
  // Kept so the change in memory can be undone if the rewrite fails.
  std::vector<uint8_t> old = bytesAt(file, offset, count);
  if (!file.write(bytes, offset, count)) {
    frontend.log(XStr::format(lngStr(txt::putWriteFailed), static_cast<long>(count), static_cast<long>(offset),
                              file.fileName, std::strerror(errno)));
    return false;
  }
  if (!writeRecompressed(file)) {
    // The copy in memory goes back to what the file on disk still holds.
    file.write(old.data(), offset, count);
    file.forgetCache();
    return false;
  }
  slots.refreshCopiesOf(before, file);
  return true;
}

bool SaveWrites::writeInPlace(HexFile& file, int32_t offset, const uint8_t* bytes, int32_t count) {
  const XStr name = file.fileName;
  reachStage("before write");
  if (!unchangedOnDisk(file, Check::DuringPut)) return false;
  if (!file.write(bytes, offset, count)) {
    frontend.log(XStr::format(lngStr(txt::putWriteFailed), static_cast<long>(count), static_cast<long>(offset), name,
                              std::strerror(errno)));
    return false;
  }
  // Verified after: the name must still lead to the file written, at the
  // length it had, holding the bytes just written. A game that replaced the
  // file in the moment between the check and the write has its new file
  // untouched; one that rewrote it in place may have mixed its data with
  // the put.
  const DiskStamp now = stampOf(name);
  // now is the file the name leads to, and written is the file the descriptor holds; a different
  // device or inode means the name was given to another file.
  const DiskStamp written = stampOfDescriptor(file.descriptor());
  if (!now.sameFile(written)) {
    frontend.log(XStr::format(lngStr(txt::replacedDuringPut), name));
    return false;
  }
  // The same file but with a different stamp, a changed length or bytes that read back otherwise
  // means something wrote into it alongside this write.
  if (now != written || written.size != file.openedStamp().size ||
      bytesAt(file, offset, count) != std::vector<uint8_t>(bytes, bytes + count)) {
    frontend.log(XStr::format(lngStr(txt::changedAsWritten), name));
    return false;
  }
  return true;
}

// whyNotReplaceable is checked before any compressing, so a save that cannot be rewritten costs no
// work; the opened stamp is checked only right before the rename.
bool SaveWrites::writeRecompressed(HexFile& file) {
  const XStr name = file.fileName;
  struct stat old;
  if (::stat(name.c_str(), &old) != 0) {
    frontend.log(XStr::format(lngStr(txt::fileVanished), name));
    return false;
  }
  const XStr refused = whyNotReplaceable(name, old);
  if (!refused.empty()) {
    frontend.log(XStr::format(lngStr(txt::rewriteRefused), name, refused));
    return false;
  }
  SaveReplacement replacement(name);
  // Starts from the replacement's own error, so a temporary file that could not be opened is
  // reported with its reason.
  XStr why = replacement.error();
  const int64_t total = file.fileLen;
  // The save's stored gzip form is reused when known; otherwise a default form is used.
  const CopyOutcome outcome =
      replacement.ok()
          ? deflateInto(file.descriptor(), file.fileLen, replacement.descriptor(),
                        file.storedForm() ? *file.storedForm() : GzipForm(),
                        [&](int64_t done) { return goOn(done, total); }, why)
          : CopyOutcome::Failed;
  if (outcome == CopyOutcome::Stopped) {
    frontend.log(XStr::format(lngStr(txt::putStopped), name));
    return false;
  }
  if (outcome == CopyOutcome::Failed) {
    frontend.log(XStr::format(lngStr(txt::compressedFailed), name, why));
    return false;
  }
  reachStage("before rename");
  if (!unchangedOnDisk(file, Check::DuringPut)) return false;
  if (!replacement.commit(old)) {
    frontend.log(XStr::format(lngStr(txt::compressedFailed), name, replacement.error()));
    return false;
  }
  // Verified after: a game that saved in the moment after the check has its
  // own file in place, which holds nothing of the put.
  const DiskStamp now = stampOf(name);
  // Only inode and device are compared: the name must lead to the very file that was just placed.
  if (!now.present || now.inode != static_cast<uint64_t>(replacement.placed().st_ino) ||
      now.device != static_cast<uint64_t>(replacement.placed().st_dev)) {
    frontend.log(XStr::format(lngStr(txt::replacedDuringPut), name));
    return false;
  }
  frontend.log(XStr::format(lngStr(txt::compressedWritten), name, static_cast<long>(now.size)));
  return true;
}

// Reloads and redraws every other slot whose file is sameFile with before, then the written slot
// itself.
void SaveWrites::reloadCopiesOf(const DiskStamp& before, HexFile& written) {
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    HexFile* f = slots.file(slot);
    if (!f || f == &written || !f->openedStamp().sameFile(before)) continue;
    loadSaveFile(*f, f->fileName, frontend, false, slots.inflateRoom(f));
    frontend.redrawFile(*f);
  }
  loadSaveFile(written, written.fileName, frontend, false, slots.inflateRoom(&written));
  frontend.redrawFile(written);
}

// Each line marks the first copy and any copy whose run text matches thisRun.
void SaveWrites::listBackups(HexFile& file) {
  const XStr path = fullPathOf(file.fileName);
  const std::vector<BackupCopy> copies = store().copies(path);
  if (copies.empty()) {
    frontend.log(XStr::format(lngStr(txt::noBackups), file.fileName));
    return;
  }
  frontend.log(XStr::format(lngStr(txt::backupsHeader), file.fileName, store().folder()));
  for (const BackupCopy& c : copies) {
    XStr marks = c.first ? lngStr(txt::backupFirstMark) : XStr();
    if (std::strcmp(c.run.c_str(), SaveBackups::thisRun().c_str()) == 0) marks += lngStr(txt::backupThisRunMark);
    frontend.log(XStr::format(lngStr(txt::backupLine), c.number, timeText(c.madeAt), static_cast<long>(c.size), c.run,
                              marks));
  }
}

// number counts from 1, as listBackups shows it, so copy 1 is copies[0].
bool SaveWrites::restore(HexFile& file, int number, const Settings& settings) {
  const XStr name = file.fileName;
  const XStr path = fullPathOf(name);
  const std::vector<BackupCopy> copies = store().copies(path);
  if (number < 1 || number > static_cast<int>(copies.size())) {
    frontend.log(XStr::format(lngStr(txt::restoreNoSuchCopy), name, static_cast<long>(number),
                              static_cast<long>(copies.size())));
    return false;
  }
  const BackupCopy chosen = copies[number - 1];
  struct stat old;
  if (::stat(name.c_str(), &old) != 0) {
    frontend.log(XStr::format(lngStr(txt::fileVanished), name));
    return false;
  }
  const DiskStamp now = stampOf(name);
  // What the file holds now is kept first, whatever made it: a restore
  // never loses a version.
  Settings keepAlways = settings;
  // Forced on, so the current version is copied even when backups are off in settings.
  keepAlways.backup = true;
  if (!keepBackup(name, path, now, keepAlways)) return false;
  const XStr refused = whyNotReplaceable(name, old);
  Descriptor in{::open(chosen.file.c_str(), O_RDONLY | O_CLOEXEC)};
  SaveReplacement replacement(name);
  // The first reason found wins: a refusal, then a copy that cannot be opened, then the
  // replacement's error; any of them skips the copy.
  XStr why = !refused.empty() ? refused : in.fd < 0 ? XStr(std::strerror(errno)) : replacement.error();
  CopyOutcome outcome = CopyOutcome::Failed;
  if (why.empty())
    outcome = copyData(in.fd, replacement.descriptor(), chosen.size,
                       [&](int64_t done) { return goOn(done, chosen.size); }, why);
  if (outcome == CopyOutcome::Stopped) {
    frontend.log(XStr::format(lngStr(txt::putStopped), name));
    return false;
  }
  if (outcome == CopyOutcome::Copied) {
    reachStage("before rename");
    // The save must still be the version just backed up; otherwise the restore stops before the
    // rename.
    if (stampOf(name) != now) {
      frontend.log(XStr::format(lngStr(txt::rewrittenDuringPut), name));
      return false;
    }
    if (!replacement.commit(old)) why = replacement.error();
  }
  if (outcome != CopyOutcome::Copied || !why.empty()) {
    frontend.log(XStr::format(lngStr(txt::restoreFailed), name, why));
    return false;
  }
  frontend.log(XStr::format(lngStr(txt::restored), static_cast<long>(number), name, static_cast<long>(chosen.size),
                            timeText(chosen.madeAt)));
  reloadCopiesOf(now, file);
  PutJournal& journal = journalOf(path);
  // The recorded puts went into a version that is no longer on disk, so they are dropped and the
  // journal takes the restored file's stamp.
  journal.puts.clear();
  journal.stamp = stampOf(name);
  saveJournal(path, name);
  return true;
}

}  // namespace brenmarrow
