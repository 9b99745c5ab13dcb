#include "ui/game_list.h"

#include "ui/display_text.h"

namespace brenmarrow {

TGameList::TGameList(finalcut::FWidget* parent) : TScrolledListViewer{parent} {}

TGameList::~TGameList() = default;

void TGameList::showRows(const GameTable& lines, std::vector<LineId> shown) {
  const std::size_t keep = focused();
  table = &lines;
  lineIds = std::move(shown);
  setRange(lineIds.size());
  focusItem(keep);
  redraw();
}

LineId TGameList::focusedLine() const {
  return range() == 0 || focused() >= lineIds.size() ? noLine : lineIds[focused()];
}

void TGameList::focusLine(LineId line) {
  for (std::size_t i = 0; i < lineIds.size(); ++i)
    if (lineIds[i] == line) {
      focusItem(i);
      redraw();
      return;
    }
}

void TGameList::forget() {
  table = nullptr;
  lineIds.clear();
  setRange(0);
}

// The whole written form: the list cuts it to its width and scrolls it
// sideways.
finalcut::FString TGameList::getText(std::size_t row) {
  if (!table || row >= lineIds.size()) return finalcut::FString{};
  return finalcut::FString{displayText(table->written(lineIds[row]))};
}

}  // namespace brenmarrow
