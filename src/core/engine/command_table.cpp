// The console command table, in the order in which command words are recognised.
#include "core/engine/command_table.h"

#include <cstring>

#include "core/engine/commands.h"

namespace brenmarrow {

namespace {

const char* const openWords[] = {"open", nullptr};
const char* const showWords[] = {"show", nullptr};
const char* const videoWords[] = {"video", nullptr};
const char* const aboutWords[] = {"about", nullptr};
const char* const exitWords[] = {"exit", "quit", nullptr};
const char* const searchWords[] = {"search", "find", nullptr};
const char* const putWords[] = {"put", nullptr};
const char* const undoWords[] = {"undo", nullptr};
const char* const compareWords[] = {"comp", "cmp", "compare", nullptr};
const char* const printWords[] = {"?", "print", nullptr};
const char* const creditsWords[] = {"credits", "creditz", "thnx", "thanks", "thanx", nullptr};
const char* const webWords[] = {"web", "www", "visit", nullptr};
const char* const mailWords[] = {"contact", "mail", "send", "email", nullptr};
const char* const backWords[] = {"back", nullptr};

// None of the usage lines may hold a '%': they are logged as they are.
const CommandEntry commandTable[] = {
    {openWords, " [filename [winno]]", openCommand},
    {showWords, nullptr, showCommand},
    {videoWords, nullptr, videoCommand},
    {aboutWords, nullptr, aboutCommand},
    {exitWords, nullptr, exitCommand},
    {searchWords,
     " fileNo data [and | &] [drift=BYTES] [start=OFFSET] [stop=OFFSET(0==all)] [motorola] [dataSize=SIZE] [step=alignment]",
     searchCommand},
    {putWords, " fileNo offset data [motorola] [dataSize=SIZE]", putCommand},
    {undoWords, " [fileNo]", undoCommand},
    {compareWords,
     " fileNo1 { < | > | <= | >= | == | != } fileNo2 [and] [motorola] [dataSize=SIZE (def:2)] [step=alignment] [start=] [stop=]",
     compareCommand},
    {printWords, nullptr, printCommand},
    {creditsWords, nullptr, creditsCommand},
    {webWords, nullptr, webCommand},
    {mailWords, nullptr, mailCommand},
    {backWords, " (puts the previous offset list back: andoffs.bnm and offsets.bnm change places)", backCommand},
};

}  // namespace

const CommandEntry* findCommand(const XStr& word) {
  for (const CommandEntry& command : commandTable)
    for (const char* const* w = command.words; *w; ++w)
      if (std::strcmp(*w, word.c_str()) == 0) return &command;
  return nullptr;
}

}  // namespace brenmarrow
