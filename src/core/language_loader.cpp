#include "core/language_loader.h"

#include <sys/stat.h>

#include <string>

#include "core/program_folders.h"
#include "core/settings.h"
#include "core/support/out_str.h"
#include "core/support/placeholders.h"
#include "core/support/texts.h"

namespace brenmarrow {

extern const char builtinLanguageFile[];
extern const std::size_t builtinLanguageFileSize;

namespace {

// Past this many, replaced texts are counted in one line, not each named.
constexpr int namedReplacements = 20;

bool isRegularFile(const XStr& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

XStr withLngEnding(const XStr& name) { return name.contains(XStr(".")) ? name : name + XStr(".lng"); }

// The first regular file of that name, or empty.
XStr findLanguageFile(const std::vector<XStr>& folders, const XStr& name) {
  if (name.c_str()[0] == '/') return isRegularFile(name) ? name : XStr();
  for (const XStr& folder : folders)
    if (!folder.empty() && isRegularFile(folder + name)) return folder + name;
  return XStr();
}

XStr signatureText(const std::string& signature) {
  return signature.empty() ? lngStr(txt::noArguments) : XStr(signature.c_str());
}

// A text of the file that may not stand for the built-in one, and why.
struct Replaced {
  int no;
  Placeholders given, expected;
};

XStr whyReplaced(const Replaced& r) {
  if (r.given.writesOrReorders) return lngStr(txt::textWritesMemory);
  return XStr::format(lngStr(txt::textTakesOtherArguments), signatureText(r.given.signature),
                      signatureText(r.expected.signature));
}

}  // namespace

void loadBuiltInTexts(OutStr& table) { table.loadBytes(builtinLanguageFile, builtinLanguageFileSize); }

std::vector<XStr> languageFolders(const ProgramPaths& paths) {
  std::vector<XStr> folders{paths.progDir, executableFolder(), XStr(installedDataFolder())};
  if (!paths.languageFallbackDir.empty()) folders.push_back(paths.languageFallbackDir);
  std::vector<XStr> unique;
  for (const XStr& folder : folders) {
    bool seen = folder.empty();
    for (const XStr& kept : unique) seen = seen || kept == folder;
    if (!seen) unique.push_back(folder);
  }
  return unique;
}

std::vector<XStr> loadLanguage(const std::vector<XStr>& folders, const XStr& fileName) {
  OutStr builtin, file;
  loadBuiltInTexts(builtin);
  const XStr name = withLngEnding(fileName);
  const XStr path = findLanguageFile(folders, name);
  const bool haveFile = !path.empty() && file.load(path) == 1;
  // The loader ends each table with an empty text that no file line gave.
  const int provided = haveFile ? file.count() - 1 : 0;

  std::vector<Replaced> replaced;
  lang.clear();
  lang.add(XStr());  // the heading, never looked up
  for (int no = 1; no < builtin.count(); ++no) {
    const XStr& english = builtin.entry(no);
    if (no >= provided) {
      lang.add(english);
      continue;
    }
    Replaced check{no, placeholdersOf(file.entry(no).c_str()), placeholdersOf(english.c_str())};
    if (takesTheSameArguments(check.given, check.expected)) {
      lang.add(file.entry(no));
    } else {
      lang.add(english);
      replaced.push_back(check);
    }
  }

  // The notes are formatted from the table just made, whose own texts were checked.
  std::vector<XStr> notes;
  if (!haveFile) {
    XStr lookedIn;
    for (const XStr& folder : folders)
      if (!folder.empty()) lookedIn += (lookedIn.empty() ? XStr() : XStr(", ")) + folder;
    notes.push_back(XStr::format(lngStr(txt::noLanguageFile), name, lookedIn));
    return notes;
  }
  for (size_t i = 0; i < replaced.size() && i < namedReplacements; ++i)
    notes.push_back(XStr::format(lngStr(txt::languageTextReplaced), replaced[i].no, path, whyReplaced(replaced[i])));
  if (replaced.size() > namedReplacements)
    notes.push_back(XStr::format(lngStr(txt::moreLanguageTextsReplaced),
                                 static_cast<int>(replaced.size() - namedReplacements)));
  if (provided < builtin.count() - 1) notes.push_back(XStr::format(lngStr(txt::languageFileEnds), path, provided));
  return notes;
}

}  // namespace brenmarrow
