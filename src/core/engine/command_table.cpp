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
const char* const backupsWords[] = {"backups", nullptr};
const char* const restoreWords[] = {"restore", nullptr};
const char* const compareWords[] = {"comp", "cmp", "compare", nullptr};
const char* const printWords[] = {"?", "print", nullptr};
const char* const creditsWords[] = {"credits", "creditz", "thnx", "thanks", "thanx", nullptr};
const char* const webWords[] = {"web", "www", "visit", nullptr};
const char* const mailWords[] = {"contact", "mail", "send", "email", nullptr};
const char* const backWords[] = {"back", nullptr};
const char* const snapshotWords[] = {"snapshot", nullptr};
const char* const diffWords[] = {"diff", nullptr};
const char* const listWords[] = {"list", nullptr};
const char* const swapWords[] = {"swap", nullptr};

// None of the usage lines may hold a '%': they are logged as they are.
const CommandEntry commandTable[] = {
    {openWords, " [filename [winno]]", openCommand},
    {showWords, nullptr, showCommand},
    {videoWords, nullptr, videoCommand},
    {aboutWords, nullptr, aboutCommand},
    {exitWords, nullptr, exitCommand},
    {searchWords,
     " fileNo {data | changed | unchanged | increased[=N] | decreased[=N]} [and | &] [nofollow] [drift=BYTES] [start=OFFSET] [stop=OFFSET(0==all)] [motorola] [dataSize=SIZE] [step=alignment]",
     searchCommand},
    {putWords, " fileNo offset data [motorola] [dataSize=SIZE]", putCommand},
    {undoWords, " [fileNo | last]", undoCommand},
    {backupsWords, " [fileNo]", backupsCommand},
    {restoreWords, " [fileNo] [copyNo (1 the oldest)]", restoreCommand},
    {compareWords,
     " fileNo1 { < | > | <= | >= | == | != } fileNo2 [and] [motorola] [dataSize=SIZE (def:2)] [step=alignment] [start=] [stop=]",
     compareCommand},
    {printWords, nullptr, printCommand},
    {creditsWords, nullptr, creditsCommand},
    {webWords, nullptr, webCommand},
    {mailWords, nullptr, mailCommand},
    {backWords, " (puts the previous offset list back: andoffs.bnm and offsets.bnm change places)", backCommand},
    {snapshotWords, " [fileNo] (keeps a copy of the file's bytes with the current list, for narrowing and changed/increased/decreased)",
     snapshotCommand},
    {diffWords, " fileNo [fileNo] [all] (what changed from the first file, or its snapshot, to the second; its offsets become the list)",
     diffCommand},
    {listWords, " [N | all] (the first N offsets of the current list, 20 unless given, with the values there now)",
     listCommand},
    {swapWords, " fileNo fileNo (the two slots change files; the windows take the new numbers)", swapCommand},
};

}  // namespace

const CommandEntry* findCommand(const XStr& word) {
  for (const CommandEntry& command : commandTable)
    for (const char* const* w = command.words; *w; ++w)
      if (std::strcmp(*w, word.c_str()) == 0) return &command;
  return nullptr;
}

}  // namespace brenmarrow
