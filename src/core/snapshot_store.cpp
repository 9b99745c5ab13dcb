// Writing, naming, mapping and tidying the snapshots beside the lists.
#include "core/snapshot_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/read_fully.h"
#include "core/support/atomic_file.h"

namespace brenmarrow {

namespace {

// The first 8 bytes of every header; open refuses a file that does not start with them.
const char magic[8] = {'B', 'N', 'M', 'S', 'N', 'A', 'P', '1'};
const char* const namePrefix = "snapshot-";
const char* const nameEnding = ".bin";

// Low byte first: the value 0x0102 in 2 bytes is stored as 02 01. getLittle reads it back the same
// way.
void putLittle(uint8_t* at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t getLittle(const uint8_t* at, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint64_t(at[i]) << (8 * i);
  return value;
}

// Keeps everything up to and including the last slash, so the folder ends in '/' as nameFor and
// removeOrphans expect: "lists/offsets.bnm" gives "lists/". A path without a slash gives "./".
XStr folderOf(const XStr& path) {
  std::string p = path.c_str();
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? XStr("./") : XStr(p.substr(0, slash + 1).c_str());
}

}  // namespace

MappedSnapshot::~MappedSnapshot() { close(); }

// With nothing mapped, this only resets the fields, so open can call it first.
void MappedSnapshot::close() {
  if (mapped) munmap(mapped, static_cast<size_t>(mappedLength));
  mapped = nullptr;
  mappedLength = byteCount = 0;
  slotNo = 0;
}

// A file is taken only when it is a regular file (O_NOFOLLOW refuses a link), starts with the
// magic, and has a length field equal to its size less the 32 header bytes, so a cut or extended
// copy is refused. The whole file is mapped, header included; bytes() skips the header. The
// mapping outlives the descriptor closed below.
bool MappedSnapshot::open(const XStr& path) {
  close();
  if (path.empty()) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= headerLength;
  uint8_t header[headerLength];
  ok = ok && readFully(fd, header, headerLength, 0) == headerLength && std::memcmp(header, magic, 8) == 0 &&
       int64_t(getLittle(header + 16, 8)) == st.st_size - headerLength;
  if (ok) {
    void* m = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (m != MAP_FAILED) {
      mapped = m;
      mappedLength = st.st_size;
      byteCount = st.st_size - headerLength;
      slotNo = static_cast<int>(getLittle(header + 8, 4));
    }
  }
  ::close(fd);
  return mapped != nullptr;
}

SnapshotStore::SnapshotStore(const XStr& currentListPath) : folder(folderOf(currentListPath)) {}

SnapshotStore::~SnapshotStore() = default;

// Device 0x803, inode 0x12 and modifiedNs 0x5 give folder + "snapshot-803-12-5.bin".
XStr SnapshotStore::nameFor(const DiskStamp& list) const {
  return folder + XStr::formatRaw("%s%llx-%llx-%llx%s", namePrefix, static_cast<unsigned long long>(list.device),
                                  static_cast<unsigned long long>(list.inode),
                                  static_cast<unsigned long long>(list.modifiedNs), nameEnding);
}

XStr SnapshotStore::snapshotOf(const XStr& listPath) const {
  DiskStamp list = stampOf(listPath);
  return list.present ? nameFor(list) : XStr();
}

// A new pending file replaces any earlier one, whose temporary file is dropped. The header's
// zeroed bytes 12–15 and 24–31 come from the = {} initialiser.
bool SnapshotStore::writePending(HexFile& file, int slot, XStr& why) {
  pending.reset(new AtomicFile(folder + snapshotPendingName));
  if (!pending->ok()) {
    why = pending->error();
    pending.reset();
    return false;
  }
  const int64_t length = file.fileLen;
  uint8_t header[MappedSnapshot::headerLength] = {};
  std::memcpy(header, magic, 8);
  putLittle(header + 8, static_cast<uint32_t>(slot), 4);
  putLittle(header + 16, static_cast<uint64_t>(length), 8);
  bool ok = pending->write(header, sizeof header);
  // The kernel copies without the bytes passing through the program where
  // it can (the same file system); the rest goes through a buffer.
  int64_t at = 0;
  // The destination has no offset given, so the kernel writes at the file position just after the
  // header. An error or a zero return stops this loop, and the buffered loop below copies from at
  // onwards.
  while (ok && at < length) {
    loff_t from = at;
    ssize_t copied = copy_file_range(file.descriptor(), &from, pending->descriptor(), nullptr,
                                     static_cast<size_t>(length - at), 0);
    if (copied <= 0) break;
    at += copied;
  }
  // The 1 MiB buffer is allocated only when the kernel left bytes to copy.
  std::vector<uint8_t> buffer(at < length ? 1 << 20 : 0);
  while (ok && at < length) {
    int64_t want = length - at < int64_t(buffer.size()) ? length - at : int64_t(buffer.size());
    int64_t got = readFully(file.descriptor(), buffer.data(), want, at);
    // A short read drops the pending file with its temporary copy, so no snapshot of partial bytes
    // survives.
    if (got != want) {
      why = got < 0 ? XStr(std::strerror(errno)) : XStr("the file became shorter");
      pending.reset();
      return false;
    }
    ok = pending->write(buffer.data(), got);
    at += got;
  }
  if (!ok) {
    why = pending->error();
    pending.reset();
    return false;
  }
  return true;
}

// The final name comes from the list's stamp on disk, so this must run after the list is in place.
// The file is committed to the pending name first and only then renamed; on failure the committed
// file is unlinked.
bool SnapshotStore::attachPending(const XStr& listPath, const XStr& keptListPath, XStr& why) {
  if (!pending) return false;
  const XStr target = snapshotOf(listPath);
  bool ok = !target.empty() && pending->commit(AtomicFile::Safety::KillSafe);
  if (!ok) why = target.empty() ? XStr("the list is missing") : pending->error();
  if (ok && std::rename(pending->target().c_str(), target.c_str()) != 0) {
    why = std::strerror(errno);
    ::unlink(pending->target().c_str());
    ok = false;
  }
  pending.reset();
  // Runs on failure too: an empty target keeps nothing for the current list.
  removeOrphans(target, snapshotOf(keptListPath));
  return ok;
}

void SnapshotStore::dropPending() { pending.reset(); }

// Names are collected first and unlinked after closedir, so the directory is not changed while
// readdir walks it. "snapshot.pending" and its temporary names start with "snapshot." rather than
// the prefix "snapshot-", so this never removes them.
void SnapshotStore::removeOrphans(const XStr& keep1, const XStr& keep2) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const size_t prefixLength = std::strlen(namePrefix), endingLength = std::strlen(nameEnding);
  std::vector<std::string> doomed;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.size() <= prefixLength + endingLength || name.compare(0, prefixLength, namePrefix) != 0 ||
        name.compare(name.size() - endingLength, endingLength, nameEnding) != 0)
      continue;
    std::string path = std::string(folder.c_str()) + name;
    // Full paths are compared as snapshotOf builds them (folder plus name). An empty keep matches
    // nothing.
    if (path != keep1.c_str() && path != keep2.c_str()) doomed.push_back(path);
  }
  closedir(dir);
  for (const std::string& path : doomed) ::unlink(path.c_str());
}

}  // namespace brenmarrow
