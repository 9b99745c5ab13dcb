#include "ui/game_list.h"

#include "ui/display_text.h"

namespace brenmarrow {

TGameList::TGameList(finalcut::FWidget* parent) : TScrolledListViewer{parent} {}

TGameList::~TGameList() = default;

IniNode* TGameList::node(std::size_t row) {
  if (row >= static_cast<std::size_t>(nodes.count())) return nullptr;
  return static_cast<IniNode*>(*nodes.at(static_cast<int>(row)));
}

void TGameList::showRows() {
  const std::size_t keep = focused();
  setRange(static_cast<std::size_t>(nodes.count()));
  focusItem(keep);
  redraw();
}

IniNode* TGameList::focusedNode() { return range() == 0 ? nullptr : node(focused()); }

void TGameList::focusNode(const IniNode* wanted) {
  for (int i = 0; i < nodes.count(); ++i)
    if (*nodes.at(i) == wanted) {
      focusItem(static_cast<std::size_t>(i));
      redraw();
      return;
    }
}

void TGameList::forget() {
  nodes.clear();
  setRange(0);
}

// The whole written form: the list cuts it to its width and scrolls it
// sideways.
finalcut::FString TGameList::getText(std::size_t row) {
  const IniNode* n = node(row);
  if (!n) return finalcut::FString{};
  const XStr written = n->toString();
  return finalcut::FString{displayText(written.c_str(), static_cast<std::size_t>(written.size()))};
}

}  // namespace brenmarrow
