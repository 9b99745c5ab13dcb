// The command interpreter: words, options, slots, print, usage lines and the
// commands that reach the frontend.
#include "core/interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/interpreter_fixture.h"
#include "core/support/texts.h"
#include "core/program_info.h"

namespace brenmarrow {
namespace {

using Lines = std::vector<std::string>;

// Adds to the fixture two readers of interpreter state, so cases can compare plain strings.
class InterpreterTest : public test::InterpreterFixture {
 protected:
  // Copies the first wordCount entries of the interpreter's word array into a vector. These are
  // the words the last tokenize kept, so a case can compare them as a whole.
  std::vector<std::string> words() const {
    std::vector<std::string> out;
    for (int i = 0; i < interpreter->wordCount; ++i) out.push_back(interpreter->words[i].c_str());
    return out;
  }
  // The loaded text numbered no. The fixture loads English, so cases build their expected lines
  // from it.
  std::string text(int no) const { return lngText(no); }
};

// Runs of spaces, tabs, CR, LF, VT and FF split words. A quoted run stays inside its word with its
// quotes and backslashes as typed, so x"a b"y is one word. An unclosed quote runs to the line's
// end. In "ends in \\" the doubled backslash stands for itself, so the following quote closes the
// word. Empty and blank lines give no words.
TEST_F(InterpreterTest, TokenizeSplitsAtWhiteSpaceOutsideQuotes) {
  const struct {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"search 1 5", {"search", "1", "5"}},
      {"  \tsearch\r\n1\v\f5  ", {"search", "1", "5"}},
      {"search 1 \"a b\"", {"search", "1", "\"a b\""}},
      {"search 1 \"a\\\" b\"", {"search", "1", "\"a\\\" b\""}},
      {"x\"a b\"y z", {"x\"a b\"y", "z"}},
      {"open \"unclosed quote", {"open", "\"unclosed quote"}},
      {"open \"ends in \\\\\" 2", {"open", "\"ends in \\\\\"", "2"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    interpreter->tokenize(c.line);
    EXPECT_EQ(words(), c.words);
    // Each of these lines has far fewer words than maxWords, so the last slot must be empty after
    // every tokenize.
    EXPECT_STREQ(interpreter->words[Interpreter::maxWords - 1].c_str(), "");
  }
  // Splitting alone raises no message for any of these lines.
  EXPECT_TRUE(frontend.messages.empty());
}

// Words beyond twenty are dropped: with 25 words, wordCount is 20 and words[19] is "w19". From
// exactly 20 words on, one Request message carries the tooManyWords text; 19 words raise nothing.
TEST_F(InterpreterTest, TwentyWordsOpenTheNotice) {
  const struct {
    int count;
    bool notice;
  } cases[] = {{19, false}, {20, true}, {25, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    frontend.messages.clear();
    std::string line;
    // Each word gets a trailing space, so the line ends in white space, which must add no empty
    // word.
    for (int i = 0; i < c.count; ++i) line += "w" + std::to_string(i) + " ";
    interpreter->tokenize(line.c_str());
    EXPECT_EQ(interpreter->wordCount, c.count < 20 ? c.count : 20);
    EXPECT_STREQ(interpreter->words[19].c_str(), c.count >= 20 ? "w19" : "");
    EXPECT_EQ(frontend.messages.size(), c.notice ? 1u : 0u);
    // The fake frontend records a message as its title and text joined by "|".
    if (c.notice) { EXPECT_EQ(frontend.messages[0], "Request|" + text(txt::tooManyWords)); }
  }
}

// The words are search 0, 1 1, 5 2, STEP=2 3, Stop100 4, stopper 5, start= 6, size 7, AND 8. A key
// matches a word that begins with it in any case, and the rest comes back with its case kept. An =
// right after the key is dropped: "STEP=2" gives "2", "Stop100" gives "100". A word equal to the
// key gives an empty value, not the default. No match from first on, as for "step" from word 4,
// gives the default.
TEST_F(InterpreterTest, OptionValuesArePrefixesWithCaseKept) {
  interpreter->tokenize("search 1 5 STEP=2 Stop100 stopper start= size AND");
  const struct {
    const char* key;
    int first;
    const char* value;
  } cases[] = {
      {"step", 3, "2"}, {"stop", 3, "100"}, {"start", 3, ""}, {"size", 3, ""},
      {"dataSize", 3, "dflt"}, {"step", 4, "dflt"}, {"search", 0, ""}, {"5", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(interpreter->optionValue(c.key, c.first, "dflt").c_str(), c.value);
  }
  // hasFlag needs a whole word equal to the flag in any case. "stop" matches no word, though
  // Stop100 and stopper begin with it. A start past the last word finds nothing.
  EXPECT_TRUE(interpreter->hasFlag("and", 3));
  EXPECT_TRUE(interpreter->hasFlag("AnD", 3));
  EXPECT_FALSE(interpreter->hasFlag("and", 9));
  EXPECT_FALSE(interpreter->hasFlag("stop", 3));
}

// Options are read from word 3 on. When unset, step is 1, size 0 (logged as auto), and start and
// stop 0. size= wins over dataSize= when both are given, alignment= wins over step=, and a
// negative start is held at 0. A step of 0 or a non-number fails with one line and a negative step
// with another, the negative value left in optStep. dataSize=3 fails with 3 left in optDataSize.
TEST_F(InterpreterTest, ParseOptionsSetsMembersOrStopsEarly) {
  const struct {
    const char* line;
    bool ok;
    int step, size;
    long start, stop;
    const char* firstLine;
  } cases[] = {
      {"search 1 5", true, 1, 0, 0, 0, "Options: start=0 stop=0 size=auto step=1"},
      {"search 1 5 size=2 dataSize=4", true, 1, 2, 0, 0, nullptr},
      {"search 1 5 dataSize=4", true, 1, 4, 0, 0, nullptr},
      {"search 1 5 alignment=4 step=2", true, 4, 0, 0, 0, nullptr},
      {"search 1 5 STEP=2 start=10 stop=20", true, 2, 0, 10, 20, "Options: start=10 stop=20 size=auto step=2"},
      {"search 1 5 start=-7", true, 1, 0, 0, 0, "Options: start=0 stop=0 size=auto step=1"},
      {"search 1 5 step=0", false, 0, 0, 0, 0, "Bad step \"0\": the step must be a number other than 0."},
      {"search 1 5 step=abc", false, 0, 0, 0, 0, "Bad step \"abc\": the step must be a number other than 0."},
      {"search 1 5 step=-2", false, -2, 0, 0, 0, "Bad step \"-2\": the step must be greater than 0."},
      {"search 1 5 dataSize=3", false, 1, 3, 0, 0, "Bad data size."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    frontend.lines.clear();
    interpreter->tokenize(c.line);
    EXPECT_EQ(interpreter->parseOptions(3), c.ok);
    const Options& o = interpreter->options;
    EXPECT_EQ(o.optStep, c.step);
    // The data size is checked only where a case expects it: on success, or where a failing case
    // names one.
    if (c.ok || c.size) { EXPECT_EQ(o.optDataSize, c.size); }
    if (c.ok) {
      EXPECT_EQ(o.optStart, c.start);
      EXPECT_EQ(o.optStop, c.stop);
      // A successful parse logs three lines: the options line and two more, which the next test
      // shows as the narrowing and byte-order lines.
      ASSERT_EQ(frontend.lines.size(), 3u);
    }
    if (c.firstLine) { EXPECT_EQ(frontend.lines.at(0), c.firstLine); }
  }
}

// "&" sets optAnd and "intelOutside" sets optMotorola, each logging its line after the options
// line. The second parse fails on step=0, yet optMotorola is back to 0, so a flag is not carried
// over from the previous line. optAnd is 1 from the "and" on that line.
TEST_F(InterpreterTest, FlagsAreReportedAndClearedEachTime) {
  interpreter->tokenize("search 1 5 & intelOutside");
  ASSERT_TRUE(interpreter->parseOptions(3));
  EXPECT_EQ(interpreter->options.optAnd, 1);
  EXPECT_EQ(interpreter->options.optMotorola, 1);
  EXPECT_EQ(frontend.lines, (Lines{"Options: start=0 stop=0 size=auto step=1", text(txt::narrowingOn), text(txt::byteOrderHighFirst)}));
  interpreter->tokenize("search 1 5 step=0 and");
  EXPECT_FALSE(interpreter->parseOptions(3));
  EXPECT_EQ(interpreter->options.optAnd, 1);
  EXPECT_EQ(interpreter->options.optMotorola, 0);
}

// Each word logs exactly one line. A word that is not a number, or 0, is no file number. Any other
// number, even 10, -1 or 65537, is taken as a slot and reported empty. Slot 1 holds the three-byte
// save opened above and is logged with its path and size.
TEST_F(InterpreterTest, SlotWordsOutsideOneToNineEndTheCommand) {
  openSave(1, "abc", "one.sav");
  const struct {
    const char* word;
    std::string line;
    bool found;
  } cases[] = {
      {"x", "\"x\" is not a file number.", false},
      {"0", "\"0\" is not a file number.", false},
      {"7", "File slot 7 (\"7\") holds no open file.", false},
      {"10", "File slot 10 (\"10\") holds no open file.", false},
      {"-1", "File slot -1 (\"-1\") holds no open file.", false},
      {"65537", "File slot 65537 (\"65537\") holds no open file.", false},
      {"1", "File 1 (\"1\"): " + dir.file("one.sav") + ", 3 bytes", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    frontend.lines.clear();
    EXPECT_EQ(interpreter->slotFile(c.word) != nullptr, c.found);
    EXPECT_EQ(frontend.lines, Lines{c.line});
  }
}

// Values are held to 32 bits: 0x141 prints 321, and its low byte 65 as the char. A leading ' reads
// a character, lowered first, so 'A gives 97; a bare ' gives 0. 4294967295 wraps to -1, while
// anything beyond 32 bits either way is refused. A leading 0 means octal, so 010 is 8. Unprintable
// chars such as 10, 155 and 255 show as '.', and 127 as the UTF-8 house sign U+2302.
TEST_F(InterpreterTest, PrintShowsANumberInSeveralForms) {
  const struct {
    const char* line;
    std::string logged;
  } cases[] = {
      {"? 0x141", "long: 321 == 0x00000141  char: 65 == 'A'"},
      {"print 'z", "long: 122 == 0x0000007a  char: 122 == 'z'"},
      {"print 'A", "long: 97 == 0x00000061  char: 97 == 'a'"},
      {"print '", "long: 0 == 0x00000000  char: 0 == '.'"},
      {"print -1", "long: -1 == 0xffffffff  char: 255 == '.'"},
      {"print 127", "long: 127 == 0x0000007f  char: 127 == '\xe2\x8c\x82'"},
      {"print 0x9b", "long: 155 == 0x0000009b  char: 155 == '.'"},
      {"print 4294967295", "long: -1 == 0xffffffff  char: 255 == '.'"},
      {"print 99999999999999999999999", XStr::format(lngStr(txt::valueBeyond32Bits), XStr("99999999999999999999999")).c_str()},
      {"print -2147483649", XStr::format(lngStr(txt::valueBeyond32Bits), XStr("-2147483649")).c_str()},
      {"print 10", "long: 10 == 0x0000000a  char: 10 == '.'"},
      {"print 37", "long: 37 == 0x00000025  char: 37 == '%'"},
      {"PRINT 010", "long: 8 == 0x00000008  char: 8 == '.'"},
      {"print x", text(txt::notANumber)},
      {"print", text(txt::printWhat)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), Lines{c.logged});
  }
}

// After a command, help, ?, -help, /?, -? and /help ask for its usage, which names the command
// lowercased: "FIND ?" gives "find ...". find and search share their usage text, as do comp and
// compare. An empty line is an unknown command with nothing after the colon. "%s %n %d" in a
// command is echoed as typed, not used as a format. For video, "help" is read as a screen mode.
TEST_F(InterpreterTest, UsageLinesAndUnknownCommands) {
  const std::string searchUsage =
      " fileNo data [and | &] [drift=BYTES] [start=OFFSET] [stop=OFFSET(0==all)] [motorola] [dataSize=SIZE] [step=alignment]";
  const std::string compareUsage =
      " fileNo1 { < | > | <= | >= | == | != } fileNo2 [dataSize=SIZE (def:2)] [step=alignment] [start=] [stop=]";
  const struct {
    const char* line;
    std::string logged;
  } cases[] = {
      {"search help", "search" + searchUsage},
      {"FIND ?", "find" + searchUsage},
      {"find -help", "find" + searchUsage},
      {"put /?", "put fileNo offset data [motorola] [dataSize=SIZE]"},
      {"comp -?", "comp" + compareUsage},
      {"Compare /help", "compare" + compareUsage},
      {"open ?", "open [filename [winno]]"},
      {"help nosuch", "No help for nosuch: no such command."},
      {"help undo", "undo [fileNo]\n    e.g. undo 1"},
      {"", "Unknown command: "},
      {"Frob %s %n %d", "Unknown command: Frob %s %n %d"},
      {"video help", "\"help\" is not a screen mode. Use high, low or a mode number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Lines want;
    std::string rest = c.logged;
    // Usage text with an example holds a newline, and each part is logged as its own line, so the
    // expected text is split the same way.
    for (auto nl = rest.find('\n'); nl != std::string::npos; nl = rest.find('\n')) {
      want.push_back(rest.substr(0, nl));
      rest = rest.substr(nl + 1);
    }
    want.push_back(rest);
    EXPECT_EQ(run(c.line), want);
  }
}

// help alone lists every command: its words, usage and example.
TEST_F(InterpreterTest, HelpListsEveryCommand) {
  const Lines lines = run("help");
  // l.rfind(expected, 0) == 0 tests that a logged line starts with the expected text, since help
  // lines go on past it.
  for (const char* expected : {"search | find fileNo data [and | &]", "    e.g. search 1 1234 dataSize=2",
                               "show {con in | con out | about | ov | gv | creditz}", "help [command]",
                               "exit | quit"})
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [expected](const std::string& l) { return l.rfind(expected, 0) == 0; }),
              lines.end())
        << expected;
}

// A bare "video" toggles between 0x0003 and 0x0103, and high and low pick those two. A number
// picks that mode and is logged (259 is 0x0103). An unknown word is logged and the mode kept, but
// modeSets is 1 in every case, so the mode is set once even then.
TEST_F(InterpreterTest, VideoSwitchesTheScreenMode) {
  const struct {
    uint16_t before;
    const char* line;
    uint16_t after;
    Lines logged;
  } cases[] = {
      {0x0003, "video", 0x0103, {}},
      {0x0103, "video", 0x0003, {}},
      {0x0003, "video high", 0x0103, {}},
      {0x0103, "VIDEO LOW", 0x0003, {}},
      {0x0003, "video 259", 259, {"Screen mode set to 259."}},
      {0x0003, "video zz", 0x0003, {"\"zz\" is not a screen mode. Use high, low or a mode number."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    frontend.mode = c.before;
    frontend.modeSets = 0;
    EXPECT_EQ(run(c.line), c.logged);
    EXPECT_EQ(frontend.mode, c.after);
    EXPECT_EQ(frontend.modeSets, 1);
  }
}

// "show con" means the output console, and "ov" and "offsetviewer" open the same window. An
// unknown target logs one line. "thanx" and "about" run "show creditz" and "show about" as
// composed commands, echoed with composedPrefix. Credits come as one centered CreditZ message, not
// a window.
TEST_F(InterpreterTest, ShowReachesTheWindows) {
  const struct {
    const char* line;
    std::vector<Window> shown;
  } cases[] = {
      {"show con", {Window::ConsoleOutput}}, {"show con out", {Window::ConsoleOutput}},
      {"show con in", {Window::ConsoleInput}}, {"SHOW ABOUT", {Window::About}},
      {"show ov", {Window::OffsetViewer}},   {"show offsetviewer", {Window::OffsetViewer}},
      {"show gv", {Window::GameViewer}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    frontend.shown.clear();
    EXPECT_EQ(run(c.line), Lines{});
    EXPECT_EQ(frontend.shown, c.shown);
  }
  EXPECT_EQ(run("show foo"), Lines{"Don't know how to show \"foo\". Try con, con in, about, ov, gv or creditz."});
  EXPECT_EQ(run("thanx"), Lines{text(txt::composedPrefix) + "show creditz"});
  ASSERT_EQ(frontend.messages.size(), 1u);
  EXPECT_EQ(frontend.messages[0], std::string("CreditZ|") + creditsText().c_str());
  EXPECT_EQ(frontend.lastMessageFlags, msgCentered);
  frontend.shown.clear();
  EXPECT_EQ(run("about"), Lines{text(txt::composedPrefix) + "show about"});
  EXPECT_EQ(frontend.shown, std::vector<Window>{Window::About});
}

TEST_F(InterpreterTest, OpenPassesNameAndSlotOrRejectsTheSlot) {
  const struct {
    const char* line;
    std::vector<std::string> opened;
    Lines logged;
  } cases[] = {
      {"open", {"@0"}, {}},
      {"OPEN Saves/Hero.SAV", {"Saves/Hero.SAV@0"}, {}},
      {"open a.sav 5", {"a.sav@5"}, {}},
      {"open a.sav x", {"a.sav@0"}, {}},
      {"open a.sav 10", {"a.sav@10"}, {XStr::format(lngStr(txt::noSuchSlot), 10L).c_str()}},
      {"open a.sav -1", {"a.sav@-1"}, {XStr::format(lngStr(txt::noSuchSlot), -1L).c_str()}},
      {"open \"my save.dat\"", {"my save.dat@0"}, {}},
      {"open \"My \\\"best\\\" save\" 7", {"My \"best\" save@7"}, {}},
      {"open \"back\\\\\" 8", {"back\\@8"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    frontend.opened.clear();
    EXPECT_EQ(run(c.line), c.logged);
    EXPECT_EQ(frontend.opened, c.opened);
  }
}

// quit and exit each quit once. web and visit both run xdg-open on the program's web page; mail
// runs it on a mailto: address.
TEST_F(InterpreterTest, ProgramCommands) {
  run("quit");
  run("exit");
  EXPECT_EQ(frontend.quitCalls, 2);
  run("web");
  run("mail");
  run("visit");
  ASSERT_EQ(frontend.systemRuns.size(), 3u);
  EXPECT_EQ(frontend.systemRuns[0], (std::vector<std::string>{"xdg-open", programWebPage}));
  EXPECT_EQ(frontend.systemRuns[1], (std::vector<std::string>{"xdg-open", std::string("mailto:") + programMailAddress}));
  EXPECT_EQ(frontend.systemRuns[2], frontend.systemRuns[0]);
}

// execute echoes with composedPrefix and executeTyped with typedPrefix, each echo logged before
// the command's own output.
TEST_F(InterpreterTest, ExecuteEchoesBeforeRunning) {
  frontend.lines.clear();
  interpreter->execute("print 1");
  interpreter->executeTyped("print 2");
  EXPECT_EQ(frontend.lines, (Lines{text(txt::composedPrefix) + "print 1", "long: 1 == 0x00000001  char: 1 == '.'",
                                   text(txt::typedPrefix) + "print 2", "long: 2 == 0x00000002  char: 2 == '.'"}));
}

}  // namespace
}  // namespace brenmarrow
