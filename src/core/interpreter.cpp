// The command interpreter: words, option parsing, slot lookup and the
// dispatch of a line to its command.
#include "core/interpreter.h"

#include "core/engine/command_table.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool asksForHelp(const XStr& word) {
  static const char* const helpWords[] = {"?", "/?", "-?", "help", "-help", "/help"};
  for (const char* help : helpWords)
    if (word == help) return true;
  return false;
}

bool startsWith(const XStr& text, const XStr& prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Interpreter::Interpreter(Frontend& fe, OffsetRecorder& recorder, const Settings& s)
    : frontend(fe), offsets(recorder), settings(s) {}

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
  outcome = around;
  note(result);
  return result;
}

void Interpreter::runLine(const XStr& line) {
  tokenize(line);
  CommandArgs args;
  for (int i = 0; i < CommandArgs::count; ++i) args.a[i] = words[i].toLower();
  helpAsked = asksForHelp(args.a[1]) ? 1 : 0;
  const CommandEntry* command = findCommand(args.a[0]);
  if (!command) {
    refusef(lngStr(txt::unknownCommand), line);
    return;
  }
  if (command->usage && helpAsked) {
    log(args.a[0] + command->usage);
    return;
  }
  command->run(*this, args);
}

void Interpreter::tokenize(const XStr& line) {
  const char* text = line.c_str();
  int length = line.size();
  int i = 0;
  wordCount = 0;
  while (wordCount < maxWords) {
    while (i < length && isWhiteSpace(text[i])) ++i;
    if (i >= length) break;
    int begin = i;
    bool quoted = false;
    // Inside double quotes blanks belong to the word and a backslash takes
    // the next character as it is (\" is a quote that does not close).
    for (; i < length && (quoted || !isWhiteSpace(text[i])); ++i) {
      if (quoted && text[i] == '\\' && i + 1 < length) {
        ++i;
        continue;
      }
      if (text[i] == '"' && (quoted || !(i > 0 && text[i - 1] == '\\'))) quoted = !quoted;
    }
    words[wordCount++] = line.substr(begin, i - begin);
  }
  for (int w = wordCount; w < maxWords; ++w) words[w] = XStr();
  if (wordCount == maxWords) frontend.message(lngStr(txt::tooManyWords), "Request", 0);
}

bool Interpreter::hasFlag(const XStr& key, int first) const {
  XStr lowerKey = key.toLower();
  for (int i = first < 0 ? 0 : first; i < maxWords; ++i)
    if (words[i].toLower() == lowerKey) return true;
  return false;
}

XStr Interpreter::optionValue(const XStr& key, int first, const XStr& def) const {
  XStr lowerKey = key.toLower();
  for (int i = first < 0 ? 0 : first; i < maxWords; ++i) {
    if (!startsWith(words[i].toLower(), lowerKey)) continue;
    int from = lowerKey.size();
    if (from < words[i].size() && words[i][from] == '=') ++from;
    return words[i].substr(from, words[i].size() - from);
  }
  return def;
}

namespace {

// A drift is a decimal number of 0 or more that fits an offset.
bool readDrift(const XStr& word, int32_t& drift) {
  if (word.empty()) return false;
  int64_t value = 0;
  for (int i = 0; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
    value = value * 10 + (word[i] - '0');
    if (value > 2147483647) return false;
  }
  drift = static_cast<int32_t>(value);
  return true;
}

}  // namespace

bool Interpreter::parseOptions(int first) {
  Options& o = options;
  o.optAnd = 0;
  o.optMotorola = 0;
  if (hasFlag("&", first) || hasFlag("and", first)) o.optAnd = 1;
  if (hasFlag("motorola", first) || hasFlag("intelOutside", first)) o.optMotorola = 1;

  XStr step = optionValue("alignment", first, "");
  if (step.empty()) step = optionValue("step", first, "1");
  o.optStep = step.asInt();
  if (o.optStep == 0) {
    refusef(lngStr(txt::badStep), step);
    return false;
  }
  if (o.optStep < 0) {
    // A scan walks forward only; a step below 0 would never reach its end.
    refusef(lngStr(txt::badStepNotPositive), step);
    return false;
  }

  o.optDataSize = optionValue("size", first, "0").asInt();
  if (o.optDataSize == 0) o.optDataSize = optionValue("dataSize", first, "").asInt();
  if (o.optDataSize != 0 && o.optDataSize != 1 && o.optDataSize != 2 && o.optDataSize != 4) {
    log(lngStr(txt::badDataSize));
    refuse(lngStr(txt::dataSizeHint));
    return false;
  }

  o.optStart = optionValue("start", first, "0").asLong();
  if (o.optStart < 0) o.optStart = 0;  // no file has bytes before its start
  o.optStop = optionValue("stop", first, "0").asLong();

  XStr drift = optionValue("drift", first, "0");
  if (!readDrift(drift, o.optDrift)) {
    refusef(lngStr(txt::badDrift), drift);
    return false;
  }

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

HexFile* Interpreter::slotFile(const XStr& word) {
  int n = slotNumber(word);
  if (n == 0) return nullptr;
  HexFile* f = frontend.fileOf(n);
  if (!f) {
    refusef(lngStr(txt::slotHoldsNoFile), n, word);
    return nullptr;
  }
  lastNamedSlot = n;
  // A game may have rewritten or replaced the save since it was opened.
  frontend.slots().follow(*f);
  logf(lngStr(txt::fileReport), n, word, f->fileName, static_cast<long>(f->fileLen));
  return f;
}

}  // namespace brenmarrow
