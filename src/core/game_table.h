// The game table (dudiza_d.ini): every section header is a game, the lines
// after it up to the next header are the game's lines ("Gold = 1234" names
// an offset; comments and blank lines are kept), and the lines before the
// first header belong to no game.
//
// The windows never hold lines: they hold ids. A line's id stays the same
// for as long as the line is in the table (an edit keeps it), and an id is
// never given to another line, so a window whose game or line was deleted
// elsewhere finds it gone instead of reading freed memory.
//
// Every change writes the whole table at once, through a temporary file
// that replaces the old one only when it was written completely. When the
// file cannot be written, the change stays in memory and the old file as
// it was; the result says so and problem() says why.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/ini_file.h"
#include "core/support/xstr.h"

namespace brenmarrow {

using LineId = uint32_t;
constexpr LineId noLine = 0;

// What a change did: nothing (an empty text, a line that is gone), or
// changed the table and wrote it, or changed the table but could not write
// the file.
enum class TableChange { none, saved, saveFailed };

struct TableEdit {
  TableChange change = TableChange::none;
  LineId line = noLine;  // the line added or changed
};

class GameTable {
 public:
  // Reads the table. A missing file is an empty table that the first
  // change creates. A file that exists but cannot be read gives an empty
  // table too, which is then never written over the file: false, and
  // problem() says why.
  bool load(const XStr& path);
  const XStr& path() const { return ini.path; }
  // The errno of a table that could not be read, 0 otherwise.
  int readError() const { return unreadable ? ini.loadError() : 0; }

  // The games' header lines in file order.
  std::vector<LineId> games() const;
  // The lines of a game, header excluded; none for an id that is no game.
  std::vector<LineId> linesOf(LineId game) const;
  bool isGame(LineId id) const;
  // The line, or null when it is gone.
  const IniNode* line(LineId id) const;
  // The written form of a line; empty for one that is gone.
  std::string written(LineId id) const;
  std::string gameName(LineId game) const;

  // A new header "[name]" after the current game's last line; without a
  // current game after the file's last line, so that lines standing before
  // the first header never become lines of the new game.
  TableEdit addGame(LineId currentGame, std::string_view name);
  // The header and every line up to the next header or the end of the file.
  TableEdit removeGame(LineId game);
  // The line becomes whatever the text parses to, a header included.
  TableEdit setLine(LineId id, std::string_view text);
  TableEdit insertLine(LineId after, std::string_view text);
  TableEdit removeLine(LineId id);

  // Why the last save failed, or why the file was not read; empty when
  // neither happened.
  const XStr& problem() const { return why; }

 private:
  IniNode* node(LineId id) const;
  LineId idOf(const IniNode* n) const;
  LineId enroll(IniNode* n);
  // Takes the line out of the table.
  void drop(IniNode* n);
  IniNode* lastLineOf(IniNode* header) const;
  IniNode* lastLine() const;
  TableEdit save(LineId changed);

  IniFile ini;
  std::map<LineId, IniNode*> nodes;
  std::map<const IniNode*, LineId> ids;
  LineId nextId = 1;
  bool unreadable = false;
  XStr why;
};

// Whether a line's value can be put, and at which offset: a decimal
// number from 0 to 2147483647, written back in decimal; otherwise the
// log line that says why nothing is put.
struct PutOffset {
  std::optional<XStr> offsetText;
  XStr whyNot;
};
PutOffset putOffsetOf(const IniNode& line);

// The text offered for recording an offset as a line: "= <offset>", so
// that the user types the label in front.
std::string offsetLineOffer(int32_t offset);

// Whether a line's written form survives a one-line text request of room
// characters unchanged: not longer, no control bytes, valid UTF-8. A line
// that does not is never offered for editing, since confirming the
// request would replace it with what the request could show.
bool fitsRequestLine(const std::string& written, int room);

// The message shown when the table could not be written: lines each ended
// by a line feed, as message windows take them.
XStr tableNotSavedText(const XStr& path, const XStr& why);

}  // namespace brenmarrow
