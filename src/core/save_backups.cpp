// The backups folder: copies, their list, the put journal and the trimming
// to the space allowed.
#include "core/save_backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "core/support/atomic_file.h"

namespace brenmarrow {

namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;
constexpr int collisionTries = 64;

// Hashes the path one byte at a time, with one xor and one multiply per byte, so the same full
// path always starts at the same folder name.
uint64_t fnv1a(const char* s) {
  uint64_t h = 1469598103934665603ULL;
  for (; *s; ++s) {
    h ^= static_cast<unsigned char>(*s);
    h *= 1099511628211ULL;
  }
  return h;
}

// A file that cannot be opened reads as empty, which callers take as no copies, no journal or a
// path that matches nothing.
std::string readText(const XStr& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool writeText(const XStr& path, const std::string& text, XStr& why) {
  AtomicFile out(path);
  out.setMode(fileMode);
  if (!out.write(text.data(), static_cast<int64_t>(text.size())) || !out.commit()) {
    why = out.error();
    return false;
  }
  return true;
}

// An existing folder counts as made, but only a real one: lstat does not follow links, so a link
// or a plain file of that name fails.
bool makeFolder(const XStr& path) {
  if (::mkdir(path.c_str(), folderMode) == 0) return true;
  struct stat st;
  return errno == EEXIST && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Two lowercase digits per byte, so {0x0a, 0xff} gives 0aff; an empty list gives - so a journal
// line keeps its three space-split fields.
std::string hexOf(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s.empty() ? "-" : s;
}

// The inverse of hexOf: - gives no bytes, while an odd length or a pair that is not hex fails, so
// ab9 and zz are both refused.
bool bytesOf(const std::string& hex, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (hex == "-") return true;
  if (hex.size() % 2 != 0) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = hex.substr(i, 2);
    const long b = std::strtol(pair.c_str(), &end, 16);
    if (*end) return false;
    bytes.push_back(static_cast<uint8_t>(b));
  }
  return true;
}

std::string stampText(const DiskStamp& s) {
  std::ostringstream o;
  o << s.device << ' ' << s.inode << ' ' << s.size << ' ' << s.modifiedNs;
  return o.str();
}

// present is true only when all four numbers parsed, so a short or damaged line yields a stamp
// marked not present.
bool readStamp(std::istream& in, DiskStamp& s) {
  s.present = static_cast<bool>(in >> s.device >> s.inode >> s.size >> s.modifiedNs);
  return s.present;
}

// Bytes of the disk a file takes (a sparse copy: only its data).
int64_t diskUse(const XStr& path) {
  // st_blocks counts 512-byte units, so only allocated blocks are counted; a file that cannot be
  // stat'ed counts as 0.
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : 0;
}

}  // namespace

XStr fullPathOf(const XStr& name) {
  char resolved[PATH_MAX];
  if (::realpath(name.c_str(), resolved)) return resolved;
  return name;
}

SaveBackups::SaveBackups(const XStr& stateFolder) : root(stateFolder + "backups/") {}

const XStr& SaveBackups::thisRun() {
  // Built on the first call, so every copy of one run carries the same text; the text holds
  // spaces, which is why readCopies takes the run as the rest of its line.
  static const XStr run = [] {
    char when[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    return XStr::format("%s pid %ld", when, static_cast<long>(::getpid()));
  }();
  return run;
}

// Probes hash, hash+1, and so on for up to collisionTries folders, each holding a file path with
// the save's full path and a newline. A folder with another path belongs to another save, so the
// probe moves on. Without create, the first missing folder ends the search, because creation takes
// the first free one.
XStr SaveBackups::folderFor(const XStr& path, bool create) const {
  if (create && !makeFolder(root)) return XStr();
  const uint64_t hash = fnv1a(path.c_str());
  for (int i = 0; i < collisionTries; ++i) {
    const XStr folder = XStr::format("%s%016llx/", root, static_cast<unsigned long long>(hash + i));
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0) {
      if (!create) return XStr();
      XStr why;
      if (!makeFolder(folder) || !writeText(folder + "path", std::string(path.c_str()) + "\n", why)) return XStr();
      return folder;
    }
    if (readText(folder + "path") == std::string(path.c_str()) + "\n") return folder;
  }
  return XStr();
}

// A line holds name, time, size, four stamp fields, the first flag and the run text. Lines that do
// not parse are skipped, and numbers count only the kept lines, in the order keep appended them.
std::vector<BackupCopy> SaveBackups::readCopies(const XStr& saveFolder) const {
  std::vector<BackupCopy> list;
  std::istringstream lines(readText(saveFolder + "copies"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    BackupCopy c;
    long long when = 0;
    int first = 0;
    std::string name;
    if (!(in >> name >> when >> c.size) || !readStamp(in, c.version) || !(in >> first)) continue;
    std::string run;
    std::getline(in >> std::ws, run);
    c.madeAt = when;
    c.first = first != 0;
    c.run = run.c_str();
    c.file = saveFolder + name.c_str();
    c.number = static_cast<int>(list.size()) + 1;
    list.push_back(c);
  }
  return list;
}

bool SaveBackups::writeCopies(const XStr& saveFolder, const std::vector<BackupCopy>& list, XStr& why) const {
  std::ostringstream out;
  for (const BackupCopy& c : list) {
    std::string file = c.file.c_str();
    file = file.substr(file.rfind('/') + 1);
    out << file << ' ' << c.madeAt << ' ' << c.size << ' ' << stampText(c.version) << ' ' << (c.first ? 1 : 0) << ' '
        << c.run.c_str() << '\n';
  }
  return writeText(saveFolder + "copies", out.str(), why);
}

std::vector<BackupCopy> SaveBackups::copies(const XStr& path) const {
  const XStr folder = folderFor(path, false);
  return folder.empty() ? std::vector<BackupCopy>() : readCopies(folder);
}

bool SaveBackups::hasVersion(const XStr& path, const DiskStamp& version) const {
  for (const BackupCopy& c : copies(path))
    if (c.version == version) return true;
  return false;
}

CopyOutcome SaveBackups::keep(const XStr& path, int descriptor, const DiskStamp& version, const CopyProgress& goOn,
                              XStr& made, XStr& why) {
  made = XStr();
  // A copy of this exact version already counts as done, and made stays empty, so the caller trims
  // nothing.
  if (hasVersion(path, version)) return CopyOutcome::Copied;
  const XStr folder = folderFor(path, true);
  if (folder.empty()) {
    why = XStr::format("the folder %s cannot be made (%s)", root, std::strerror(errno));
    return CopyOutcome::Failed;
  }
  std::vector<BackupCopy> list = readCopies(folder);
  // The new serial is one past the highest copy-N listed: with copy-1 and copy-3 listed, the new
  // file is copy-4.
  int serial = 1;
  for (const BackupCopy& c : list) {
    const std::string f = c.file.c_str();
    serial = std::max(serial, std::atoi(f.substr(f.rfind("copy-") + 5).c_str()) + 1);
  }
  BackupCopy copy;
  copy.madeAt = static_cast<int64_t>(std::time(nullptr));
  copy.size = version.size;
  copy.version = version;
  copy.first = list.empty();
  copy.run = thisRun();
  copy.file = XStr::format("%scopy-%d", folder, serial);
  AtomicFile out(copy.file);
  out.setMode(fileMode);
  if (!out.ok()) {
    why = out.error();
    return CopyOutcome::Failed;
  }
  const CopyOutcome copied = copyData(descriptor, out.descriptor(), version.size, goOn, why);
  if (copied != CopyOutcome::Copied) return copied;
  if (!out.commit()) {
    why = out.error();
    return CopyOutcome::Failed;
  }
  list.push_back(copy);
  // If the list cannot be written, the new copy is removed, so the folder holds no copy file
  // missing from its list.
  if (!writeCopies(folder, list, why)) {
    ::unlink(copy.file.c_str());
    return CopyOutcome::Failed;
  }
  made = copy.file;
  return CopyOutcome::Copied;
}

// Sums the disk use of every copy of every save, then removes copies oldest first until the total
// fits. Example: limit 100 MB, total 130 MB, oldest removable copy 40 MB: that copy goes, 90 MB
// remain, and the loop stops.
int SaveBackups::trim(int64_t limit, const XStr& justMade) {
  struct Held {
    XStr folder;
    BackupCopy copy;
    int64_t use;
  };
  std::vector<Held> all;
  int64_t total = 0;
  if (DIR* dir = ::opendir(root.c_str())) {
    while (const dirent* e = ::readdir(dir)) {
      // Skips ., .. and any hidden entry; a plain file here has no copies list and adds nothing.
      if (e->d_name[0] == '.') continue;
      const XStr folder = root + e->d_name + "/";
      for (const BackupCopy& c : readCopies(folder)) {
        const int64_t use = diskUse(c.file);
        total += use;
        all.push_back({folder, c, use});
      }
    }
    ::closedir(dir);
  }
  std::stable_sort(all.begin(), all.end(), [](const Held& a, const Held& b) { return a.copy.madeAt < b.copy.madeAt; });
  int removed = 0;
  for (const Held& h : all) {
    if (total <= limit) break;
    if (h.copy.first || std::strcmp(h.copy.file.c_str(), justMade.c_str()) == 0) continue;
    std::vector<BackupCopy> list = readCopies(h.folder);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const BackupCopy& c) { return std::strcmp(c.file.c_str(), h.copy.file.c_str()) == 0; }),
               list.end());
    XStr why;
    // The list is rewritten before the file is unlinked; if the rewrite fails, the copy stays on
    // disk, listed and counted.
    if (!writeCopies(h.folder, list, why)) continue;
    ::unlink(h.copy.file.c_str());
    total -= h.use;
    ++removed;
  }
  return removed;
}

// The first line is the stamp, and each later line is one put, oldest first; a missing journal or
// a bad stamp gives an empty journal.
PutJournal SaveBackups::journal(const XStr& path) const {
  PutJournal j;
  const XStr folder = folderFor(path, false);
  if (folder.empty()) return j;
  std::istringstream lines(readText(folder + "journal"));
  std::string line;
  if (!std::getline(lines, line)) return j;
  std::istringstream head(line);
  if (!readStamp(head, j.stamp)) return PutJournal();
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    UndoablePut r;
    std::string before, after;
    if (!(in >> r.offset >> before >> after) || !bytesOf(before, r.before) || !bytesOf(after, r.after) ||
        r.before.size() != r.after.size())
      return PutJournal();  // a damaged journal undoes nothing rather than something wrong
    j.puts.push_back(r);
  }
  return j;
}

// Writes the layout that journal reads; unlike journal, it creates the save's folder when that
// folder is missing.
bool SaveBackups::saveJournal(const XStr& path, const PutJournal& journal, XStr& why) {
  const XStr folder = folderFor(path, true);
  if (folder.empty()) {
    why = XStr::format("the folder %s cannot be made (%s)", root, std::strerror(errno));
    return false;
  }
  std::ostringstream out;
  out << stampText(journal.stamp) << '\n';
  for (const UndoablePut& r : journal.puts) out << r.offset << ' ' << hexOf(r.before) << ' ' << hexOf(r.after) << '\n';
  return writeText(folder + "journal", out.str(), why);
}

}  // namespace brenmarrow
