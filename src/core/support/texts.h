// Names of the language file's texts. lang/english.lng numbers its texts by
// line, so a name here is a line of that file: a text added to the file
// takes the number of the line it fills, and its name goes in the matching
// block below.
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

// 450 to 499: offset lists, slots, language texts, game table, list command

// 500 to 549: value kinds: 8-byte, floats, ranges, texts, hints

// 550 to 599: snapshots, following moved data, diff

// 600 to 649: screen, help window, game viewer requests
constexpr int menuHelp = 600;
constexpr int menuSuspend = 601;
constexpr int menuClose = 602;
constexpr int statusHelp = 603;
constexpr int keyNoteMenuBar = 604;
constexpr int keyNoteSystemMenu = 605;
constexpr int keyNoteWindowNumber = 606;
constexpr int keyNoteRedraw = 607;
constexpr int keyNoteEscape = 608;
constexpr int helpTitle = 609;
constexpr int helpKeys = 610;
constexpr int helpCommands = 611;
constexpr int noHelpFor = 612;        // command word
constexpr int keyNoteMenus = 613;
constexpr int cannotSuspend = 614;

// 650 to 669: scan speed

// 670 to 699: program information, packaging, colours

// 700 to 719: slots and seams

}  // namespace txt
}  // namespace brenmarrow
