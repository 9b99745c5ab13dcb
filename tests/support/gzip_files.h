// Gzip files as games write them, and what they hold.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace brenmarrow::test {

inline void writeGzip(const std::string& path, const std::string& bytes) {
  gzFile out = gzopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size())), static_cast<int>(bytes.size()));
  gzclose(out);
}

// The decompressed bytes; empty when the file cannot be opened.
inline std::string gunzipped(const std::string& path) {
  std::string bytes;
  gzFile in = gzopen(path.c_str(), "rb");
  if (!in) return bytes;
  char buffer[4096];
  int got;
  while ((got = gzread(in, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  gzclose(in);
  return bytes;
}

}  // namespace brenmarrow::test
