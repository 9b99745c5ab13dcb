// Loading the program's texts. The English texts are built into the
// program; a language file, when one is found, replaces each text it
// provides with placeholders that take what the program passes. Nothing a
// language file holds can stop the program or make a format read or write
// what the program did not pass.
#pragma once

#include <vector>

#include "core/support/xstr.h"

namespace brenmarrow {

class OutStr;
struct ProgramPaths;

// The English texts built into the program, into table.
void loadBuiltInTexts(OutStr& table);

// The folders a language file is looked up in, in order: the settings
// folder, the program's own folder, the installed data folder.
std::vector<XStr> languageFolders(const ProgramPaths& paths);

// Fills the program-wide text table from the first regular file named
// fileName in folders (an absolute fileName is taken as it is; one without
// a '.' gets ".lng"), each text checked against the built-in one, or from
// the built-in texts alone. Returns the lines for the log: which texts the
// English ones replaced and why, or that no file was found.
std::vector<XStr> loadLanguage(const std::vector<XStr>& folders, const XStr& fileName);

}  // namespace brenmarrow
