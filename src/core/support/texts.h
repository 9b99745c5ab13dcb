// Names of the language file's texts. lang/english.lng numbers its texts by
// counting the lines that are not comments (a comment starts with "//"):
// the first such line, the file's heading, is text 0, and an empty line is
// a text too. A new text fills an empty line of its area's block in the
// file (no line is ever inserted or deleted, so no other number moves), and
// its name goes under the matching block heading below.
#pragma once

namespace brenmarrow {
namespace txt {

// 1 to 113: menus, windows, dialogs and the first messages
constexpr int menuAbout = 1;
constexpr int menuFile = 2;
constexpr int menuOpen = 3;
constexpr int menuExit = 4;
constexpr int menuWindow = 5;
constexpr int menuNext = 6;
constexpr int menuZoom = 7;
constexpr int menuConsoleInput = 8;
constexpr int menuConsoleOutput = 9;
constexpr int statusExit = 10;
constexpr int statusClose = 11;
constexpr int statusConsole = 12;
constexpr int openDialogTitle = 13;
constexpr int openDialogName = 14;
constexpr int allSlotsInUse = 15;
constexpr int noteTitle = 16;
constexpr int slotInUse = 17;
constexpr int aboutTitle = 19;
constexpr int consoleTitle = 20;
constexpr int commandLineTitle = 21;
constexpr int runButton = 22;
constexpr int typedPrefix = 23;
constexpr int composedPrefix = 24;
constexpr int offsetsTitle = 25;
constexpr int tooManyWords = 26;
constexpr int badStep = 27;
constexpr int badDataSize = 28;
constexpr int dataSizeHint = 29;
constexpr int sizeAuto = 30;
constexpr int optionReport = 31;
constexpr int narrowingOn = 32;
constexpr int narrowingOff = 33;
constexpr int byteOrderHighFirst = 34;
constexpr int byteOrderLowFirst = 35;
constexpr int notAFileNumber = 36;
constexpr int slotHoldsNoFile = 37;
constexpr int fileReport = 38;
constexpr int unknownShowTarget = 39;
constexpr int screenModeSet = 40;
constexpr int notAScreenMode = 41;
constexpr int noSearchValue = 42;
constexpr int searchingValue = 43;
constexpr int firstFileNotOpen = 44;
constexpr int secondFileNotOpen = 45;
constexpr int unknownOperator = 46;
constexpr int comparing = 47;
constexpr int unknownCommand = 48;
constexpr int menuCommands = 49;
constexpr int menuSearch = 50;
constexpr int menuCompare = 51;
constexpr int menuPut = 52;
constexpr int putNoBytes = 53;
constexpr int searchTitle = 56;
constexpr int labelData = 57;
constexpr int labelFile = 58;
constexpr int labelStep = 59;
constexpr int labelOptions = 60;
constexpr int optionAnd = 61;
constexpr int optionMotorola = 62;
constexpr int labelDataSize = 63;
constexpr int sizeAutoItem = 64;
constexpr int size1Item = 65;
constexpr int size2Item = 66;
constexpr int size4Item = 67;
constexpr int buttonOk = 68;
constexpr int buttonCancel = 69;
constexpr int labelOffset = 70;
constexpr int putTitle = 71;
constexpr int menuVideoMode = 72;
constexpr int menuSizeMove = 73;
constexpr int menuPrevious = 74;
constexpr int previousListEmpty = 75;
constexpr int buttonGoTo = 76;
constexpr int menuOffsetViewer = 77;
constexpr int buttonPut = 78;
constexpr int notANumber = 79;
constexpr int printWhat = 80;
constexpr int compareTitle = 95;
constexpr int labelFirst = 96;
constexpr int labelWith = 97;
constexpr int labelOperator = 98;
constexpr int creditsHeading = 99;
constexpr int gameViewerTitle = 100;
constexpr int buttonOpen = 101;
constexpr int buttonAdd = 102;
constexpr int gameNameTitle = 103;
constexpr int buttonDelete = 104;
constexpr int buttonEdit = 105;
constexpr int reallyDelete = 106;
constexpr int gameLineTitle = 107;
constexpr int buttonAddOffset = 108;
constexpr int menuCredits = 109;
constexpr int labelStart = 110;
constexpr int labelStop = 111;
constexpr int menuMail = 112;
constexpr int menuWeb = 113;

// 114 to 119: option messages
constexpr int badStepNotPositive = 114;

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
constexpr int offsetsFound = 160;
constexpr int offsetsKept = 161;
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
constexpr int optionsWithDrift = 200;
constexpr int badDrift = 201;
constexpr int passStopped = 202;
constexpr int driftNeedsAnd = 203;

// 230 to 259: program options, folders, signals
constexpr int endedBySignal = 230;
constexpr int cannotRunProgram = 231;
constexpr int programEndedWithStatus = 232;
constexpr int needsTerminal = 233;
constexpr int cannotCreateFolder = 234;

// 260 to 279: file windows and the screen
constexpr int offsetViewerTitle = 260;  // the offset viewer's title with its record count

// 280 to 299: offset viewer, progress window, dialogs and keyboard
constexpr int searchDriftLabel = 280;
constexpr int progressTitle = 281;
constexpr int progressLine = 282;  // %s: percent of the range, %ld: offsets found
constexpr int progressStopHint = 283;
constexpr int errorTitle = 284;
constexpr int directoryUnreadable = 285;  // %s: the directory
constexpr int confirmTitle = 286;

// 300 to 329: game table and key bindings
constexpr int gameTableNotSaved = 300;      // message: path, why
constexpr int gameTableIsLink = 301;        // why, for gameTableNotSaved
constexpr int gameTableUnreadable = 302;    // why, for gameTableNotSaved: the read error
constexpr int gameTableNotRead = 303;       // log: read error, path
constexpr int putLineHasNoOffset = 304;     // log
constexpr int putValueNotAnOffset = 305;    // log: the value
constexpr int lineNotEditable = 306;        // message

// 330 to 399: general (kept free)

// 400 to 449: puts, backups, restore, saves behind layers, checksums
constexpr int replacedDuringPut = 400; // %s: name
constexpr int rewrittenDuringPut = 401; // %s: name
constexpr int changedAsWritten = 402; // %s: name
constexpr int putStopped = 403; // %s: name
constexpr int backupsTrimmed = 404; // %d: copies, %ld: limit
constexpr int backupsHeader = 405; // %s: name, %s: folder
constexpr int backupLine = 406; // %d: number, %s: time, %ld: size, %s: run, %s: marks
constexpr int backupFirstMark = 407;
constexpr int backupThisRunMark = 408;
constexpr int noBackups = 409; // %s: name
constexpr int restoreNoSuchCopy = 410; // %s: name, %ld: number, %ld: count
constexpr int restored = 411; // %ld: number, %s: name, %ld: size, %s: time
constexpr int restoreFailed = 412; // %s: name, %s: why
constexpr int lastPutNotOpen = 413; // %s: path
constexpr int nothingPutThisRun = 414;
constexpr int journalNotSaved = 415; // %s: name, %s: why
constexpr int rewriteRefused = 416; // %s: name, %s: why
constexpr int whichFileFor = 417; // %s: the command word
constexpr int restoreNeedsNumber = 418; // %s: the word
constexpr int gzipTrailer = 419; // %s: name, %ld: bytes
constexpr int rawNeedsWord = 420; // %s: name
constexpr int inflatedMemory = 421; // %s: name, %ld: bytes held, %ld: bytes left

// 450 to 499: offset lists, slots, language texts, game table, list command
constexpr int keptNothingListStays = 450;
constexpr int compareWithItself = 451;
constexpr int backMenuEntry = 452;
constexpr int languageFileEnds = 453;
constexpr int languageTextReplaced = 454;
constexpr int textWritesMemory = 455;
constexpr int textTakesOtherArguments = 456;
constexpr int noLanguageFile = 457;
constexpr int moreLanguageTextsReplaced = 458;
constexpr int noArguments = 459;
constexpr int listHeader = 460;
constexpr int lowByteFirstWords = 461;
constexpr int highByteFirstWords = 462;
constexpr int listHeaderUnknown = 463;
constexpr int listMore = 464;
constexpr int badListCount = 465;
constexpr int listRow = 466;
constexpr int outsideTheFile = 467;
constexpr int lineHoldsNul = 468;
constexpr int listSlotEmpty = 469;
constexpr int listInfoOutOfRange = 470;
constexpr int staleOffsetValue = 480;
constexpr int staleFileLength = 481;
constexpr int staleOffsetRefused = 482;

// 500 to 549: value kinds: 8-byte, floats, ranges, texts, hints
constexpr int dataSizeChoicesHint = 500;
constexpr int numberWordMalformed = 501;
constexpr int unknownOption = 502;
constexpr int optionOutOfRange = 503;
constexpr int putNumbers = 504;
constexpr int oneByte = 505;
constexpr int someBytes = 506;
constexpr int valueBytesShown = 507;
constexpr int putValueDoesNotFit = 508;
constexpr int putWiderValue = 509;
constexpr int alsoFitsNarrower = 510;
constexpr int lookingForBytes = 511;

// 550 to 599: snapshots, following moved data, diff
constexpr int snapshotTooLarge = 550;    // log: slot, file length, limit in MiB
constexpr int snapshotNotWritten = 551;  // log: slot, why
constexpr int snapshotTaken = 552;       // log: slot, bytes
constexpr int keptFollowed = 553;        // log: kept, of, offsets followed, the moves ("+100, -52")
constexpr int followSharesLittle = 554;  // log: slot
constexpr int noSnapshot = 555;          // log: slot, slot
constexpr int comparingWithSnapshot = 556;  // log: width, slot, the data word
constexpr int diffCount = 557;          // log: regions, older slot, newer slot
constexpr int diffCountSnapshot = 558;  // log: regions, slot
constexpr int diffChanged = 559;        // log: bytes, older offset, newer offset, older bytes, newer bytes
constexpr int diffInserted = 560;       // log: bytes, newer offset
constexpr int diffDeleted = 561;        // log: bytes, older offset, newer offset
constexpr int diffReplaced = 562;       // log: older bytes, newer bytes, older offset, newer offset
constexpr int diffMore = 563;           // log: regions not shown, the slot words of the command
constexpr int diffTitleFiles = 590;     // diff window title: older slot, newer slot
constexpr int diffTitleSnapshot = 591;  // diff window title: slot, slot
constexpr int diffPosition = 592;       // diff window: difference number, differences, older offset, newer offset
constexpr int diffNone = 593;           // diff window: the versions are equal
constexpr int buttonNextDiff = 594;
constexpr int buttonPreviousDiff = 595;
constexpr int buttonGotoDiff = 596;
constexpr int diffLegend = 597;         // diff window: the words for changed, deleted and inserted bytes, blank-separated
constexpr int labelChange = 598;        // search dialog: the choice of a change word as the data word
constexpr int changeValueItem = 599;    // search dialog: search for the typed value, not a change

// 600 to 649: screen, help window, game viewer requests

// 650 to 669: scan speed
constexpr int offsetsKeptNear = 650;

// 670 to 699: program information, packaging, colours
constexpr int sampleTableCopied = 670;       // log: the sample, the user's table
constexpr int sampleTableNotCopied = 671;    // log: the sample, the user's table, why
constexpr int terminalUndrivable = 672;      // standard error: the program, TERM, why (673 or 674)
constexpr int terminalCannotAddress = 673;
constexpr int terminalIsHardCopy = 674;

// 700 to 719: slots and seams
constexpr int notOpened = 700;
constexpr int reasonMissing = 701;
constexpr int reasonFolder = 702;
constexpr int reasonNotRegular = 703;
constexpr int reasonNoAccess = 704;
constexpr int reasonTooLarge = 705;
constexpr int cannotReadAgain = 706;
constexpr int slotsSwapped = 707;

}  // namespace txt
}  // namespace brenmarrow
