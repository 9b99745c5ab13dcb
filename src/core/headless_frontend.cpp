// The frontend of brenmarrow-batch: everything it shows becomes lines of text.
#include "core/headless_frontend.h"

#include <cstring>

#include "core/program_info.h"
#include "core/stop_signals.h"
#include "core/support/out_str.h"

namespace brenmarrow {

HeadlessFrontend::HeadlessFrontend(std::FILE* output, bool answerYes) : out(output), yes(answerYes) {}

void HeadlessFrontend::log(const XStr& line) {
  std::fwrite(line.c_str(), 1, line.size(), out);
  std::fputc('\n', out);
}

void HeadlessFrontend::message(const XStr& text, const XStr& title, int) {
  log(title);
  const char* lastLineFeed = std::strrchr(text.c_str(), '\n');
  if (lastLineFeed) std::fwrite(text.c_str(), 1, lastLineFeed - text.c_str() + 1, out);
}

bool HeadlessFrontend::confirm(const XStr&) { return yes; }

void HeadlessFrontend::openFile(const XStr& name, int slot) {
  if (name.empty()) return;  // the file dialog counts as cancelled
  bool occupied[slotTableSize];
  for (int i = 0; i < slotTableSize; ++i) occupied[i] = slots[i] != nullptr;
  int chosen = chooseSlot(slot, occupied, *this);
  // Opened even without a slot, as a window would be: a missing file is created.
  std::unique_ptr<HexFile> file(new HexFile(name));
  reportOpenedFile(*file, *this);
  if (chosen != 0) slots[chosen] = std::move(file);
}

HexFile* HeadlessFrontend::fileOf(int slot) {
  if (slot < firstSlot || slot > lastSlot) return nullptr;
  return slots[slot].get();
}

void HeadlessFrontend::redrawSlot(int) {}

void HeadlessFrontend::showWindow(Window window) {
  if (window == Window::About) message(aboutText(), lngStr(19), msgCentered);
}

void HeadlessFrontend::runSystem(const std::vector<XStr>&) {}

bool HeadlessFrontend::passProgress(const PassProgress&) { return stopSignal() == 0; }

}  // namespace brenmarrow
