// The command interpreter: words, option parsing, slot lookup and the
// dispatch of a line to its command.
#include "core/interpreter.h"

#include "core/data_value.h"
#include "core/engine/command_table.h"
#include "core/file_slots.h"
#include "core/settings.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "core/value_kinds.h"

namespace brenmarrow {

namespace {

// The six characters the C locale's isspace accepts, tested directly so the result never depends
// on the locale or on the sign of char.
bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// runLine passes the already lower-cased second word, so "HELP" matches too; only whole words
// count, so "helpme" does not.
bool asksForHelp(const XStr& word) {
  static const char* const helpWords[] = {"?", "/?", "-?", "help", "-help", "/help"};
  for (const char* help : helpWords)
    if (word == help) return true;
  return false;
}

bool startsWith(const XStr& text, const XStr& prefix) {
  // The size check comes first, so substr is never asked for a prefix longer than the text.
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Interpreter::Interpreter(Frontend& fe, OffsetRecorder& recorder, const Settings& s)
    : frontend(fe), offsets(recorder), settings(s) {
  // The memory limit is read from the settings once, here.
  frontend.slots().setMemoryLimit(settings.memoryLimit);
}

CommandOutcome Interpreter::execute(const XStr& line) {
  log(lngStr(txt::composedPrefix) + line);
  return interpret(line);
}

CommandOutcome Interpreter::executeTyped(const XStr& line) {
  log(lngStr(txt::typedPrefix) + line);
  return interpret(line);
}

void Interpreter::log(const XStr& line) { frontend.log(line); }

void Interpreter::note(CommandOutcome how) {
  // Relies on the enum's order Done < Declined < Refused < Failed: a Refused followed by a
  // Declined leaves Refused.
  if (how > outcome) outcome = how;
}

void Interpreter::refuse(const XStr& line) {
  log(line);
  note(CommandOutcome::Refused);
}

void Interpreter::fail(const XStr& line) {
  log(line);
  note(CommandOutcome::Failed);
}

CommandOutcome Interpreter::interpret(const XStr& line) {
  // A handler may run another line (about runs "show about"): that line's
  // outcome joins the one of the line around it.
  const CommandOutcome around = outcome;
  outcome = CommandOutcome::Done;
  runLine(line);
  const CommandOutcome result = outcome;
  // Restoring before note lets the outer line keep the worse of both: outer Declined, nested
  // Failed gives the outer line Failed, while this call still returns the nested line's own
  // Failed.
  outcome = around;
  note(result);
  return result;
}

void Interpreter::runLine(const XStr& line) {
  tokenize(line);
  CommandArgs args;
  // Needs CommandArgs::count to be at most maxWords; slots past wordCount are empty, since
  // tokenize cleared them.
  for (int i = 0; i < CommandArgs::count; ++i) args.a[i] = words[i].toLower();
  // Set before the lookup so that a handler without usage text can still read it.
  helpAsked = asksForHelp(args.a[1]) ? 1 : 0;
  const CommandEntry* command = findCommand(args.a[0]);
  if (!command) {
    refusef(lngStr(txt::unknownCommand), line);
    return;
  }
  // Only commands with a usage text answer help here; the others run and may check helpAsked
  // themselves.
  if (command->usage && helpAsked) {
    log(args.a[0] + command->usage);
    return;
  }
  command->run(*this, args);
}

// Quotes stay in the word: `put 1 "a b" x` gives put, 1, "a b" (with its quotes) and x, and `x"a
// b"` is a single word because a quote in the middle of a word opens quoting too.
void Interpreter::tokenize(const XStr& line) {
  const char* text = line.c_str();
  int length = line.size();
  int i = 0;
  wordCount = 0;
  // Once maxWords words are stored, the rest of the line is never read.
  while (wordCount < maxWords) {
    while (i < length && isWhiteSpace(text[i])) ++i;
    if (i >= length) break;
    int begin = i;
    bool quoted = false;
    // Inside double quotes blanks belong to the word and a backslash takes
    // the next character as it is (\" is a quote that does not close).
    for (; i < length && (quoted || !isWhiteSpace(text[i])); ++i) {
      // The backslash and the character after it both stay in the word; only their effect on
      // quoting changes.
      if (quoted && text[i] == '\\' && i + 1 < length) {
        ++i;
        continue;
      }
      // Outside quotes, a quote after a backslash does not open: `a\"b c` gives the words `a\"b`
      // and c.
      if (text[i] == '"' && (quoted || !(i > 0 && text[i - 1] == '\\'))) quoted = !quoted;
    }
    words[wordCount++] = line.substr(begin, i - begin);
  }
  // hasFlag and optionValue scan all maxWords slots, so words left over from the previous line
  // must be cleared.
  for (int w = wordCount; w < maxWords; ++w) words[w] = XStr();
  if (wordCount == maxWords) frontend.message(lngStr(txt::tooManyWords), "Request", 0);
}

bool Interpreter::hasFlag(const XStr& key, int first) const {
  XStr lowerKey = key.toLower();
  // A negative first is taken as 0; the key must match the whole word, in any case.
  for (int i = first < 0 ? 0 : first; i < maxWords; ++i)
    if (words[i].toLower() == lowerKey) return true;
  return false;
}

XStr Interpreter::optionValue(const XStr& key, int first, const XStr& def) const {
  XStr lowerKey = key.toLower();
  // The first word that starts with the key wins. "Start=0x10" gives "0x10" with its case kept,
  // since the cut is taken from the original word; a bare "start" gives an empty text, not def.
  for (int i = first < 0 ? 0 : first; i < maxWords; ++i) {
    if (!startsWith(words[i].toLower(), lowerKey)) continue;
    int from = lowerKey.size();
    if (from < words[i].size() && words[i][from] == '=') ++from;
    return words[i].substr(from, words[i].size() - from);
  }
  return def;
}

namespace {

// The option words every command with options knows; a word after the
// first option that is none of these ends the command.
struct OptionWord {
  const char* name;
  bool takesValue;  // written name=value
};

// Entries that take a value match only as name=, so a bare "step" is an unknown option; names are
// compared lower-cased.
const OptionWord optionWords[] = {
    {"and", false},      {"&", false},        {"motorola", false}, {"intelOutside", false},
    {"step", true},      {"alignment", true}, {"dataSize", true},  {"size", true},
    {"start", true},     {"stop", true},      {"drift", true},     {"nofollow", false}, {"raw", false},
    {"force", false},
};

bool isOptionWord(const XStr& word) {
  const XStr lower = word.toLower();
  for (const OptionWord& o : optionWords) {
    const XStr name = XStr(o.name).toLower();
    if (!o.takesValue && lower == name) return true;
    if (o.takesValue && startsWith(lower, name + "=")) return true;
  }
  return false;
}

}  // namespace

// Keeps the table's own spelling: "and, &, motorola, intelOutside, step=, ...".
XStr optionWordsText() {
  XStr text;
  for (const OptionWord& o : optionWords) {
    if (!text.empty()) text += ", ";
    text += XStr(o.name) + (o.takesValue ? "=" : "");
  }
  return text;
}

namespace {

// The largest int32_t and int16_t values, so the casts into optStart, optStop, optDrift and
// optStep cannot overflow.
constexpr int64_t largestOffset = 2147483647;
constexpr int64_t largestStep = 32767;

// The number an option word's value reads as, whole (a number word
// without a size letter); false when it is none.
bool readOptionNumber(const XStr& text, int64_t& value) {
  const ValueKind* sized = nullptr;
  // A number with a size letter sets sized and is refused, as is anything readNumberWord does not
  // read as whole.
  return readNumberWord(text.c_str(), value, &sized) == NumberReading::whole && !sized;
}

}  // namespace

bool Interpreter::knownOptionsOnly(int first) {
  // Scans only the words the line had, and stops at the first unknown one.
  for (int i = first < 0 ? 0 : first; i < wordCount; ++i) {
    if (isOptionWord(words[i])) continue;
    refusef(lngStr(txt::unknownOption), words[i], optionWordsText());
    return false;
  }
  return true;
}

bool Interpreter::numberOption(const char* name, const XStr& text, int64_t low, int64_t high, int64_t& value) {
  // Both bounds are inclusive; on a refusal, value may still hold what was read.
  if (readOptionNumber(text, value) && value >= low && value <= high) return true;
  refusef(lngStr(txt::optionOutOfRange), XStr(name), text, static_cast<long>(low), static_cast<long>(high));
  return false;
}

bool Interpreter::parseOptions(int first) {
  Options& o = options;
  o.optAnd = 0;
  o.optMotorola = 0;
  if (!knownOptionsOnly(first)) return false;
  o.optRaw = 0;
  o.optForce = 0;
  if (hasFlag("&", first) || hasFlag("and", first)) o.optAnd = 1;
  if (hasFlag("motorola", first) || hasFlag("intelOutside", first)) o.optMotorola = 1;
  if (hasFlag("raw", first)) o.optRaw = 1;
  if (hasFlag("force", first)) o.optForce = 1;

  XStr step = optionValue("alignment", first, "");
  // alignment takes precedence over step; with neither given the step is 1.
  if (step.empty()) step = optionValue("step", first, "1");
  int64_t number = 0;
  const bool stepIsNumber = readOptionNumber(step, number);
  if (!stepIsNumber || number == 0) {
    o.optStep = 0;
    refusef(lngStr(txt::badStep), step);
    return false;
  }
  if (number < 0) {
    // A scan walks forward only; a step below 0 would never reach its end.
    o.optStep = static_cast<int16_t>(number < -largestStep ? -largestStep : number);
    refusef(lngStr(txt::badStepNotPositive), step);
    return false;
  }
  // Catches steps above largestStep, such as 40000, and logs the range 1..32767.
  if (!numberOption("step", step, 1, largestStep, number)) return false;
  o.optStep = static_cast<int16_t>(number);

  XStr size = optionValue("size", first, "");
  if (size.empty()) size = optionValue("dataSize", first, "");
  // 0 stands for automatic, as the report at the end writes it.
  o.optDataSize = 0;
  if (!size.empty()) {
    if (!readOptionNumber(size, number) || !integerKindOfWidth(static_cast<int>(number))) {
      log(lngStr(txt::badDataSize));
      refusef(lngStr(txt::dataSizeChoicesHint), integerWidthsText());
      return false;
    }
    o.optDataSize = static_cast<int16_t>(number);
  }

  if (!numberOption("start", optionValue("start", first, "0"), 0, largestOffset, number)) return false;
  o.optStart = static_cast<int32_t>(number);
  if (!numberOption("stop", optionValue("stop", first, "0"), 0, largestOffset, number)) return false;
  o.optStop = static_cast<int32_t>(number);

  XStr drift = optionValue("drift", first, "0");
  // A negative drift gets its own message before the range check.
  if (!readOptionNumber(drift, number) || number < 0) {
    refusef(lngStr(txt::badDrift), drift);
    return false;
  }
  if (!numberOption("drift", drift, 0, largestOffset, number)) return false;
  o.optDrift = static_cast<int32_t>(number);

  XStr sizeText = o.optDataSize == 0 ? lngStr(txt::sizeAuto) : XStr(static_cast<int>(o.optDataSize));
  if (o.optDrift != 0)
    logf(lngStr(txt::optionsWithDrift), static_cast<long>(o.optStart), static_cast<long>(o.optStop), sizeText,
         static_cast<int>(o.optStep), static_cast<long>(o.optDrift));
  else
    logf(lngStr(txt::optionReport), static_cast<long>(o.optStart), static_cast<long>(o.optStop), sizeText,
         static_cast<int>(o.optStep));
  log(lngStr(o.optAnd ? 32 : 33));
  log(lngStr(o.optMotorola ? 34 : 35));
  return true;
}

int Interpreter::slotNumber(const XStr& word) {
  int32_t n = word.asLong();
  // A word that reads as 0 is taken as not naming a slot at all.
  if (n == 0) {
    refusef(lngStr(txt::notAFileNumber), word);
    return 0;
  }
  if (n < firstSlot || n > lastSlot) {
    refusef(lngStr(txt::slotHoldsNoFile), static_cast<int>(n), word);
    return 0;
  }
  return static_cast<int>(n);
}

// The weak pointer yields null once the file is closed, without this interpreter being told.
int Interpreter::lastNamedSlot() const { return frontend.slots().slotOf(lastNamed.lock().get()); }

HexFile* Interpreter::slotFile(const XStr& word) {
  int n = slotNumber(word);
  if (n == 0) return nullptr;
  HexFile* f = frontend.fileOf(n);
  if (!f) {
    refusef(lngStr(txt::slotHoldsNoFile), n, word);
    return nullptr;
  }
  // Recorded only after the slot proved to hold a file, so a refused word leaves the previous file
  // as the last named one.
  lastNamed = frontend.slots().shared(n);
  // A game may have rewritten or replaced the save since it was opened.
  frontend.slots().follow(*f);
  // Logged after follow, so the length shown is the one read after the file was followed.
  logf(lngStr(txt::fileReport), n, word, f->fileName, static_cast<long>(f->fileLen));
  return f;
}

}  // namespace brenmarrow
