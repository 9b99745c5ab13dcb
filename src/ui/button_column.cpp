/*
 * Builds button labels from language texts, wires each button's click to a command runner, and
 * lays out a button column beside a list in a dialog's client area.
 */
#include "ui/button_column.h"

#include <algorithm>

#include "core/support/out_str.h"
#include "ui/hotkey_text.h"

namespace brenmarrow {

finalcut::FString buttonText(int textNo) { return finalcut::FString{hotkeyMarkup(lngText(textNo))}; }

void connectButtons(const std::vector<std::pair<finalcut::FButton*, CommandId>>& buttons,
                    const std::function<void(CommandId)>& run) {
  for (const auto& [button, command] : buttons) {
    // Each lambda holds its own copies of the command and of run, so the callbacks outlive the
    // vector passed in.
    const CommandId c = command;
    button->addCallback("clicked", [run, c] { run(c); });
  }
}

void layoutButtonColumn(const finalcut::FDialog& window, const std::vector<finalcut::FButton*>& buttons,
                        finalcut::FWidget& list, const ButtonColumn& column) {
  int row = 2;
  for (finalcut::FButton* button : buttons) {
    button->setGeometry(finalcut::FPoint{1, row}, finalcut::FSize{column.buttonWidth, 1});
    row += 2;
  }
  const int width = static_cast<int>(window.getClientWidth());
  const int height = static_cast<int>(window.getClientHeight());
  // Floors of 4 columns and 3 rows keep the list usable in a tiny window. Example: with client
  // width 60 and listColumn 20, the list gets 40 columns.
  list.setGeometry(finalcut::FPoint{column.listColumn, 2},
                   finalcut::FSize{static_cast<std::size_t>(std::max(width - column.listColumn, 4)),
                                   static_cast<std::size_t>(std::max(height - 1, 3))});
}

}  // namespace brenmarrow
