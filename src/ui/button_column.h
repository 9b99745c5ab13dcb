// The button column the viewers share: buttons labelled with language
// texts, each running a command, stacked at the window's left edge two rows
// apart from the second row down, and the list in the room right of them,
// whose frame carries the list's scroll bars.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "ui/commands.h"

#include <final/final.h>

namespace brenmarrow {

// A language text as a button label, its ~x~ hot key marked for FINAL CUT.
finalcut::FString buttonText(int textNo);

struct ButtonColumn {
  std::size_t buttonWidth;
  int listColumn;  // where the list starts, 1-based in the client area
};

// Each button runs its command through run when clicked.
void connectButtons(const std::vector<std::pair<finalcut::FButton*, CommandId>>& buttons,
                    const std::function<void(CommandId)>& run);

// Places buttons top to bottom in the order given, and the list beside
// them over the rest of window's client area.
void layoutButtonColumn(const finalcut::FDialog& window, const std::vector<finalcut::FButton*>& buttons,
                        finalcut::FWidget& list, const ButtonColumn& column);

}  // namespace brenmarrow
