// Names of the language file's texts. lang/english.lng numbers its texts by
// line, so a name here is a line of that file: a text added to the file
// takes the number of the line it fills, and its name goes in the matching
// block below.
#pragma once

namespace brenmarrow {
namespace txt {

// 120 to 159: opening files, slots that follow their file, put, backup and undo, compressed saves
constexpr int noSuchSlot = 120;
constexpr int tooLargeToOpen = 121;
constexpr int fileChangedOnDisk = 122;
constexpr int fileVanished = 123;
constexpr int gzipOpened = 124;
constexpr int gzipDamaged = 125;
constexpr int offsetNegative = 126;
constexpr int offsetNotNumber = 127;
constexpr int offsetBeyondLimit = 128;
constexpr int valueBytesUsed = 129;
constexpr int valueDoesNotFit = 130;
constexpr int valueBeyond32Bits = 131;
constexpr int putQuestion = 132;
constexpr int answeredNo = 133;
constexpr int batchAnswersNo = 134;
constexpr int putPastEnd = 135;
constexpr int putWritten = 136;
constexpr int putWriteFailed = 137;
constexpr int putNotOpen = 138;
constexpr int changedDuringQuestion = 139;
constexpr int backupWritten = 140;
constexpr int backupFailed = 141;
constexpr int compressedWritten = 142;
constexpr int compressedFailed = 143;
constexpr int undone = 144;
constexpr int nothingToUndo = 145;
constexpr int undoRefusedChanged = 146;
constexpr int undoMenuEntry = 147;
constexpr int undoWhichFile = 148;

// 160 to 199: offset lists: passes, counts, back, locks

// 200 to 229: search and compare engines: drift, progress, values that do not fit

// 230 to 259: program options, folders, signals

// 260 to 279: file windows and the screen

// 280 to 299: offset viewer, progress window, dialogs and keyboard

// 300 to 329: game table and key bindings

}  // namespace txt
}  // namespace brenmarrow
