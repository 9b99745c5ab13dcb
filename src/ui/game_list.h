// The list shared by the games window and the game windows: one row per
// line of the game table, shown in its written form. The rows are pointers
// into the table held by the games window; the list owns only the array.
#pragma once

#include <cstddef>

#include "core/support/ini_file.h"
#include "core/support/ptr_array.h"
#include "ui/commands.h"
#include "ui/offset_viewer.h"

#include <final/final.h>

namespace brenmarrow {

// The buttons of both windows; 3001 to 3004 mean the same kind of thing in
// each, on a game in the games window and on a line in a game window.
constexpr Command cmGvOpen = 3001;  // games window: open the focused game
constexpr Command cmGvPut = 3001;   // game window: put at the focused line's offset
constexpr Command cmGvAdd = 3002;
constexpr Command cmGvDelete = 3003;
constexpr Command cmGvEdit = 3004;
constexpr Command cmGvAddOffset = 3005;

class TGameList final : public TScrolledListViewer {
 public:
  explicit TGameList(finalcut::FWidget* parent);
  ~TGameList() override;

  // Shows the rows now in nodes, keeping the focused row where it can. The
  // horizontal bar is FINAL CUT's own: it spans the widest row drawn so far.
  void showRows();
  // The line in the focused row; null while the list has no rows.
  IniNode* focusedNode();
  void focusNode(const IniNode* node);
  // Forgets every row (the lines they point at are going away).
  void forget();

  PtrArray nodes;

 protected:
  finalcut::FString getText(std::size_t row) override;

 private:
  IniNode* node(std::size_t row);
};

}  // namespace brenmarrow
