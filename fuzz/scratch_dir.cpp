/*
 * Makes one temporary directory per process on the first call to scratchDir and keeps its path in
 * a heap string. An exit hook registered at the same moment deletes the whole tree. The other
 * helpers build paths inside that directory, write and read whole files there, and quote file
 * contents for failure messages.
 */
#include "scratch_dir.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace brenmarrow::fuzz {

namespace {
std::string* madeDir = nullptr;

void removeScratchDir() {
  if (!madeDir) return;
  std::error_code ignored;
  std::filesystem::remove_all(*madeDir, ignored);
}
}  // namespace

const std::string& scratchDir() {
  if (!madeDir) {
    std::error_code noTmpDir;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(noTmpDir);
    // Falls back to /tmp when the system reports no temporary directory; mkdtemp replaces the
    // XXXXXX in place.
    std::string pattern = ((noTmpDir ? std::filesystem::path("/tmp") : tmp) / "brenmarrow-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("brenmarrow fuzz: cannot make a scratch directory");
      std::abort();
    }
    madeDir = new std::string(pattern);
    std::atexit(removeScratchDir);
  }
  return *madeDir;
}

std::string scratchFile(const std::string& name) { return scratchDir() + "/" + name; }

bool writeWholeFile(const std::string& path, const void* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data, 1, size, f) == size;
  // A failed close counts as failure, since buffered bytes may only be written at close.
  return std::fclose(f) == 0 && ok;
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string quoted(const std::string& bytes, size_t limit) {
  std::string out = "\"";
  for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  // Example: limit 3 on abcd gives "abc...", and a byte 0x01 shows as \x01.
  if (bytes.size() > limit) out += "...";
  return out + "\"";
}

}  // namespace brenmarrow::fuzz
