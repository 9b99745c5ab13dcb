// The program's own fixed texts: name and version, the maker's addresses,
// and the texts of the about and credits windows.
#pragma once

#include "core/support/xstr.h"

namespace brenmarrow {

extern const char* const programVersionLine;  // "Brenmarrow v0.23 beta"
extern const char* const programVersion;      // the bare number: "0.23"
// The copyright and licence lines of --version (and of the manual page).
extern const char* const programCopyright;    // "Copyright (C) ... The Brenmarrow authors"
extern const char* const programLicence;      // the licence and the no-warranty lines
extern const char* const programBuildLine;    // build date and the maker's credit
extern const char* const programMailAddress;
extern const char* const programWebPage;

// The about window's text, one line feed after each line; shown with
// language text 19 as its title, centred.
XStr aboutText();
// The credits window's thank-you text; shown with the title "CreditZ", centred.
XStr creditsText();

}  // namespace brenmarrow
