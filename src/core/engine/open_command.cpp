// The "open" command: a file into a slot, or the file dialog; and the
// command line that opens a file named by a program argument.
#include "core/engine/open_command.h"

#include <string>

#include "core/engine/commands.h"
#include "core/frontend.h"
#include "core/interpreter.h"

namespace brenmarrow {

namespace {

bool needsQuotes(const XStr& name) {
  if (name.empty() || name[0] == '"') return true;
  for (int i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == ' ' || (c >= '\t' && c <= '\r') || c == '"') return true;
  }
  return false;
}

}  // namespace

XStr unquotedWord(const XStr& word) {
  if (word.empty() || word[0] != '"') return word;
  std::string plain;
  for (int i = 1; i < word.size(); ++i) {
    char c = word[i];
    if (c == '"') break;  // the closing quote
    if (c == '\\' && i + 1 < word.size() && (word[i + 1] == '"' || word[i + 1] == '\\')) c = word[++i];
    plain += c;
  }
  return XStr(plain.c_str());
}

XStr openLineFor(const XStr& name) {
  if (!needsQuotes(name)) return XStr("open ") + name;
  std::string quoted = "open \"";
  for (int i = 0; i < name.size(); ++i) {
    if (name[i] == '"' || name[i] == '\\') quoted += '\\';
    quoted += name[i];
  }
  quoted += '"';
  return XStr(quoted.c_str());
}

void openCommand(Interpreter& in, const CommandArgs& args) {
  if (args.a[1].empty()) {
    in.frontend.openFile(XStr(), 0);
    return;
  }
  // File names are case-sensitive here, so the name keeps its case.
  const XStr name = unquotedWord(in.words[1]);
  if (!in.frontend.openFile(name, static_cast<int>(args.a[2].asLong())))
    in.note(CommandOutcome::Failed);  // the log said why
}

}  // namespace brenmarrow
