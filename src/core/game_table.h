// The game table (dudiza_d.ini) as the game viewer sees it: every section
// header is a game, the lines after it up to the next header are the game's
// lines ("Gold = 1234" names an offset; comments and blank lines are kept),
// and the lines before the first header belong to no game. The viewer only
// paints what these functions give and routes its buttons to them.
//
// Every change writes the whole table to ini.path at once; the change stays
// in memory also when the file cannot be written, and the result says so.
#pragma once

#include <cstdint>
#include <optional>

#include "core/dialog_records.h"
#include "core/support/ini_file.h"
#include "core/support/ptr_array.h"
#include "core/support/xstr.h"

namespace brenmarrow {

// What a change did: nothing (an empty text), or changed the table and
// wrote it, or changed the table but could not write the file.
enum class TableChange { none, saved, saveFailed };

// The lists show at most this many rows (the row array counts in 16 bits).
constexpr int maxListRows = 30000;

// Appends every game header, in file order, to nodes (which is emptied
// first) and returns the greatest length of a game's name.
int collectGames(const IniFile& ini, PtrArray& nodes);

// Appends the lines of the game whose header is section, header excluded,
// to nodes (emptied first); the greatest length of a line's name (0 for a
// blank line).
int collectGameLines(const IniNode* section, PtrArray& nodes);

// The game's last line: its header, or the last line before the next header
// or the end of the file.
IniNode* lastLineOfGame(IniNode* section);

// Position of a header among the table's headers, counted from 0; -1 when
// the node is not a header of the table. headerAt is its inverse (null when
// there are fewer headers).
int headerIndex(const IniFile& ini, const IniNode* node);
IniNode* headerAt(const IniFile& ini, int index);

// The games window's operations. current: the focused game's header, or
// null when there is none.
// A new header "[name]" after the current game's last line; without a
// current game after the file's last line, so that lines standing before
// the first header never become lines of the new game.
TableChange addGame(IniFile& ini, IniNode* current, const XStr& name);
// The header and every line up to the next header or the end of the file.
TableChange removeGame(IniFile& ini, IniNode* section);

// Operations on single lines (a game window's, and editing a header).
// The line becomes whatever the text parses to, a header included.
TableChange setLine(IniFile& ini, IniNode* line, const XStr& text);
TableChange insertLine(IniFile& ini, IniNode* after, const XStr& text);
TableChange removeLine(IniFile& ini, IniNode* line);

// The offset text to put at for a game's line: its value read as a decimal
// number, written back in decimal. None for a line without a value, a
// value that reads as 0, or a number too long for the put dialog's offset
// field (cutting it would name another offset).
std::optional<XStr> putOffsetText(const IniNode& line);

// The text offered for recording an offset as a line: "= <offset>", so
// that the user types the label in front.
XStr offsetLineOffer(int32_t offset);

// The message shown when the table could not be written: lines each ended
// by a line feed, as message windows take them.
XStr tableNotSavedText(const XStr& path);

}  // namespace brenmarrow
