// Which keys replace the selected text of a dialog's input line.
// gtest pulls in <sys/wait.h>, which must come before FINAL CUT's headers.
#include <gtest/gtest.h>

#include "ui/field_line.h"

namespace brenmarrow {
namespace {

using finalcut::FKey;

TEST(FieldLine, TypedCharactersAndDeletionReplaceTheSelection) {
  const struct {
    FKey key;
    bool replaces;
    const char* what;
  } cases[] = {
      {FKey(u'7'), true, "digit"},          {FKey(u'a'), true, "letter"},
      {FKey(u' '), true, "blank"},          {FKey(0x00e9), true, "accented letter"},
      {FKey::Backspace, true, "backspace"}, {FKey::Del_char, true, "delete"},
      {FKey::Left, false, "left"},          {FKey::Home, false, "home"},
      {FKey::Tab, false, "tab"},            {FKey::Escape, false, "escape"},
      {FKey::Enter, false, "enter"},        {FKey::Meta_p, false, "Alt-P, a label's hot key"},
      {FKey::F7, false, "F7"},              {FKey(0x7f), false, "DEL byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(replacesSelection(c.key), c.replaces) << c.what;
  EXPECT_TRUE(isDeletingKey(FKey::Backspace));
  EXPECT_FALSE(isDeletingKey(FKey(u'x')));
}

}  // namespace
}  // namespace brenmarrow
