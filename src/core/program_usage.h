// The help text of both programs (--help): synopsis, arguments, the files
// with the folders this run would use, the environment and the exit
// statuses. It is fixed English, like the command syntax: it must be
// printable before, and without, the language file it names.
#pragma once

#include <cstdio>

#include "core/program_folders.h"
#include "core/program_options.h"

namespace brenmarrow {

void printUsage(ProgramKind kind, const ProgramFolders& folders, std::FILE* out);

}  // namespace brenmarrow
