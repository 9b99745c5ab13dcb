// The program's fixed texts: version, the maker's addresses, about and credits.
#include "core/program_info.h"

#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

// The whole first line of the about text, while programVersion is the bare number that --version
// prints after the program's name.
const char* const programVersionLine = "Brenmarrow v0.23 beta";
const char* const programVersion = "0.23";
const char* const programCopyright = "Copyright (C) 2026 The Brenmarrow authors";
// Three lines joined by line feeds with no line feed at the end; the --version answer prints this
// last and adds its own.
const char* const programLicence =
    "License MIT: <https://opensource.org/licenses/MIT> (the LICENSE file).\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.";
const char* const programBuildLine = "May 22 1999 by the Brenmarrow makers";
const char* const programMailAddress = "brenmarrow@example.org";
const char* const programWebPage = "https://brenmarrow.example.org/";

// Starts from an XStr so that each + appends to a string rather than adding char pointers. The
// language text creditsHeading runs straight into the fixed text after it, with nothing between
// them.
XStr aboutText() {
  return XStr(programVersionLine) + "\n" + programBuildLine + "\n" + lngStr(txt::creditsHeading) + "Apr 1 1999\n" +
         programMailAddress + "\n" + programWebPage + "\n";
}

// Four lines, each ending in a line feed, in the same form as aboutText; it is not looked up in
// the language file.
XStr creditsText() {
  return "Thanks to everyone who sent in bug reports,\n"
         "save files and offsets of their games,\n"
         "to the makers of the windowing toolkit,\n"
         "and to you for using Brenmarrow.\n";
}

}  // namespace brenmarrow
