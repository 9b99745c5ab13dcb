// The choice of the program's folders and the making of the per-user ones.
#include "core/program_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

// The build bakes the installation prefix in; a build without it (the fuzz
// targets) gets the default prefix.
#ifndef BRENMARROW_INSTALLED_DATA
#define BRENMARROW_INSTALLED_DATA "/usr/local/share/brenmarrow/"
#endif
#ifndef BRENMARROW_INSTALLED_PROGRAMS
#define BRENMARROW_INSTALLED_PROGRAMS "/usr/local/bin/"
#endif

namespace brenmarrow {

namespace {

const char* const ownFolderName = "brenmarrow/";

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string withSlash(const std::string& dir) {
  if (!dir.empty() && dir.back() == '/') return dir;
  return dir + "/";
}

std::string homeFolder() {
  std::string home = environmentValue("HOME");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

bool sameFolder(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An XDG variable counts only when it holds an absolute path; otherwise the
// default below the home folder applies.
std::string baseFolder(const std::string& variable, const std::string& home, const char* defaultBelowHome) {
  if (!variable.empty() && variable[0] == '/') return withSlash(variable);
  return withSlash(home.empty() ? "." : home) + defaultBelowHome;
}

// mkdir -p with mode 0700 for what it makes; the folders that exist are
// left as they are.
bool makeFolder(const std::string& path, int& error) {
  std::string sofar;
  size_t at = 0;
  while (at < path.size()) {
    size_t slash = path.find('/', at + 1);
    sofar = path.substr(0, slash == std::string::npos ? path.size() : slash);
    at = slash == std::string::npos ? path.size() : slash;
    if (sofar.empty() || sofar == "/") continue;
    if (mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) {
      error = errno;
      return false;
    }
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    error = errno;
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = ENOTDIR;
    return false;
  }
  return true;
}

}  // namespace

const char* installedDataFolder() { return BRENMARROW_INSTALLED_DATA; }
const char* installedProgramFolder() { return BRENMARROW_INSTALLED_PROGRAMS; }

FolderEnvironment currentFolderEnvironment() {
  FolderEnvironment env;
  env.named = environmentValue("BRENMARROW_DIR");
  env.programDir = executableFolder().c_str();
  env.programDirWritable = access(env.programDir.c_str(), W_OK) == 0;
  env.programDirInstalled = sameFolder(env.programDir, installedProgramFolder());
  env.configHome = environmentValue("XDG_CONFIG_HOME");
  env.stateHome = environmentValue("XDG_STATE_HOME");
  env.home = homeFolder();
  env.installedData = installedDataFolder();
  return env;
}

ProgramFolders chooseFolders(const FolderEnvironment& env) {
  ProgramFolders f;
  if (!env.named.empty()) {
    f.choice = FolderChoice::Named;
    f.settings = f.lists = withSlash(env.named).c_str();
    return f;
  }
  // Root may write anywhere, the installed bin folder included: an
  // installed program never keeps its files beside itself.
  if (env.programDirWritable && !env.programDirInstalled) {
    f.choice = FolderChoice::BesideProgram;
    f.settings = f.lists = withSlash(env.programDir).c_str();
    return f;
  }
  f.choice = FolderChoice::PerUser;
  f.settings = (baseFolder(env.configHome, env.home, ".config/") + ownFolderName).c_str();
  f.lists = (baseFolder(env.stateHome, env.home, ".local/state/") + ownFolderName).c_str();
  f.installedData = withSlash(env.installedData).c_str();
  return f;
}

ProgramFolders programFolders() { return chooseFolders(currentFolderEnvironment()); }

XStr listsFolder() { return programFolders().lists; }

XStr executableFolder() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  path[n] = 0;
  char* slash = nullptr;
  for (char* p = path; *p; ++p)
    if (*p == '/') slash = p;
  if (!slash) return "./";
  slash[1] = 0;
  return path;
}

bool createProgramFolders(const ProgramFolders& folders, XStr& failedFolder, int& error) {
  if (folders.choice != FolderChoice::PerUser) return true;
  for (const XStr* folder : {&folders.settings, &folders.lists}) {
    error = 0;
    if (!makeFolder(folder->c_str(), error)) {
      failedFolder = *folder;
      return false;
    }
  }
  return true;
}

}  // namespace brenmarrow
