// Before FINAL CUT's header, which breaks <sys/wait.h> included after it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ui/key_bindings.h"

#include "core/support/out_str.h"
#include "ui/terminal_keys.h"
#include "core/support/texts.h"

namespace brenmarrow {
namespace {

using finalcut::FKey;

// The shown name of a function key from its xterm-style sequence:
// "\033[1;2S" is Shift-F4, "\033[15;5~" Ctrl-F5, "\033OP" F1.
std::string nameOfSequence(const std::string& seq) {
  // Index i names F(i+1): F1 to F4 end in a letter, F5 to F12 carry a tilde number, and the
  // numbers jump over 16 and 22, so "15" at index 4 is F5.
  static const char* const codes[12] = {"P", "Q", "R", "S", "15", "17", "18", "19", "20", "21", "23", "24"};
  // Modifier "1" gives no prefix; a form matching none of the branches leaves code empty and the
  // function returns "".
  std::string code, modifier = "1";
  // `rfind` at position 0 tests for a prefix: "\033OP" leaves code "P", which is F1.
  if (seq.rfind("\033O", 0) == 0) {
    code = seq.substr(2);
  } else if (seq.rfind("\033[1;", 0) == 0 && seq.size() == 6) {
    // Only the six-byte form "\033[1;mX" comes here: "\033[1;2S" gives modifier "2" and code "S",
    // which is Shift-F4.
    modifier = seq.substr(4, 1);
    code = seq.substr(5);
  } else if (seq.rfind("\033[", 0) == 0 && seq.back() == '~') {
    // The body drops the two-byte introducer and the trailing '~': "\033[15;5~" gives "15;5", so
    // code "15" and modifier "5", which is Ctrl-F5; with no semicolon the whole body is the code.
    const std::string body = seq.substr(2, seq.size() - 3);
    const auto semicolon = body.find(';');
    code = body.substr(0, semicolon);
    if (semicolon != std::string::npos) modifier = body.substr(semicolon + 1);
  }
  // Only modifiers 2, 5 and 3 get a prefix; any other modifier is shown as the bare key.
  const std::string prefix = modifier == "2" ? "Shift-" : modifier == "5" ? "Ctrl-" : modifier == "3" ? "Alt-" : "";
  for (int i = 0; i < 12; ++i)
    if (code == codes[i]) return prefix + "F" + std::to_string(i + 1);
  // A sequence that is not a function key, such as Home's "\033[1~" with code "1", matches no
  // entry and gives "".
  return "";
}

// The name menus show for a key: Ctrl- and Alt-letters by their code (FINAL
// CUT numbers Alt with a character c as 0x020000e0 + c), function keys by
// the sequence the program teaches the terminal.
std::string shownName(FKey key) {
  const auto k = static_cast<unsigned>(key);
  if (k >= static_cast<unsigned>(FKey::Ctrl_a) && k <= static_cast<unsigned>(FKey::Ctrl_z))
    return std::string("Ctrl-") + static_cast<char>('A' + k - 1);
  const unsigned altBase = 0x020000e0;
  // The bounds leave out space and DEL, so only printable characters count; Alt-x is 0x020000e0 +
  // 0x78 and is shown uppercased as "Alt-X".
  if (k > altBase + 0x20 && k < altBase + 0x7f)
    return std::string("Alt-") + static_cast<char>(std::toupper(static_cast<int>(k - altBase)));
  const auto altF1 = static_cast<unsigned>(FKey::Meta_f1);
  // The Meta keys are taken as one run: Meta_f3 minus Meta_f1 is 2, which gives "Alt-F3".
  if (k >= altF1 && k <= static_cast<unsigned>(FKey::Meta_f12)) return "Alt-F" + std::to_string(k - altF1 + 1);
  std::size_t count = 0;
  const KeySequence* table = extraKeySequences(count);
  for (std::size_t i = 0; i < count; ++i)
    if (table[i].key == static_cast<unsigned>(key)) {
      const std::string name = nameOfSequence(table[i].sequence);
      // A key may have several sequences; the first one that names a function key wins and the
      // others are skipped.
      if (!name.empty()) return name;
    }
  return "";
}

// The rows that have keys.
std::vector<const Action*> keyed() {
  std::vector<const Action*> rows;
  for (const Action& a : actions())
    if (!a.keys.empty()) rows.push_back(&a);
  return rows;
}

TEST(KeyBindings, EveryKeyTextNamesItsKeys) {
  for (const Action& a : actions()) {
    SCOPED_TRACE(a.command);
    // `keyText` is null exactly on rows without keys, so the loop below never compares against
    // null; a row with several keys needs every one of them to show the same text.
    EXPECT_EQ(a.keys.empty(), a.keyText == nullptr) << "a key text exactly for rows with keys";
    for (FKey key : a.keys) EXPECT_EQ(shownName(key), a.keyText) << "key " << std::hex << static_cast<unsigned>(key);
  }
}

TEST(KeyBindings, NoKeyRunsTwoCommandsAndNoCommandHasTwoRows) {
  std::set<FKey> seen;
  std::set<CommandId> commands;
  std::size_t codes = 0;
  for (const Action& a : actions()) {
    // `insert().second` is false for a command already seen, which would mean two rows for one
    // command.
    EXPECT_TRUE(commands.insert(a.command).second) << a.command;
    for (FKey key : a.keys) {
      EXPECT_TRUE(seen.insert(key).second) << a.keyText;
      ++codes;
    }
  }
  const auto map = keyMap();
  // With every key unique, equal counts mean `keyMap` holds one entry for each table key and
  // nothing else.
  EXPECT_EQ(map.size(), codes);
  EXPECT_EQ(map.at(keys::shiftF4), cmPutDialog);
  EXPECT_EQ(map.at(keys::altF3Named), cmClose);
  EXPECT_EQ(map.at(FKey::F1), cmHelp);
  EXPECT_EQ(map.count(FKey::F10), 0u) << "F10 is the menu bar's own";
}

TEST(KeyBindings, MenusShowTheTableKeyTexts) {
  EXPECT_STREQ(menuKeyText(cmPutDialog), "Shift-F4");
  EXPECT_STREQ(menuKeyText(cmQuit), "Alt-X");
  EXPECT_STREQ(menuKeyText(cmResize), "Ctrl-F5");
  EXPECT_STREQ(menuKeyText(cmClose), "Alt-F3");
  EXPECT_STREQ(menuKeyText(cmShowConsoleOutput), "F8");
  // A command with no key gets a null text, not an empty string.
  EXPECT_EQ(menuKeyText(cmShowGameViewer), nullptr) << "no key at all";
  // Every key is in a menu, shown there, or explained by its own text.
  for (const Action* a : keyed())
    EXPECT_TRUE((a->menu != MenuId::none && a->keyInMenu) || a->keyHelpText != 0) << a->keyText;
}

TEST(KeyBindings, StatusLineItemsComeFromTheTable) {
  // The status texts come from the language file, so it must load (returning 1) before
  // `statusItems` is called.
  ASSERT_EQ(lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng"), 1);
  const auto items = statusItems();
  // Exactly four status items, in this fixed order.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].command, cmQuit);
  EXPECT_EQ(items[0].text, lngText(txt::statusExit));
  EXPECT_EQ(items[1].command, cmClose);
  EXPECT_EQ(items[2].command, cmShowConsoleOutput);
  EXPECT_EQ(items[3].command, cmHelp);
  for (const auto& item : items) {
    // The status text starts with the key text between tildes.
    const Action* row = actionOf(item.command);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->keyText, nullptr);
    // `rfind` at 0 is a prefix test: the text must start with, for example, "~Alt-X~".
    EXPECT_EQ(item.text.rfind(std::string("~") + row->keyText + "~", 0), 0u) << item.text;
  }
}

TEST(KeyBindings, WindowsLeaveEveryHotKeyToTheApplication) {
  for (const Action* a : keyed())
    for (FKey key : a->keys) EXPECT_TRUE(passesToApplication(key)) << a->keyText;
  // Plain editing and navigation keys, F10 and Alt-1 stay with the window and are not passed to
  // the application.
  for (FKey key : {FKey::Escape, FKey::Up, FKey::Enter, FKey::Tab, FKey::F10, FKey::Meta_1})
    EXPECT_FALSE(passesToApplication(key)) << std::hex << static_cast<unsigned>(key);
}

}  // namespace
}  // namespace brenmarrow
