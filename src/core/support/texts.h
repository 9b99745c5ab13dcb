// Names of the language file's texts. lang/english.lng numbers its texts by
// line, so a name here is a line of that file: a text added to the file
// takes the number of the line it fills, and its name goes in the matching
// block below.
#pragma once

namespace brenmarrow {
namespace txt {

// 120 to 159: opening files, slots that follow their file, put, backup and undo, compressed saves

// 160 to 199: offset lists: passes, counts, back, locks

// 200 to 229: search and compare engines: drift, progress, values that do not fit

// 230 to 259: program options, folders, signals

// 260 to 279: file windows and the screen

// 280 to 299: offset viewer, progress window, dialogs and keyboard
constexpr int searchDriftLabel = 280;
constexpr int progressTitle = 281;
constexpr int progressLine = 282;  // %s: percent of the range, %ld: offsets found
constexpr int progressStopHint = 283;
constexpr int errorTitle = 284;
constexpr int directoryUnreadable = 285;  // %s: the directory
constexpr int confirmTitle = 286;

// 300 to 329: game table and key bindings

}  // namespace txt
}  // namespace brenmarrow
