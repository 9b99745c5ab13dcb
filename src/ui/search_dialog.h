// The search dialog: fills in a "search" command line from its fields and
// hands it to the console, which logs and runs it as if it had been typed.
#pragma once

#include <functional>

#include "core/support/xstr.h"

namespace brenmarrow {

class TMainApp;

using CommandSink = std::function<void(const XStr& line)>;

// Opens the dialog with the file field set to currentWin; on OK the record
// keeps the fields and the composed line goes to execute; on Cancel, Esc
// or close nothing is sent and the record stays as it was.
void searchDialog(TMainApp& mainApp, int currentWin, const CommandSink& execute);

}  // namespace brenmarrow
