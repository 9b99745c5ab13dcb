// A text of the language file as the program logs it, its arguments filled in.
#pragma once

#include <string>

#include "core/support/out_str.h"
#include "core/support/xstr.h"

namespace brenmarrow::test {

template <class... Args>
std::string textf(int no, const Args&... args) {
  return XStr::format(lngStr(no), args...).c_str();
}

}  // namespace brenmarrow::test
