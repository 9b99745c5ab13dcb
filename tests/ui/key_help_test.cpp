// The status line, the menus and the manual name the same keys: all three
// are checked against the action table's key help.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/support/out_str.h"
#include "ui/action_table.h"
#include "ui/hotkey_text.h"
#include "ui/key_bindings.h"
#include "ui/key_help.h"

namespace brenmarrow {
namespace {

std::string roffEscaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

// The KEYS section as the key help makes it.
std::string expectedKeysSection() {
  std::string section = ".SH KEYS\n";
  for (const KeyHelp& k : keyHelp()) section += ".TP 16\n.B " + roffEscaped(k.key) + "\n" + k.what + "\n";
  return section;
}

// The manual's KEYS section: from its heading to the next heading.
std::string manualKeysSection() {
  std::ifstream in(BRENMARROW_SOURCE_DIR "/doc/brenmarrow.1");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const auto begin = text.find(".SH KEYS\n");
  if (begin == std::string::npos) return "";
  const auto end = text.find("\n.SH ", begin + 1);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

class KeyHelpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng"), 1); }
};

TEST_F(KeyHelpTest, TheManualListsEveryKeyAsTheHelpWindowDoes) {
  EXPECT_EQ(manualKeysSection(), expectedKeysSection())
      << "doc/brenmarrow.1 must hold exactly this KEYS section:\n"
      << expectedKeysSection();
}

TEST_F(KeyHelpTest, StatusLineAndMenusShowOnlyKeysTheHelpNames) {
  std::set<std::string> helped;
  for (const KeyHelp& k : keyHelp()) {
    EXPECT_FALSE(k.what.empty()) << k.key;
    EXPECT_TRUE(helped.insert(k.key).second) << k.key << " twice";
  }
  for (const auto& item : statusItems()) {
    // "~Alt-X~ Exit": the key between the tildes.
    const std::string key = item.text.substr(1, item.text.find('~', 1) - 1);
    EXPECT_EQ(helped.count(key), 1u) << item.text;
  }
  for (const Action& a : actions()) {
    if (const char* shown = menuKeyText(a.command)) {
      EXPECT_EQ(helped.count(shown), 1u) << shown;
      EXPECT_NE(a.menu, MenuId::none) << shown;
    }
  }
  for (const char* key : {"F1", "F10", "Shift-F1", "Shift-F10", "Alt-F3", "F8", "Ctrl-Z", "Alt-1..Alt-9"})
    EXPECT_EQ(helped.count(key), 1u) << key;
}

}  // namespace
}  // namespace brenmarrow
