/*
 * Builds the screen's action table and the list of key notes, each once on first use, then shares
 * them by reference. Every row here names a menu. Rows without a key carry an empty key list, a
 * null key text and keyInMenu false. No row sets keyHelpText, so it keeps its default of 0
 * throughout. actionOf finds a row by command by scanning the same table.
 */
#include "ui/action_table.h"

#include "core/support/texts.h"

namespace brenmarrow {

// The function-local static is built on the first call and lives until the program exits, so
// references and pointers into it stay valid. Rows that list several key codes, such as Quit and
// Close, put first the code their key text names. The codes after it are other forms in which the
// same key arrives.
const std::vector<Action>& actions() {
  using finalcut::FKey;
  using M = MenuId;
  // clang-format off
  static const std::vector<Action> table = {
    // command              menu         menu text                sep    keys                              key text     in menu status text          console line
    {cmVideo,             M::system,   txt::menuVideoMode,        false, {keys::shiftF10},                 "Shift-F10", true,  0,                    "video"},
    {cmHelp,              M::system,   txt::menuHelp,             true,  {FKey::F1},                       "F1",        true,  txt::statusHelp,      "help"},
    {cmAbout,             M::system,   txt::menuAbout,            false, {},                               nullptr,     false, 0,                    "show about"},
    {cmCredits,           M::system,   txt::menuCredits,          false, {keys::shiftF1},                  "Shift-F1",  true,  0,                    "show creditz"},
    {cmMail,              M::system,   txt::menuMail,             false, {},                               nullptr,     false, 0,                    "mail"},
    {cmWeb,               M::system,   txt::menuWeb,              false, {},                               nullptr,     false, 0,                    "www"},
    {cmOpenFile,          M::file,     txt::menuOpen,             false, {FKey::F3},                       "F3",        true,  0,                    "open"},
    {cmSuspend,           M::file,     txt::menuSuspend,          true,  {FKey::Ctrl_z},                   "Ctrl-Z",    true,  0,                    nullptr},
    {cmQuit,              M::file,     txt::menuExit,             false, {keys::altX, keys::altShiftX},    "Alt-X",     true,  txt::statusExit,      nullptr},
    {cmSearchDialog,      M::commands, txt::menuSearch,           false, {FKey::F7},                       "F7",        true,  0,                    nullptr},
    {cmCompareDialog,     M::commands, txt::menuCompare,          false, {FKey::F4},                       "F4",        true,  0,                    nullptr},
    {cmPutDialog,         M::commands, txt::menuPut,              false, {keys::shiftF4},                  "Shift-F4",  true,  0,                    nullptr},
    {cmUndo,              M::commands, txt::undoMenuEntry,        false, {},                               nullptr,     false, 0,                    "undo"},
    {cmResize,            M::window,   txt::menuSizeMove,         false, {keys::ctrlF5},                   "Ctrl-F5",   true,  0,                    nullptr},
    {cmZoom,              M::window,   txt::menuZoom,             false, {FKey::F5},                       "F5",        true,  0,                    nullptr},
    {cmNext,              M::window,   txt::menuNext,             false, {FKey::F6},                       "F6",        true,  0,                    nullptr},
    {cmPrev,              M::window,   txt::menuPrevious,         false, {keys::shiftF6},                  "Shift-F6",  true,  0,                    nullptr},
    {cmClose,             M::window,   txt::menuClose,            false, {keys::altF3, keys::altF3Named},  "Alt-F3",    true,  txt::statusClose,     nullptr},
    {cmShowConsoleInput,  M::window,   txt::menuConsoleInput,     true,  {},                               nullptr,     false, 0,                    "show con in"},
    {cmShowConsoleOutput, M::window,   txt::menuConsoleOutput,    false, {FKey::F8},                       "F8",        true,  txt::statusConsole,   "show con out"},
    {cmShowOffsetViewer,  M::window,   txt::menuOffsetViewer,     false, {},                               nullptr,     false, 0,                    nullptr},
    {cmShowGameViewer,    M::window,   txt::gameViewerTitle,      false, {},                               nullptr,     false, 0,                    "show gv"},
  };
  // clang-format on
  return table;
}

// Scans actions() in order and returns the first row with the command. A null result means no row
// has it. The returned pointer refers into the static table, so it stays valid for the whole run.
const Action* actionOf(CommandId command) {
  for (const Action& a : actions())
    if (a.command == command) return &a;
  // A command reached only through the dispatch's own handler table, with no row here, ends up at
  // this return.
  return nullptr;
}

// Built once on the first call, like actions(). The key texts are display strings only; nothing in
// this file binds these keys.
const std::vector<KeyNote>& keyNotes() {
  static const std::vector<KeyNote> notes = {
      {"F10", txt::keyNoteMenuBar},
      {"Alt-Space", txt::keyNoteSystemMenu},
      {"Alt-F, Alt-C, Alt-W", txt::keyNoteMenus},
      {"Alt-1..Alt-9", txt::keyNoteWindowNumber},
      {"Ctrl-L", txt::keyNoteRedraw},
      {"Esc", txt::keyNoteEscape},
  };
  return notes;
}

}  // namespace brenmarrow
