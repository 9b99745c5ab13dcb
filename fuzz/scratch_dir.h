// Files for the fuzz properties: one private directory per process, removed
// at exit, and whole-file reads and writes in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brenmarrow::fuzz {

// The process's scratch directory, made on first use; ends without '/'.
const std::string& scratchDir();
// scratchDir() + "/" + name.
std::string scratchFile(const std::string& name);

bool writeWholeFile(const std::string& path, const void* data, size_t size);
// The file's bytes; empty when it cannot be read.
std::string readWholeFile(const std::string& path);

// A short printable rendering of bytes for failure messages.
std::string quoted(const std::string& bytes, size_t limit = 80);

}  // namespace brenmarrow::fuzz
