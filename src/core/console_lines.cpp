/*
 * Owns a singly linked list of heap XStr copies. append drops lines from the head until the count
 * is below maxCount (zero means no limit), and line walks from the head.
 */
#include "core/console_lines.h"

namespace brenmarrow {

ConsoleLines::~ConsoleLines() {
  while (head) {
    XStr* next = head->next;
    delete head;
    head = next;
  }
}

void ConsoleLines::append(const XStr& line) {
  while (maxCount != 0 && used >= maxCount && head) {
    XStr* oldest = head;
    head = head->next;
    if (!head) tail = nullptr;
    delete oldest;
    --used;
  }
  XStr* entry = new XStr(line);
  entry->next = nullptr;
  if (tail)
    tail->next = entry;
  else
    head = entry;
  tail = entry;
  ++used;
}

const XStr& ConsoleLines::line(int index) const {
  static const XStr empty;
  // Negative indexes also give the shared empty text.
  if (index < 0) return empty;
  XStr* p = head;
  for (int i = 0; p && i < index; ++i) p = p->next;
  return p ? *p : empty;
}

}  // namespace brenmarrow
