/*
 * Copies the installed sample game table into a per-user settings folder that has none, and
 * returns a log line saying what happened. The copy goes through AtomicFile and is committed only
 * after every byte read has been written; the sample itself is only opened for reading.
 */
#include "core/sample_game_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/support/atomic_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

constexpr const char* sampleName = "dudiza_d.ini";

// Any lstat failure other than ENOENT counts as present, so a table whose state cannot be checked
// is never written over.
bool exists(const XStr& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// Copies from into the new file to; false with why set.
bool copyWhole(const XStr& from, const XStr& to, XStr& why) {
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    why = std::strerror(errno);
    return false;
  }
  AtomicFile out(to);
  char buffer[16384];
  ssize_t got = 0;
  while (out.ok() && (got = read(in, buffer, sizeof buffer)) > 0) out.write(buffer, got);
  // A read error is reported first, and it also keeps the copy from being committed.
  if (got < 0) why = std::strerror(errno);
  close(in);
  if (why.empty() && !out.ok()) why = out.error();
  if (why.empty() && !out.commit()) why = out.error();
  return why.empty();
}

}  // namespace

XStr copySampleGameTable(const ProgramFolders& folders, const XStr& gameTable) {
  if (folders.choice != FolderChoice::PerUser || folders.installedData.empty()) return XStr();
  const XStr sample = folders.installedData + sampleName;
  if (exists(gameTable) || access(sample.c_str(), R_OK) != 0) return XStr();
  XStr why;
  if (!copyWhole(sample, gameTable, why))
    return XStr::format(lngStr(txt::sampleTableNotCopied), sample, gameTable, why);
  return XStr::format(lngStr(txt::sampleTableCopied), sample, gameTable);
}

}  // namespace brenmarrow
