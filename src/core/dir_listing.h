// What a file-open dialog shows and does with a typed name: the entries of
// a directory under a wildcard, and how a typed text resolves against the
// dialog's directory.
#pragma once

#include <string>
#include <vector>

namespace brenmarrow {

struct DirEntry {
  std::string name;
  bool directory = false;
};

// The sub-directories of dir (with "..", without ".") and then its other
// entries whose names match the shell wildcard, each group sorted by name;
// hidden entries (a leading dot) are left out. False when dir cannot be read.
bool listDirectory(const std::string& dir, const std::string& wildcard, std::vector<DirEntry>& entries);

bool hasWildcard(const std::string& text);

// Whether a file name matches a shell wildcard; one that ends in ".*" also
// matches names without a dot ("*.*" is every file, "save.*" takes "save").
// A leading dot is matched only by a leading dot.
bool matchesWildcard(const std::string& wildcard, const std::string& name);

// text taken relative to dir (absolute texts stand alone), with "." and ".."
// steps and doubled slashes removed. dir is absolute.
std::string resolvePath(const std::string& dir, const std::string& text);

// The part before the last slash ("/" for a top-level name) and after it.
std::string directoryPart(const std::string& path);
std::string namePart(const std::string& path);

bool isDirectory(const std::string& path);

}  // namespace brenmarrow
