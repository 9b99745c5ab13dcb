// The compare dialog: fills in a "compare" command line (two open files
// compared position by position with an operator) from its fields and hands
// it to the console, which logs and runs it as if it had been typed.
#pragma once

#include "ui/search_dialog.h"

namespace brenmarrow {

class TMainApp;

// Opens the dialog with the first file field set to currentWin and the
// second to otherWin (another open slot when there is one); on OK the
// record keeps the fields and the composed line goes to execute; on
// Cancel, Esc or close nothing is sent.
void compareDialog(TMainApp& mainApp, int currentWin, int otherWin, const CommandSink& execute);

}  // namespace brenmarrow
