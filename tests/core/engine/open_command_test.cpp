// The file names of "open": quoted words and the line that opens a program
// argument as one name.
#include "core/engine/open_command.h"

#include <gtest/gtest.h>

#include <string>

#include "core/interpreter_fixture.h"

namespace brenmarrow {
namespace {

// Only spaces, tabs and quotes force quotes; a lone backslash stays bare, but inside quotes each
// backslash and quote is escaped with a backslash.
TEST(OpenLineTest, AnArgumentIsQuotedOnlyWhenItMustBe) {
  const struct {
    const char* name;
    const char* line;
  } cases[] = {
      {"hero.sav", "open hero.sav"},
      {"SAVEGAME", "open SAVEGAME"},
      {"dir\\file", "open dir\\file"},
      {"my save.dat", "open \"my save.dat\""},
      {"tab\there", "open \"tab\there\""},
      {"say \"hi\"", "open \"say \\\"hi\\\"\""},
      {"\"quoted\"", "open \"\\\"quoted\\\"\""},
      {"back\\ slash", "open \"back\\\\ slash\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(openLineFor(c.name).c_str(), c.line);
  }
}

class OpenRoundTripTest : public test::InterpreterFixture {};

// Runs each generated line through the interpreter and checks that the frontend got the exact name
// back, including one ending in a backslash.
TEST_F(OpenRoundTripTest, TheOpenLineOfANameOpensExactlyThatName) {
  for (const char* name : {"hero.sav", "my save.dat", "say \"hi\"", "\"quoted\"", "back\\ slash", "end\\"}) {
    SCOPED_TRACE(name);
    // Cleared so each name sees only its own open.
    frontend.opened.clear();
    run(openLineFor(name).c_str());
    EXPECT_EQ(frontend.opened, std::vector<std::string>{std::string(name) + "@0"});
  }
}

}  // namespace
}  // namespace brenmarrow
