// A growable array of pointers; it owns its buffer, not what the items point to.
#pragma once

#include <cstdint>

namespace brenmarrow {

class PtrArray {
 public:
  PtrArray();
  ~PtrArray();
  PtrArray(const PtrArray&) = delete;
  PtrArray& operator=(const PtrArray&) = delete;

  int16_t count() const { return used; }
  // Address of item i; grows the array so that count() is at least i + 1.
  void** at(int i);
  void** append() { return at(used); }
  void clear();

 private:
  void** items;
  int16_t capacity;
  int16_t used;
};

}  // namespace brenmarrow
