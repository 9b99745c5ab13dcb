// help: the usage and an example of every command, or of the one named.
#include <string>
#include <vector>

#include "core/engine/commands.h"
#include "core/frontend.h"
#include "core/interpreter.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// "search | find fileNo data ..." and "    e.g. search 1 1234".
void addLinesOf(const CommandEntry& command, std::vector<XStr>& lines) {
  std::string head;
  // Joins the command's words with " | ", so the words search and find give "search | find".
  for (const char* const* w = command.words; *w; ++w) head += (head.empty() ? "" : " | ") + std::string(*w);
  // Appends the usage text; options is appended only when usage is null.
  if (const char* options = command.usage ? command.usage : command.options) head += options;
  lines.emplace_back(head.c_str());
  if (command.example) lines.emplace_back((std::string("    e.g. ") + command.example).c_str());
}

}  // namespace

std::vector<XStr> commandHelpLines(const XStr& topic) {
  std::vector<XStr> lines;
  // A named topic gives only that command's lines, or none when no command matches, which
  // helpCommand logs as having no help.
  if (!topic.empty()) {
    if (const CommandEntry* command = findCommand(topic)) addLinesOf(*command, lines);
    return lines;
  }
  // With no topic, every command from allCommands is listed, in that order.
  for (const CommandEntry* command : allCommands()) addLinesOf(*command, lines);
  return lines;
}

void helpCommand(Interpreter& in, const CommandArgs& args) {
  const XStr& topic = args.a[1];
  const std::vector<XStr> lines = commandHelpLines(topic);
  if (lines.empty()) {
    in.logf(lngStr(txt::noHelpFor), topic);
    return;
  }
  in.frontend.showHelp(topic, lines);
}

}  // namespace brenmarrow
