// Test files as strings of bytes, and offset list records (4 bytes each, low
// byte first) to and from such strings.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brenmarrow::test {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes of a list holding records, followed by tail.
inline std::string recordBytes(const std::vector<int32_t>& records, const std::string& tail = "") {
  std::string bytes;
  for (int32_t r : records)
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((static_cast<uint32_t>(r) >> (8 * b)) & 0xff));
  return bytes + tail;
}

// The whole records in bytes; a partial record at the end is left out.
inline std::vector<int32_t> recordsOf(const std::string& bytes) {
  std::vector<int32_t> out;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    uint32_t v = 0;
    for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<uint8_t>(bytes[i + b]);
    out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

// The records of an offset list file.
inline std::vector<int32_t> listRecords(const std::string& path) { return recordsOf(readFile(path)); }

}  // namespace brenmarrow::test
