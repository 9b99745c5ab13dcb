/*
 * Keeps a buffer of pointers that at() grows on demand; clear() frees it. count() is one more than
 * the highest index handed out.
 */
#include "core/support/ptr_array.h"

#include <cstring>

namespace brenmarrow {

namespace {
constexpr int16_t initialCapacity = 10;
}

PtrArray::PtrArray() : items(new void*[initialCapacity + 1]), capacity(initialCapacity), used(0) {}

PtrArray::~PtrArray() { delete[] items; }

void** PtrArray::at(int i) {
  int needed = i + 1;
  if (capacity < needed) {
    // For example, capacity 10 and at(25): grown goes 11, 22, 44, and 45 slots are allocated.
    int grown = capacity + 1;
    while (grown < needed) grown *= 2;
    void** bigger = new void*[grown + 1];
    // Only used slots are copied; the new slots are left uninitialised.
    if (used > 0) std::memcpy(bigger, items, sizeof(void*) * used);
    delete[] items;
    items = bigger;
    capacity = static_cast<int16_t>(grown);
  }
  if (used < needed) used = static_cast<int16_t>(needed);
  return &items[i];
}

void PtrArray::clear() {
  delete[] items;
  items = nullptr;
  capacity = 0;
  used = 0;
}

}  // namespace brenmarrow
