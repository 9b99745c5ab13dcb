// The console command table, in the order in which command words are recognised.
#include "core/engine/command_table.h"

#include <cstring>

#include "core/engine/commands.h"

namespace brenmarrow {

namespace {

// Each word list ends with nullptr, which is where findCommand's inner loop stops.
const char* const openWords[] = {"open", nullptr};
const char* const showWords[] = {"show", nullptr};
const char* const videoWords[] = {"video", nullptr};
const char* const aboutWords[] = {"about", nullptr};
// Several words can name one command. No word appears in two lists, so each word reaches exactly
// one entry.
const char* const exitWords[] = {"exit", "quit", nullptr};
// "find" runs the same handler as "search".
const char* const searchWords[] = {"search", "find", nullptr};
const char* const putWords[] = {"put", nullptr};
const char* const undoWords[] = {"undo", nullptr};
// "comp", "cmp" and "compare" are matched whole, so a shorter prefix such as "com" names no
// command.
const char* const compareWords[] = {"comp", "cmp", "compare", nullptr};
// "?" is a command word of its own, matched like any other.
const char* const printWords[] = {"?", "print", nullptr};
const char* const creditsWords[] = {"credits", "creditz", "thnx", "thanks", "thanx", nullptr};
const char* const webWords[] = {"web", "www", "visit", nullptr};
const char* const mailWords[] = {"contact", "mail", "send", "email", nullptr};
const char* const backWords[] = {"back", nullptr};
// The order of these lists does not decide matching; the order of the entries in commandTable
// does.
const char* const helpWords[] = {"help", nullptr};

// None of the usage lines may hold a '%': they are logged as they are.
const CommandEntry commandTable[] = {
    {openWords, " [filename [winno]]", openCommand, "open hero.sav 2"},
    {showWords, nullptr, showCommand, "show con out", " {con in | con out | about | ov | gv | creditz}"},
    {videoWords, nullptr, videoCommand, "video low", " [high | low | N]"},
    {aboutWords, nullptr, aboutCommand, "about"},
    {exitWords, nullptr, exitCommand, "exit"},
    {searchWords,
     " fileNo data [and | &] [drift=BYTES] [start=OFFSET] [stop=OFFSET(0==all)] [motorola] [dataSize=SIZE] [step=alignment]",
     searchCommand, "search 1 1234 dataSize=2"},
    {putWords, " fileNo offset data [motorola] [dataSize=SIZE]", putCommand, "put 1 0x141 99 dataSize=2"},
    {undoWords, " [fileNo]", undoCommand, "undo 1"},
    {compareWords,
     " fileNo1 { < | > | <= | >= | == | != } fileNo2 [dataSize=SIZE (def:2)] [step=alignment] [start=] [stop=]",
     compareCommand, "compare 1 < 2 dataSize=4"},
    {printWords, nullptr, printCommand, "print 0x141"},
    {creditsWords, nullptr, creditsCommand, "credits"},
    {webWords, nullptr, webCommand, "web"},
    {mailWords, nullptr, mailCommand, "mail"},
    {helpWords, " [command]", helpCommand, "help search"},
    {backWords, " (puts the previous offset list back: andoffs.bnm and offsets.bnm change places)", backCommand, "back"},
};

}  // namespace

// The pointers point into the static table, so they stay valid for the program's whole run.
std::vector<const CommandEntry*> allCommands() {
  std::vector<const CommandEntry*> all;
  // The vector is built in table order, which is also the order of the usage lines.
  for (const CommandEntry& command : commandTable) all.push_back(&command);
  return all;
}

// The comparison is exact and case-sensitive, so word must already be lower case, as the copies in
// CommandArgs are.
const CommandEntry* findCommand(const XStr& word) {
  // The table is walked entry by entry and each entry's words in turn, so the first entry holding
  // the word is the one returned.
  for (const CommandEntry& command : commandTable)
    for (const char* const* w = command.words; *w; ++w)
      if (std::strcmp(*w, word.c_str()) == 0) return &command;
  // Words in none of the lists, including the empty word, give null.
  return nullptr;
}

}  // namespace brenmarrow
