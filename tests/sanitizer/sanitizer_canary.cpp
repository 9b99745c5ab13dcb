// Makes one sanitizer report on purpose, the kind named by its argument. The
// sanitizer build runs each kind and expects a failure status with the
// report, which shows that a report anywhere in a test fails the test run.
#include <climits>
#include <cstdio>
#include <cstring>

namespace {
// Volatile globals: an optimising build may not drop the allocations and
// accesses made through them, so the reports come at every optimisation level.
char* volatile bytes = nullptr;
int* volatile leaked = nullptr;

int heapOverflow() {
  bytes = new char[4];
  bytes[4] = 1;
  delete[] bytes;
  return 0;
}

int useAfterFree() {
  int* volatile p = new int(1);
  delete p;
  return *p;
}

int signedOverflow() {
  volatile int big = INT_MAX;
  volatile int sum = big + 1;  // kept in a variable: a comparison would be folded away
  return sum > 0 ? 0 : 1;
}

int leak() {
  leaked = new int[16];
  leaked = nullptr;
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const char* kind = argc > 1 ? argv[1] : "";
  if (std::strcmp(kind, "heap-overflow") == 0) return heapOverflow();
  if (std::strcmp(kind, "use-after-free") == 0) return useAfterFree();
  if (std::strcmp(kind, "signed-overflow") == 0) return signedOverflow();
  if (std::strcmp(kind, "leak") == 0) return leak();
  std::fprintf(stderr, "unknown kind %s\n", kind);
  return 2;
}
