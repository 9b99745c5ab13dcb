// The put dialog: fills in a "put" command line (a value written at an
// offset of an open file) from its fields and hands it to the console,
// which logs and runs it as if it had been typed.
#pragma once

#include <optional>

#include "core/support/xstr.h"
#include "ui/search_dialog.h"

namespace brenmarrow {

class TMainApp;

// Opens the dialog with the file field set to currentWin and, unless
// offsetText is empty, the offset field set to it (an offset too long for
// the field leaves it empty rather than cut into another offset). On OK the
// record keeps the fields and the composed line goes to execute; on Cancel,
// Esc or close nothing is sent and the record keeps its last accepted
// fields (the file field and a given offset are written into it at every
// opening). Opened on an offset list (listWidth given), the data size is
// Auto, under which the put writes the width the list was made with.
void putDialog(TMainApp& mainApp, int currentWin, const XStr& offsetText, const CommandSink& execute,
               std::optional<int> listWidth = std::nullopt);

}  // namespace brenmarrow
