// File slots: the numbers 1 to 9 by which commands name opened files.
#pragma once

namespace brenmarrow {

class Frontend;
class HexFile;

constexpr int firstSlot = 1;
constexpr int lastSlot = 9;
constexpr int slotTableSize = 10;  // index 0 exists but is never filled

// The slot a newly opened file takes: the requested one (1..9), or the
// first free one when 0 was requested. Returns 0 for a window without a
// slot, after the "all slots in use" message or the "slot in use" log line.
// occupied has slotTableSize entries.
int chooseSlot(int requested, const bool* occupied, Frontend& frontend);

// Logs why a just opened file cannot be worked on (too large for 32-bit
// offsets); nothing for an ordinary file.
void reportOpenedFile(const HexFile& file, Frontend& frontend);

}  // namespace brenmarrow
