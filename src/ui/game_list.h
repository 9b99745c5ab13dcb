// The list shared by the games window and the game windows: one row per
// line of the game table, shown in its written form. The rows are ids of
// the table's lines; a row whose line is gone shows nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "core/game_table.h"
#include "ui/commands.h"
#include "ui/offset_viewer.h"

#include <final/final.h>

namespace brenmarrow {

// The buttons of both windows; 3001 to 3004 mean the same kind of thing in
// each, on a game in the games window and on a line in a game window.
constexpr CommandId cmGvOpen = 3001;  // games window: open the focused game
constexpr CommandId cmGvPut = 3001;   // game window: put at the focused line's offset
constexpr CommandId cmGvAdd = 3002;
constexpr CommandId cmGvDelete = 3003;
constexpr CommandId cmGvEdit = 3004;
constexpr CommandId cmGvAddOffset = 3005;

class TGameList final : public TScrolledListViewer {
 public:
  explicit TGameList(finalcut::FWidget* parent);
  ~TGameList() override;

  // Shows these lines of table, keeping the focused row where it can. The
  // horizontal bar is FINAL CUT's own: it spans the widest row drawn so far.
  void showRows(const GameTable& table, std::vector<LineId> lines);
  // The line in the focused row; noLine while the list has no rows.
  LineId focusedLine() const;
  void focusLine(LineId line);
  // Forgets every row (the table is going away).
  void forget();

 protected:
  finalcut::FString getText(std::size_t row) override;

 private:
  const GameTable* table = nullptr;
  std::vector<LineId> lineIds;
};

}  // namespace brenmarrow
