// Names of the language file's texts. lang/english.lng numbers its texts by
// line, so a name here is a line of that file: a text added to the file
// takes the number of the line it fills, and its name goes in the matching
// block below.
#pragma once

namespace brenmarrow {
namespace txt {

// 120 to 159: opening files, slots that follow their file, put, backup and undo, compressed saves

// 160 to 199: offset lists: passes, counts, back, locks
constexpr int offsetsFound = 160;
constexpr int offsetsKept = 161;
constexpr int nothingKeptBack = 162;
constexpr int fileGrewDrift = 163;
constexpr int fileShrankDrift = 164;
constexpr int listsLockedWaiting = 165;
constexpr int listsLockTimedOut = 166;
constexpr int listsLockFailed = 167;
constexpr int listIsLink = 168;
constexpr int listUnwritable = 169;
constexpr int listsAsBefore = 170;
constexpr int listNotPutInPlace = 171;
constexpr int listMoveUnfinished = 172;
constexpr int currentListUnreadable = 173;
constexpr int listRoomShort = 174;
constexpr int backDone = 175;
constexpr int backNothing = 176;
constexpr int backFailed = 177;
constexpr int listNotAFile = 178;

// 200 to 229: search and compare engines: drift, progress, values that do not fit

// 230 to 259: program options, folders, signals

// 260 to 279: file windows and the screen

// 280 to 299: offset viewer, progress window, dialogs and keyboard

// 300 to 329: game table and key bindings

}  // namespace txt
}  // namespace brenmarrow
