#include "core/support/check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include <unistd.h>

namespace brenmarrow {
namespace {

void restoreForTest() { std::fputs("terminal restored\n", stderr); }

TEST(CheckDeathTest, FailedCheckNamesConditionFileAndLine) {
  int len = 2;
  EXPECT_EXIT(BM_CHECK(len<2), testing::ExitedWithCode(3),
              "^Assertion failed: len<2, file check_test.cpp, line [0-9]+\n"
              "Abnormal program termination\n$");
}

TEST(CheckDeathTest, FatalCheckHasAnEmptyCondition) {
  EXPECT_EXIT(BM_FATAL_CHECK(false), testing::ExitedWithCode(3),
              "^program halted.  file check_test.cpp line [0-9]+\nAbnormal program termination\n$");
}

TEST(CheckDeathTest, TerminalIsRestoredBeforeTheMessage) {
  setTerminalRestore(restoreForTest);
  EXPECT_EXIT(BM_CHECK(1 == 2), testing::ExitedWithCode(3),
              "^terminal restored\nAssertion failed: 1 == 2");
  setTerminalRestore(nullptr);
}

// A passing check evaluates its condition once, and the code after it runs.
TEST(CheckTest, PassingChecksEvaluateOnceAndGoOn) {
  int evaluated = 0;
  BM_CHECK(++evaluated == 1);
  BM_FATAL_CHECK(++evaluated == 2);
  EXPECT_EQ(evaluated, 2);
}

// Exhausting the heap is simulated by asking for more than any heap holds;
// standard output is joined to standard error to see both messages.
TEST(MemoryDeathTest, ExhaustedHeapStopsWithTheMessage) {
  auto hugeRequest = [] {
    dup2(2, 1);
    std::size_t huge = static_cast<std::size_t>(-1) / 2 - static_cast<std::size_t>(std::rand() % 2);
    volatile char* p = new char[huge];
    p[0] = 1;
  };
  EXPECT_EXIT(hugeRequest(), testing::ExitedWithCode(3),
              "i`m very sorry - out of memory!Abnormal program termination\n$");
}

// Allocation never gives null, not even where the caller asked for null
// on failure: no code tests allocation results.
TEST(MemoryDeathTest, NothrowRequestsStopTheProgramToo) {
  auto hugeRequest = [] {
    dup2(2, 1);
    std::size_t huge = static_cast<std::size_t>(-1) / 2 - static_cast<std::size_t>(std::rand() % 2);
    volatile char* p = new (std::nothrow) char[huge];
    if (p) p[0] = 1;
    std::fputs("null was returned", stderr);
    std::exit(0);
  };
  EXPECT_EXIT(hugeRequest(), testing::ExitedWithCode(3), "out of memory!Abnormal program termination\n$");
}

}  // namespace
}  // namespace brenmarrow
