// The help text of both programs (--help): synopsis, arguments, the files
// and the rule of their folders, the environment and the exit statuses;
// and --paths, the folders in use. It is fixed English, like the command syntax: it must be
// printable before, and without, the language file it names.
#pragma once

#include <cstdio>

#include "core/program_folders.h"
#include "core/program_options.h"

namespace brenmarrow {

void printUsage(ProgramKind kind, std::FILE* out);
// --paths: the folders this run would use, and why (nothing is created).
void printPaths(const ProgramFolders& folders, std::FILE* out);

}  // namespace brenmarrow
