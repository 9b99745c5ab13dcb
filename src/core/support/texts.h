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

// 300 to 329: game table and key bindings
constexpr int gameTableNotSaved = 300;      // message: path, why
constexpr int gameTableIsLink = 301;        // why, for gameTableNotSaved
constexpr int gameTableUnreadable = 302;    // why, for gameTableNotSaved: the read error
constexpr int gameTableNotRead = 303;       // log: read error, path
constexpr int putLineHasNoOffset = 304;     // log
constexpr int putValueNotAnOffset = 305;    // log: the value
constexpr int lineNotEditable = 306;        // message

}  // namespace txt
}  // namespace brenmarrow
