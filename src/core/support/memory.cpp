// The program's global allocation functions: an exhausted heap ends the
// program with an explanation, so no caller ever checks for null.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/support/check.h"

namespace {
// Writes the message to stdout after the terminal is given back; abnormalTermination flushes
// stdout, so the message comes before its own line on stderr.
[[noreturn]] void outOfMemory() {
  brenmarrow::restoreTerminal();
  std::fputs("i`m very sorry - out of memory!", stdout);
  brenmarrow::abnormalTermination();
}

void* allocate(std::size_t size) {
  // A zero-byte request asks for 1 byte, so no request gets null back from malloc as a valid
  // result.
  void* p = std::malloc(size ? size : 1);
  if (!p) outOfMemory();
  return p;
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms also end the program rather than return null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
// Every delete form goes to free, matching malloc in allocate; the sized forms ignore the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
