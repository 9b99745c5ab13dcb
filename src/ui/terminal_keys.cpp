/*
 * Builds, once, a table of xterm-style key sequences and merges it into FINAL CUT's key-cap map.
 * buildSequences fills two parallel vectors, key codes and sequence texts, and Table then points
 * each KeySequence at its stored text. The table lives in a function-local static, so those
 * pointers stay valid after they are copied into the map. addMissingKeySequences rebinds entries
 * whose bytes already match, puts the rest into empty slots, moves used entries before empty ones
 * and makes the keyboard reload the map.
 */
#include "ui/terminal_keys.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <final/final.h>

namespace brenmarrow {

namespace {

using finalcut::FKey;

// The FKey value as the unsigned form that KeySequence stores.
constexpr unsigned k(FKey key) { return static_cast<unsigned>(key); }
// FKey does not number the function keys in one run, so every one is named.
constexpr FKey functionKeys[4][12] = {
    {FKey::F1, FKey::F2, FKey::F3, FKey::F4, FKey::F5, FKey::F6, FKey::F7, FKey::F8, FKey::F9, FKey::F10, FKey::F11,
     FKey::F12},
    {FKey::F13, FKey::F14, FKey::F15, FKey::F16, FKey::F17, FKey::F18, FKey::F19, FKey::F20, FKey::F21, FKey::F22,
     FKey::F23, FKey::F24},  // Shift
    {FKey::F25, FKey::F26, FKey::F27, FKey::F28, FKey::F29, FKey::F30, FKey::F31, FKey::F32, FKey::F33, FKey::F34,
     FKey::F35, FKey::F36},  // Ctrl
    {FKey::F49, FKey::F50, FKey::F51, FKey::F52, FKey::F53, FKey::F54, FKey::F55, FKey::F56, FKey::F57, FKey::F58,
     FKey::F59, FKey::F60},  // Alt
};

// F1..F4 use SS3/CSI 1;m P..S, F5..F12 CSI n;m ~ (xterm's modifier m:
// 2 Shift, 3 Alt, 5 Ctrl).
const char* const functionCodes[12] = {"P", "Q", "R", "S", "15", "17", "18", "19", "20", "21", "23", "24"};

// F1 plain gives "\033OP", Shift-F2 "\033[1;2Q" and Ctrl-F5 (row 2, modifier 5, code "15")
// "\033[15;5~". In all there are 48 function-key entries, 10 for Home to PgDn and 12 for the
// arrows, 70 in total.
std::vector<std::string> buildSequences(std::vector<unsigned>& keys) {
  std::vector<std::string> seqs;
  auto add = [&](unsigned key, std::string seq) {
    keys.push_back(key);
    seqs.push_back(std::move(seq));
  };
  // Index m must pick the same row of functionKeys; modifier 1 means no modifier and is left out
  // of the sequence.
  const int modifiers[4] = {1, 2, 5, 3};  // none, Shift, Ctrl, Alt
  for (int m = 0; m < 4; ++m) {
    const int modifier = modifiers[m];
    for (int i = 0; i < 12; ++i) {
      const std::string code = functionCodes[i];
      const unsigned key = k(functionKeys[m][i]);
      if (i < 4) {
        if (modifier == 1)
          add(key, "\033O" + code);
        else
          add(key, "\033[1;" + std::to_string(modifier) + code);
      } else {
        if (modifier == 1)
          add(key, "\033[" + code + "~");
        else
          add(key, "\033[" + code + ";" + std::to_string(modifier) + "~");
      }
    }
  }
  // Home and End each get three spellings, so several entries share one key.
  add(k(FKey::Home), "\033[1~");
  add(k(FKey::End), "\033[4~");
  add(k(FKey::Home), "\033[H");
  add(k(FKey::End), "\033[F");
  add(k(FKey::Home), "\033OH");
  add(k(FKey::End), "\033OF");
  add(k(FKey::Insert), "\033[2~");
  add(k(FKey::Del_char), "\033[3~");
  add(k(FKey::Page_up), "\033[5~");
  add(k(FKey::Page_down), "\033[6~");
  const struct {
    char code;
    FKey plain, shifted;
  } arrows[] = {{'A', FKey::Up, FKey::Shift_up},
                {'B', FKey::Down, FKey::Shift_down},
                {'C', FKey::Right, FKey::Shift_right},
                {'D', FKey::Left, FKey::Shift_left}};
  for (const auto& a : arrows) {
    add(k(a.plain), std::string("\033[") + a.code);
    add(k(a.plain), std::string("\033O") + a.code);
    // Only Shift is added for the arrows; the plain ones get both the CSI and the SS3 form.
    add(k(a.shifted), std::string("\033[1;2") + a.code);
  }
  return seqs;
}

struct Table {
  std::vector<unsigned> keys;
  std::vector<std::string> strings;  // owns the texts the key map points at
  std::vector<KeySequence> entries;
  Table() {
    strings = buildSequences(keys);
    // All strings exist before any c_str() is taken, and the vector is never changed afterwards,
    // so the pointers do not move.
    for (std::size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], strings[i].c_str()});
  }
};

const Table& table() {
  // Built on first use and kept for the life of the program, since the key map keeps pointers into
  // it.
  static const Table t;
  return t;
}

}  // namespace

const KeySequence* extraKeySequences(std::size_t& count) {
  // count is an output: the number of entries behind the returned pointer.
  count = table().entries.size();
  return table().entries.data();
}

int addMissingKeySequences() {
  using finalcut::FKeyMap;
  auto& map = FKeyMap::getKeyCapMap();
  int changed = 0;
  std::size_t count = 0;
  const KeySequence* extra = extraKeySequences(count);
  for (std::size_t i = 0; i < count; ++i) {
    const FKey key = static_cast<FKey>(extra[i].key);
    const std::size_t len = std::strlen(extra[i].sequence);
    // A match needs the same length and the same bytes; entries with no string are skipped.
    auto same = std::find_if(map.begin(), map.end(), [&](const FKeyMap::KeyCapMap& e) {
      return e.length == len && e.string && std::strncmp(e.string, extra[i].sequence, len) == 0;
    });
    if (same != map.end()) {
      if (same->num != key) {  // e.g. "Find" where tmux means Home
        same->num = key;
        ++changed;
      }
      continue;
    }
    // An entry with length 0 counts as free.
    auto slot = std::find_if(map.begin(), map.end(), [](const FKeyMap::KeyCapMap& e) { return e.length == 0; });
    // When no free slot is left, the remaining sequences are skipped and the return value counts
    // only those handled.
    if (slot == map.end()) break;
    slot->num = key;
    slot->string = extra[i].sequence;
    slot->length = len;
    ++changed;
  }
  // The parser stops at the first empty entry: used entries first.
  std::stable_sort(map.begin(), map.end(), [](const FKeyMap::KeyCapMap& a, const FKeyMap::KeyCapMap& b) {
    // The comparator is true only for a used entry before an empty one, so stable_sort keeps the
    // order of the used entries and of the empty ones.
    return a.length != 0 && b.length == 0;
  });
  // Without this reload the parser would keep the map it read before the changes.
  finalcut::FKeyboard::getInstance().setTermcapMap();
  return changed;
}

}  // namespace brenmarrow
