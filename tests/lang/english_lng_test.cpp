// Checks lang/english.lng against the way the program uses its texts: every
// text takes exactly the printf arguments its caller passes, hot-key texts
// carry their "~x~" marker, and titles and log lines carry none. The file is
// read with the program's own loader.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/support/out_str.h"

namespace {

using brenmarrow::lang;
using brenmarrow::lngText;

const int kHighestText = brenmarrow::highestLanguageText;

std::string lngPath() { return std::string(BRENMARROW_SOURCE_DIR) + "/lang/english.lng"; }

// Loads the file into the program-wide table (other tests may have loaded
// something else) and copies out every entry; entry 0 is the heading and is
// never looked up, so it stays empty here.
std::vector<std::string> texts() {
  std::vector<std::string> out;
  if (lang.load(lngPath().c_str()) != 1) return out;
  out.push_back(std::string());
  for (int no = 1; no < lang.count(); ++no) out.push_back(lngText(no));
  return out;
}

// The conversions of a text in order, e.g. "%d%s%ld". Anything after a '%'
// that is not an optional 'l' and a letter ("%%" included) is reported as
// "%?" so that it never matches an expected sequence.
std::string placeholders(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    size_t j = i + 1;
    if (j < text.size() && text[j] == 'l') ++j;
    if (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) {
      out += text.substr(i, j - i + 1);
      i = j;
    } else {
      out += "%?";
      i = j < text.size() ? j : i;
    }
  }
  return out;
}

struct Expected {
  int no;
  const char* args;
};

// What the callers pass to each text, in order; "" for texts shown as they
// are or formatted without arguments.
const Expected kArgs[] = {
    {1, ""},      {2, ""},           {3, ""},          {4, ""},      {5, ""},
    {6, ""},      {7, ""},           {8, ""},          {9, ""},      {10, ""},
    {11, ""},     {12, ""},          {13, ""},         {14, ""},     {15, ""},
    {16, ""},     {17, ""},          {18, ""},         {19, ""},     {20, ""},
    {21, ""},     {22, ""},          {23, ""},         {24, ""},     {25, ""},
    {26, ""},     {27, "%s"},        {28, ""},         {29, ""},     {30, ""},
    {31, "%ld%ld%s%d"},              {32, ""},         {33, ""},     {34, ""},
    {35, ""},     {36, "%s"},        {37, "%d%s"},     {38, "%d%s%s%ld"},
    {39, "%s"},   {40, "%d"},        {41, "%s"},       {42, "%s"},   {43, "%ld"},
    {44, "%s"},   {45, "%s"},        {46, "%s"},       {47, "%s%s%s"},
    {48, "%s"},   {49, ""},          {50, ""},         {51, ""},     {52, ""},
    {53, "%s"},   {54, ""},       {55, ""},         {56, ""},     {57, ""},
    {58, ""},     {59, ""},          {60, ""},         {61, ""},     {62, ""},
    {63, ""},     {64, ""},          {65, ""},         {66, ""},     {67, ""},
    {68, ""},     {69, ""},          {70, ""},         {71, ""},     {72, ""},
    {73, ""},     {74, ""},          {75, ""},         {76, ""},     {77, ""},
    {78, ""},     {79, ""},          {80, ""},         {81, ""},     {82, ""},
    {83, ""},     {84, ""},          {85, ""},         {86, ""},     {87, ""},
    {88, ""},     {89, ""},          {90, ""},         {91, ""},     {92, ""},
    {93, ""},     {94, ""},          {95, ""},         {96, ""},     {97, ""},
    {98, ""},     {99, ""},          {100, ""},        {101, ""},    {102, ""},
    {103, ""},    {104, ""},         {105, ""},        {106, ""},    {107, ""},
    {108, ""},    {109, ""},         {110, ""},        {111, ""},    {112, ""},
    {113, ""},
    {114, "%s"},
    // 120 to 159: opening files, slots that follow their file, put, backup and undo, compressed saves
    {120, "%ld"},
    {121, "%s"},
    {122, "%s%ld%ld"},
    {123, "%s"},
    {124, "%s%ld%ld"},
    {125, "%s%s"},
    {126, "%s"},
    {127, "%s"},
    {128, "%s"},
    {129, "%ld%s"},
    {130, "%s%ld%s"},
    {131, "%s"},
    {132, "%s%ld%lx%s%s"},
    {135, "%ld%ld%ld%ld"},
    {136, "%ld%ld%lx%s"},
    {137, "%ld%ld%s%s"},
    {138, "%d"},
    {139, "%s"},
    {140, "%s%s"},
    {141, "%s%s"},
    {142, "%s%ld"},
    {143, "%s%s"},
    {144, "%ld%ld%lx%s%s"},
    {145, "%s"},
    {146, "%s"},
    // 160 to 199: offset lists: passes, counts, back, locks
    {160, "%ld"},
    {161, "%ld%ld"},
    {163, "%ld%ld%ld%ld"},
    {164, "%ld%ld%ld%ld"},
    {165, "%d"},
    {166, "%d"},
    {167, "%s%s"},
    {168, "%s"},
    {169, "%s%s"},
    {171, "%s"},
    {172, "%s"},
    {173, "%s%s"},
    {174, "%ld%ld"},
    {175, "%ld"},
    {177, "%s"},
    {178, "%s"},
    // 200 to 229: search and compare engines: drift, progress, values that do not fit
    {200, "%ld%ld%s%d%ld"}, {201, "%s"}, {202, "%ld%ld"},
    // 230 to 259: program options, folders, signals
    {230, "%s"},  {231, "%s%s"},       {232, "%s%d"},    {233, "%s"},  {234, "%s%s"},
    // 260 to 279: file windows and the screen
    {260, "%ld"},
    // 280 to 299: offset viewer, progress window, dialogs and keyboard
    {282, "%s%ld"},   {285, "%s"},
    // 300 to 329: game table and key bindings
    {300, "%s%s"}, {302, "%s"}, {303, "%s%s"}, {305, "%s"},
};

// Menu entries, status-line items, buttons, labels and cluster items. Texts
// 71 (put dialog title, game window button) and 100 (game viewer title, menu
// entry) are window titles as well, so they stay without a marker.
const std::set<int> kHotKeyTexts = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  14,  22,  49,  50,  51,  52,
    57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,  68,  69,  70,  72,  73,  74,  76,
    77, 78, 96, 97, 98, 101, 102, 104, 105, 108, 109, 110, 111, 112, 113,
    147,
    280,  // 280 to 299: dialogs and keyboard
};

// Texts shown in a message window, which shows only lines ended by a line feed.
const int kMessageTexts[] = {15, 26, 75, 300, 306};

}  // namespace

TEST(EnglishLng, ProvidesEveryTextAsPlainAscii) {
  const std::vector<std::string> t = texts();
  ASSERT_FALSE(t.empty()) << "cannot load " << lngPath();
  // Heading, every text, and the empty entry the end of the file adds.
  ASSERT_GE(t.size(), static_cast<size_t>(kHighestText + 2)) << "file " << lngPath();
  EXPECT_EQ(t.back(), "");
  for (int no = 1; no <= kHighestText; ++no) {
    for (unsigned char c : t[no])
      EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f))
          << "text " << no << " holds the byte " << static_cast<int>(c);
  }
  for (int no = 1; no <= kHighestText; ++no) {
    if (kHotKeyTexts.count(no) == 0) continue;
    EXPECT_FALSE(t[no].empty()) << "text " << no << " is empty";
  }
}

TEST(EnglishLng, PlaceholdersMatchTheCallersArguments) {
  const std::vector<std::string> t = texts();
  ASSERT_GE(t.size(), static_cast<size_t>(kHighestText + 1));
  // Texts the table does not name take no arguments.
  std::vector<const char*> args(kHighestText + 1, "");
  int last = 0;
  for (const Expected& e : kArgs) {
    ASSERT_GT(e.no, last) << "table out of order";
    ASSERT_LE(e.no, kHighestText);
    last = e.no;
    args[e.no] = e.args;
  }
  for (int no = 1; no <= kHighestText; ++no)
    EXPECT_EQ(placeholders(t[no]), args[no]) << "text " << no << ": \"" << t[no] << "\"";
}

TEST(EnglishLng, HotKeysAreMarkedWhereTheFrameworkShowsThem) {
  const std::vector<std::string> t = texts();
  ASSERT_GE(t.size(), static_cast<size_t>(kHighestText + 1));
  for (int no = 1; no <= kHighestText; ++no) {
    const std::string& s = t[no];
    size_t open = s.find('~');
    size_t close = open == std::string::npos ? open : s.find('~', open + 1);
    if (kHotKeyTexts.count(no)) {
      bool marked = open != std::string::npos && close != std::string::npos && close > open + 1 &&
                    s.find('~', close + 1) == std::string::npos;
      EXPECT_TRUE(marked) << "text " << no << " needs one ~x~ hot-key marker: \"" << s << "\"";
    } else {
      // Titles, log lines and messages: a tilde would be shown as it is.
      EXPECT_EQ(open, std::string::npos) << "text " << no << " is no hot-key text: \"" << s << "\"";
    }
  }
}

TEST(EnglishLng, MessageTextsEndWithALineFeed) {
  const std::vector<std::string> t = texts();
  ASSERT_GE(t.size(), static_cast<size_t>(kHighestText + 1));
  for (int no : kMessageTexts)
    EXPECT_TRUE(!t[no].empty() && t[no].back() == '\n')
        << "text " << no << " would show its last line nowhere: \"" << t[no] << "\"";
}

TEST(EnglishLng, PlaceholderScanSeesEveryConversion) {
  // A blind scanner would let a wrong text pass the table check above.
  EXPECT_EQ(placeholders("a %d b %s %ld c"), "%d%s%ld");
  EXPECT_EQ(placeholders("100%% sure"), "%?");
  EXPECT_EQ(placeholders("50%"), "%?");
  EXPECT_EQ(placeholders("plain"), "");
}
