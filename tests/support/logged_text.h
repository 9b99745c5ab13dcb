// A text of the language file as the program logs it, its arguments filled in.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/support/out_str.h"
#include "core/support/xstr.h"

namespace brenmarrow::test {

template <class... Args>
std::string textf(int no, const Args&... args) {
  return XStr::format(lngStr(no), args...).c_str();
}

// Whether the logged lines hold line whole.
inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace brenmarrow::test
