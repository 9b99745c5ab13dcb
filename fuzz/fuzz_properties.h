// The properties each fuzz target checks, as plain functions: the libFuzzer
// entry and the unit test that replays the corpus and the regression cases
// call the same code. A check returns an empty text when every property held,
// otherwise a description of the first one that was violated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brenmarrow::fuzz {

using PropertyCheck = std::string (*)(const uint8_t* data, size_t size);

// One ini line: parse, write, parse again gives the same line and fields.
std::string checkIniLine(const uint8_t* data, size_t size);
// A whole ini file: load, save, load, save gives the same bytes, no line lost.
std::string checkIniFile(const uint8_t* data, size_t size);
// A whole language file: the loaded table equals a reference reading.
std::string checkLanguageFile(const uint8_t* data, size_t size);
// A data word: parseData agrees with a reference reading; swapped and
// resize keep their promises.
std::string checkParseData(const uint8_t* data, size_t size);
// A previous offset list of arbitrary bytes through a narrowing pass: the
// written list is strictly ascending and a subset of both inputs.
std::string checkNarrowing(const uint8_t* data, size_t size);
// A whole command line through the interpreter over small slot files: only
// a put changes a file, and it writes exactly its value's bytes.
std::string checkCommandLine(const uint8_t* data, size_t size);
// A put line assembled from the input: exactly the value's bytes change.
std::string checkPut(const uint8_t* data, size_t size);

struct FuzzTarget {
  const char* name;  // the fuzzer's name and its folder under fuzz/corpus and fuzz/regressions
  PropertyCheck check;
};

constexpr FuzzTarget fuzzTargets[] = {
    {"fuzz_ini_line", checkIniLine},
    {"fuzz_ini_file", checkIniFile},
    {"fuzz_language_file", checkLanguageFile},
    {"fuzz_parse_data", checkParseData},
    {"fuzz_narrowing", checkNarrowing},
    {"fuzz_command_line", checkCommandLine},
    {"fuzz_put", checkPut},
};

}  // namespace brenmarrow::fuzz
