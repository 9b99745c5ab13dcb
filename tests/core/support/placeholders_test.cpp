// The conversions a text asks for, as the language file check sees them.
#include "core/support/placeholders.h"

#include <gtest/gtest.h>

namespace brenmarrow {
namespace {

// Flags, width and precision drop out of the signature ("%-10s" gives "%s") and "%i" counts as
// "%d". A lone or unknown conversion gives "%?", and "%%" gives nothing. In this table only "%n",
// a "*" width or precision, and "%N$" positions set writesOrReorders.
TEST(Placeholders, SignatureAndUnsafeConversions) {
  const struct {
    const char* text;
    const char* signature;
    bool unsafe;
  } cases[] = {
      {"plain", "", false},
      {"a %d b %s %ld c", "%d%s%ld", false},
      {"100%% sure", "", false},
      {"50%", "%?", false},
      {"%-10s|%5.2f|%+d|%08lx", "%s%f%d%lx", false},
      {"%i and %lli", "%d%lld", false},
      {"%hhu %zu", "%hhu%zu", false},
      {"%y", "%?", false},
      {"count%n", "%n", true},
      {"%ln", "%ln", true},
      {"%*d", "%d", true},
      {"%.*s", "%s", true},
      {"%2$s %1$s", "%s%s", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Placeholders p = placeholdersOf(c.text);
    EXPECT_EQ(p.signature, c.signature);
    EXPECT_EQ(p.writesOrReorders, c.unsafe);
  }
}

// A width on the same conversion still matches ("%5ld" against "%ld"). A different length
// modifier, an extra or missing conversion, a swapped order, or an unsafe conversion on either
// side does not.
TEST(Placeholders, OnlyTheSameSafeConversionsStandForEachOther) {
  const struct {
    const char* text;
    const char* expected;
    bool same;
  } cases[] = {
      {"Gefunden: %ld", "Found %ld offsets.", true},
      {"%5ld gefunden", "Found %ld offsets.", true},
      {"Found %s%s%s%s offsets.", "Found %ld offsets.", false},
      {"Found %d offsets.", "Found %ld offsets.", false},
      {"Found offsets.", "Found %ld offsets.", false},
      {"%s and %d", "%d and %s", false},
      {"Found %ld%n offsets.", "Found %ld offsets.", false},
      {"%*ld", "%ld", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(takesTheSameArguments(placeholdersOf(c.text), placeholdersOf(c.expected)), c.same);
  }
}

}  // namespace
}  // namespace brenmarrow
