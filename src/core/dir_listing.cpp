// Directory listing and path resolution for the file-open dialog.
#include "core/dir_listing.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

namespace brenmarrow {

bool hasWildcard(const std::string& text) { return text.find_first_of("*?[") != std::string::npos; }

bool matchesWildcard(const std::string& wildcard, const std::string& name) {
  // FNM_PERIOD: a leading dot in the name is matched only by a literal leading dot in the
  // wildcard.
  if (::fnmatch(wildcard.c_str(), name.c_str(), FNM_PERIOD) == 0) return true;
  // A trailing ".*" also takes names without an extension ("*.*" means
  // every file): saves often have no dot at all.
  const std::string anyExtension = ".*";
  // Only a wildcard ending in ".*" gets a second try.
  if (wildcard.size() < anyExtension.size() ||
      wildcard.compare(wildcard.size() - anyExtension.size(), anyExtension.size(), anyExtension) != 0)
    return false;
  // The second try is for dotless names only, matched against the wildcard without its ".*":
  // "save.*" tries "save" against "save".
  if (name.find('.') != std::string::npos) return false;
  const std::string stem = wildcard.substr(0, wildcard.size() - anyExtension.size());
  return ::fnmatch(stem.c_str(), name.c_str(), FNM_PERIOD) == 0;
}

bool isDirectory(const std::string& path) {
  struct stat st;
  // A failing stat, a missing path included, gives false; stat follows links, so a link to a
  // directory counts as a directory.
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool listDirectory(const std::string& dir, const std::string& wildcard, std::vector<DirEntry>& entries) {
  entries.clear();
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  std::vector<DirEntry> files;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == ".") continue;
    // "." is dropped, ".." is kept for going up, and other names with a leading dot are hidden.
    if (name != ".." && name[0] == '.') continue;
    // Directories are kept whatever the wildcard.
    if (isDirectory(resolvePath(dir, name)))
      entries.push_back({name, true});
    else if (matchesWildcard(wildcard, name))
      files.push_back({name, false});
  }
  ::closedir(d);
  auto byName = [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; };
  std::sort(entries.begin(), entries.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  entries.insert(entries.end(), files.begin(), files.end());
  return true;
}

std::string resolvePath(const std::string& dir, const std::string& text) {
  // Example: dir "/a/b" and text "../c//./d" join to "/a/b/../c//./d", whose steps leave a, c, d,
  // giving "/a/c/d".
  const std::string joined = !text.empty() && text[0] == '/' ? text : dir + "/" + text;
  std::vector<std::string> steps;
  std::size_t pos = 0;
  // The test is <= so the step after the last slash is taken too; pos then becomes size + 1, which
  // ends the loop.
  while (pos <= joined.size()) {
    std::size_t slash = joined.find('/', pos);
    if (slash == std::string::npos) slash = joined.size();
    const std::string step = joined.substr(pos, slash - pos);
    if (step == "..") {
      // A ".." above the root is dropped.
      if (!steps.empty()) steps.pop_back();
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    pos = slash + 1;
  }
  std::string path;
  for (const std::string& s : steps) path += "/" + s;
  return path.empty() ? "/" : path;
}

std::string directoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // A name without a slash lies in the current directory.
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string namePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace brenmarrow
