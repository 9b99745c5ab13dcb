// The "undo", "backups" and "restore" commands: the file they act on, and
// the copy number of restore.
#include <cstring>
#include <string>

#include "core/engine/commands.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/save_backups.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// The slot holding the file at the full path, or 0.
int slotHolding(Interpreter& in, const XStr& path) {
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    HexFile* f = in.frontend.fileOf(slot);
    if (f && f->isOpen() && std::strcmp(fullPathOf(f->fileName).c_str(), path.c_str()) == 0) return slot;
  }
  return 0;
}

// The slot a command without a file number acts on: the focused window's
// (or the one named last), else the only slot that holds a file, else the
// one holding the file of the last put of the run; 0 when none tells.
int defaultSlot(Interpreter& in) {
  if (const int current = in.frontend.currentSlot()) return current;
  if (in.lastNamedSlot() != 0 && in.frontend.fileOf(in.lastNamedSlot())) return in.lastNamedSlot();
  int only = 0;
  int held = 0;
  for (int slot = firstSlot; slot <= lastSlot; ++slot)
    if (in.frontend.fileOf(slot)) {
      only = slot;
      ++held;
    }
  if (held == 1) return only;
  const XStr& lastPut = in.frontend.slots().writes().lastPutPath();
  return lastPut.empty() ? 0 : slotHolding(in, lastPut);
}

// The file the word names, or the default one when the word is empty.
HexFile* fileFor(Interpreter& in, const XStr& word, const char* command) {
  if (!word.empty()) return in.slotFile(word);
  const int slot = defaultSlot(in);
  if (slot == 0) {
    if (std::strcmp(command, "undo") == 0) in.log(lngStr(txt::undoWhichFile));
    else in.logf(lngStr(txt::whichFileFor), command);
    return nullptr;
  }
  return in.slotFile(XStr(slot));
}

bool isCount(const XStr& word) {
  if (word.empty() || word.size() > 6) return false;
  for (int i = 0; i < word.size(); ++i)
    if (word[i] < '0' || word[i] > '9') return false;
  return true;
}

// "undo last": the last put of the run, whichever slot holds its file.
void undoLastPut(Interpreter& in) {
  const XStr lastPut = in.frontend.slots().writes().lastPutPath();
  if (lastPut.empty()) {
    in.log(lngStr(txt::nothingPutThisRun));
    return;
  }
  const int slot = slotHolding(in, lastPut);
  if (slot == 0) {
    in.logf(lngStr(txt::lastPutNotOpen), lastPut);
    return;
  }
  if (HexFile* f = in.slotFile(XStr(slot)); f && !in.frontend.slots().writes().undo(*f))
    in.note(CommandOutcome::Failed);  // the log said why
}

}  // namespace

void undoCommand(Interpreter& in, const CommandArgs& args) {
  if (args.a[1].toLower().c_str() == std::string("last")) {
    undoLastPut(in);
    return;
  }
  HexFile* f = fileFor(in, args.a[1], "undo");
  if (f && !in.frontend.slots().writes().undo(*f)) in.note(CommandOutcome::Failed);  // the log said why
}

void backupsCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f = fileFor(in, args.a[1], "backups");
  if (f) in.frontend.slots().writes().listBackups(*f);
}

void restoreCommand(Interpreter& in, const CommandArgs& args) {
  const XStr copyWord = args.a[2];
  if (!copyWord.empty() && !isCount(copyWord)) {
    in.logf(lngStr(txt::restoreNeedsNumber), copyWord);
    return;
  }
  HexFile* f = fileFor(in, args.a[1], "restore");
  if (!f) return;
  const int number = copyWord.empty() ? 1 : copyWord.asLong();
  if (!in.frontend.slots().writes().restore(*f, number, in.settings)) in.note(CommandOutcome::Failed);
}

}  // namespace brenmarrow
