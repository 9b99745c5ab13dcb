// The installed sample game table: an installed program keeps each user's
// game table in the user's settings folder, which starts empty. At a start
// that finds no table there, the sample from the installed data folder is
// copied in, so that the game viewer shows the sample's games and the user
// edits a table of their own; the installed file is never written.
#pragma once

#include "core/program_folders.h"
#include "core/support/xstr.h"

namespace brenmarrow {

// The log line of what was done: the copy, or why it failed; empty when
// nothing was to be done (other folders than the per-user ones, a table
// already there, no installed sample).
XStr copySampleGameTable(const ProgramFolders& folders, const XStr& gameTable);

}  // namespace brenmarrow
