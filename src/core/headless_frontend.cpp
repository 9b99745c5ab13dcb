// The frontend of brenmarrow-batch: everything it shows becomes lines of text.
#include "core/headless_frontend.h"

#include <cstring>
#include <memory>

#include "core/program_info.h"
#include "core/stop_signals.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// Writes count bytes as text a terminal shows as it is: printable ASCII
// raw (line feeds too where keepLineFeeds), every other byte (a save's
// bytes >= 0x80, control bytes) as \xNN, so that nothing is misread as a
// character or a terminal command, and no name can forge a log line.
void writeEscaped(const char* text, size_t count, std::FILE* out, bool keepLineFeeds) {
  for (size_t i = 0; i < count; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c == '\n' && keepLineFeeds) || (c >= 0x20 && c < 0x7f))
      std::fputc(c, out);
    else
      std::fprintf(out, "\\x%02x", c);
  }
}

}  // namespace

HeadlessFrontend::HeadlessFrontend(std::FILE* output, bool answerYes) : out(output), yes(answerYes) {}

void HeadlessFrontend::log(const XStr& line) {
  writeEscaped(line.c_str(), line.size(), out, false);
  std::fputc('\n', out);
}

void HeadlessFrontend::message(const XStr& text, const XStr& title, int) {
  log(title);
  const char* lastLineFeed = std::strrchr(text.c_str(), '\n');
  if (lastLineFeed) writeEscaped(text.c_str(), lastLineFeed - text.c_str() + 1, out, true);
}

bool HeadlessFrontend::confirm(const XStr& question) {
  // A question of several lines is logged line by line, as a window shows it.
  const char* line = question.c_str();
  for (const char* feed; (feed = std::strchr(line, '\n')) != nullptr; line = feed + 1)
    log(XStr(std::string(line, feed - line).c_str()));
  log(XStr(line));
  if (!yes) log(lngStr(txt::batchAnswersNo));
  return yes;
}

bool HeadlessFrontend::openFile(const XStr& name, int slot) {
  if (name.empty()) return true;  // the file dialog counts as cancelled
  // Opened even without a slot, as a window would be. Without a window to
  // show it, a file without a slot is let go.
  int taken = 0;
  const std::shared_ptr<HexFile> file = fileSlots.open(name, slot, taken);
  return file && file->isOpen();
}

void HeadlessFrontend::showWindow(Window window) {
  if (window == Window::About) message(aboutText(), lngStr(txt::aboutTitle), msgCentered);
}

void HeadlessFrontend::runSystem(const std::vector<XStr>&) {}

bool HeadlessFrontend::passProgress(const PassProgress&) { return stopSignal() == 0; }

}  // namespace brenmarrow
