// Command lines composed from the dialogs' data records, and the records'
// opening values.
#include "core/dialog_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brenmarrow {
namespace {

// fill edits a fresh record, and line is the exact text expected from composing it, trailing space
// included.
template <typename Record>
struct Case {
  const char* what;
  std::function<void(Record&)> fill;
  const char* line;
};

// Each word is followed by one space, so an empty value leaves two spaces and every line ends in a
// space. Options come in a fixed order: and, drift, motorola, then dataSize, before alignment,
// start and stop, which always appear even when empty.
TEST(DialogRecords, SearchLines) {
  const Case<SearchRecord> cases[] = {
      {"initial record", [](SearchRecord& r) { setField(r.value, "100"); },
       "search 1 100 alignment=1 start=0 stop=0 "},
      {"every option",
       [](SearchRecord& r) {
         setField(r.value, "100");
         r.options = searchOptAnd | searchOptMotorola;
         r.dataSize = 2;
         setField(r.alignment, "2");
         setField(r.start, "16");
         setField(r.stop, "4096");
       },
       "search 1 100 and motorola dataSize=2 alignment=2 start=16 stop=4096 "},
      {"empty value", [](SearchRecord&) {}, "search 1  alignment=1 start=0 stop=0 "},
      {"empty fields keep their words",
       [](SearchRecord& r) {
         setField(r.value, "\"a b\"");
         setField(r.alignment, "");
         setField(r.start, "");
         setField(r.stop, "");
         // dataSize is a button index, not a width: index 3 writes dataSize=4, and 0 writes no
         // size word.
         r.dataSize = 3;
       },
       "search 1 \"a b\" dataSize=4 alignment= start= stop= "},
      {"only motorola, 1 byte",
       [](SearchRecord& r) {
         setField(r.value, "7");
         r.options = searchOptMotorola;
         r.dataSize = 1;
       },
       "search 1 7 motorola dataSize=1 alignment=1 start=0 stop=0 "},
      {"drift on a narrowing pass",
       [](SearchRecord& r) {
         setField(r.value, "500");
         r.options = searchOptAnd | searchOptMotorola;
         setField(r.drift, "100");
       },
       "search 1 500 and drift=100 motorola alignment=1 start=0 stop=0 "},
      {"offsets of 11 characters are whole",
       [](SearchRecord& r) {
         setField(r.value, "1");
         // An 11-character signed offset fits the start and stop fields, so setField reports
         // success and the text is copied whole into the line.
         EXPECT_TRUE(setField(r.start, "-2147483648"));
         EXPECT_TRUE(setField(r.stop, "2147483647"));
       },
       "search 1 1 alignment=1 start=-2147483648 stop=2147483647 "},
      {"a change word instead of the value",
       [](SearchRecord& r) {
         setField(r.value, "12");
         // change picks a word in place of the value: 1 changed, 2 unchanged, 3 increased=
         // followed by the typed value, 4 decreased. An index outside these, like 9, falls back to
         // the plain value.
         r.change = 1;
       },
       "search 1 changed alignment=1 start=0 stop=0 "},
      {"unchanged, narrowing",
       [](SearchRecord& r) {
         r.change = 2;
         r.options = searchOptAnd;
       },
       "search 1 unchanged and alignment=1 start=0 stop=0 "},
      {"increased by the typed amount, 2 bytes",
       [](SearchRecord& r) {
         setField(r.value, "5");
         r.change = 3;
         r.dataSize = 2;
       },
       "search 1 increased=5 dataSize=2 alignment=1 start=0 stop=0 "},
      {"decreased by any amount", [](SearchRecord& r) { r.change = 4; },
       "search 1 decreased alignment=1 start=0 stop=0 "},
      {"a change index out of range searches for the value",
       [](SearchRecord& r) {
         setField(r.value, "7");
         r.change = 9;
       },
       "search 1 7 alignment=1 start=0 stop=0 "},
  };
  for (const auto& c : cases) {
    // Each case starts from a default record with file slot 1, so any field a case leaves alone
    // shows its initial text.
    SearchRecord r;
    setSlotField(r.file, 1);
    c.fill(r);
    EXPECT_EQ(std::string(composeSearch(r).c_str()), c.line) << c.what;
  }
}

// A put line is the file, offset and value, then motorola and dataSize when set. The initial
// record's empty value leaves two trailing spaces.
TEST(DialogRecords, PutLines) {
  const Case<PutRecord> cases[] = {
      {"offset from the viewer",
       [](PutRecord& r) {
         setField(r.offset, "4096");
         setField(r.value, "99");
       },
       "put 1 4096 99 "},
      {"motorola, 4 bytes",
       [](PutRecord& r) {
         setField(r.offset, "4096");
         setField(r.value, "99");
         r.options = putOptMotorola;
         r.dataSize = 3;
       },
       "put 1 4096 99 motorola dataSize=4 "},
      {"initial record", [](PutRecord&) {}, "put 1 0  "},
      {"2 bytes", [](PutRecord& r) { setField(r.value, "5"); r.dataSize = 2; }, "put 1 0 5 dataSize=2 "},
      {"largest offset", [](PutRecord& r) { setField(r.offset, "2147483647"); setField(r.value, "1"); },
       "put 1 2147483647 1 "},
  };
  for (const auto& c : cases) {
    PutRecord r;
    setSlotField(r.file, 1);
    c.fill(r);
    EXPECT_EQ(std::string(composePut(r).c_str()), c.line) << c.what;
  }
}

// op indexes the operator buttons. The default 1 gives !=. Emptied file and alignment fields stay
// as empty words rather than being dropped.
TEST(DialogRecords, CompareLines) {
  const Case<CompareRecord> cases[] = {
      {"second file 2", [](CompareRecord& r) { setField(r.file2, "2"); },
       "compare 1 != 2 alignment=1 start=0 stop=0 "},
      {"<=, and, 1 byte",
       [](CompareRecord& r) {
         setField(r.file2, "2");
         r.op = 4;
         r.options = compareOptAnd;
         r.dataSize = 1;
       },
       "compare 1 <= 2 and dataSize=1 alignment=1 start=0 stop=0 "},
      {"unchanged", [](CompareRecord&) {}, "compare 1 != 1 alignment=1 start=0 stop=0 "},
      {"==, motorola, 4 bytes, range",
       [](CompareRecord& r) {
         r.op = 0;
         r.options = compareOptMotorola;
         r.dataSize = 3;
         setField(r.alignment, "4");
         setField(r.start, "8");
         setField(r.stop, "64");
       },
       "compare 1 == 1 motorola dataSize=4 alignment=4 start=8 stop=64 "},
      {"empty fields",
       [](CompareRecord& r) {
         setField(r.file1, "");
         setField(r.file2, "");
         setField(r.alignment, "");
         r.op = 5;
       },
       "compare  >=  alignment= start=0 stop=0 "},
      {"offsets of 11 characters are whole",
       [](CompareRecord& r) {
         EXPECT_TRUE(setField(r.start, "1500000000"));
         EXPECT_TRUE(setField(r.stop, "-2147483648"));
       },
       "compare 1 != 1 alignment=1 start=1500000000 stop=-2147483648 "},
  };
  for (const auto& c : cases) {
    CompareRecord r;
    setSlotField(r.file1, 1);
    setSlotField(r.file2, 1);
    c.fill(r);
    EXPECT_EQ(std::string(composeCompare(r).c_str()), c.line) << c.what;
  }
}

// The search starts at the slot after first, wraps from 9 to 1, and returns the first open slot
// other than first. If first is the only open slot it comes back, and with none open first is
// returned unchanged.
TEST(DialogRecords, TheSecondFileOfACompareIsAnotherOpenSlot) {
  const struct {
    const char* what;
    int first;
    std::vector<int> open;
    int expected;
  } cases[] = {
      {"the next one", 1, {1, 2}, 2},
      {"skips closed slots", 2, {2, 5, 7}, 5},
      {"counts on from 9 to 1", 7, {3, 7}, 3},
      {"the only open slot", 4, {4}, 4},
      {"none open", 1, {}, 1},
      {"first not open", 3, {6}, 6},
      {"no current slot", 0, {2, 8}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Ten entries let slots 1 to 9 index the array directly, leaving entry 0 unused.
    bool open[10] = {};
    for (int slot : c.open) open[slot] = true;
    EXPECT_EQ(otherOpenSlot(c.first, open, 9), c.expected);
  }
}

TEST(DialogRecords, OperatorsFollowTheButtons) {
  const char* const expected[] = {"==", "!=", "<", ">", "<=", ">="};
  for (int i = 0; i < compareOperatorCount; i++) EXPECT_STREQ(compareOperatorAt(i).text, expected[i]) << "index " << i;
}

// An operator index equal to the count is out of range. composeCompare then ends the process with
// exit code 3 and writes "program halted" to stderr.
TEST(DialogRecords, AnUnknownOperatorHalts) {
  CompareRecord r;
  r.op = compareOperatorCount;
  EXPECT_EXIT(composeCompare(r), testing::ExitedWithCode(3), "program halted");
}

TEST(DialogRecords, FieldsTakeOnlyWhatFits) {
  struct FieldCase { const char* text; bool fits; const char* stored; };
  const FieldCase cases[] = {
      {"", true, ""}, {"1234", true, "1234"}, {"12345", false, ""}, {"-2147", false, ""},
  };
  for (const auto& c : cases) {
    // A five-char field holds four characters plus the terminator. Text that does not fit makes
    // setField return false and empty the field, so "old" becomes "".
    char field[5] = "old";
    EXPECT_EQ(setField(field, c.text), c.fits) << c.text;
    EXPECT_STREQ(field, c.stored) << c.text;
  }
  PutRecord put;
  // The offset field is wide enough for the most negative 32-bit value in text.
  EXPECT_TRUE(setField(put.offset, "-2147483648"));
  SearchRecord search;
  setSlotField(search.file, 0);
  EXPECT_STREQ(search.file, "0");
}

// Widths 1, 2 and 4 select buttons 1, 2 and 3. Any other width, including 0, 3, 8 and negatives,
// selects 0, which adds no size word. dataSizeWord then gives the width back with a trailing
// space.
TEST(DialogRecords, AListWidthPicksItsDataSizeButton) {
  const struct {
    int width;
    uint16_t index;
  } cases[] = {{1, 1}, {2, 2}, {4, 3}, {0, 0}, {3, 0}, {8, 0}, {-1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(dataSizeIndexOfWidth(c.width), c.index) << "width " << c.width;
    if (c.index) {
      EXPECT_EQ(std::string(dataSizeWord(c.index).c_str()), "dataSize=" + std::to_string(c.width) + " ");
    }
  }
}

TEST(DialogRecords, RecordsStartWithTheirInitialFields) {
  const SearchRecord s;
  EXPECT_STREQ(s.value, "");
  EXPECT_STREQ(s.alignment, "1");
  EXPECT_STREQ(s.start, "0");
  EXPECT_STREQ(s.stop, "0");
  EXPECT_EQ(s.options, 0);
  EXPECT_EQ(s.dataSize, 0);
  EXPECT_STREQ(s.drift, "");
  const PutRecord p;
  EXPECT_STREQ(p.offset, "0");
  EXPECT_EQ(p.options, 0);
  const CompareRecord c;
  EXPECT_EQ(c.op, 1);
  EXPECT_STREQ(c.alignment, "1");
  EXPECT_STREQ(c.start, "0");
  EXPECT_STREQ(c.stop, "0");
  // The run's records are one each.
  EXPECT_EQ(&searchRecord(), &searchRecord());
  // Each accessor returns the same object on every call, so edits made through one call are seen
  // by the next.
  EXPECT_EQ(&putRecord(), &putRecord());
  EXPECT_EQ(&compareRecord(), &compareRecord());
}

}  // namespace
}  // namespace brenmarrow
