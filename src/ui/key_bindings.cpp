#include "ui/key_bindings.h"

#include <algorithm>

#include "core/support/out_str.h"

namespace brenmarrow {

std::map<finalcut::FKey, CommandId> keyMap() {
  std::map<finalcut::FKey, CommandId> map;
  for (const Action& a : actions())
    for (finalcut::FKey key : a.keys) map.emplace(key, a.command);
  return map;
}

const char* menuKeyText(CommandId command) {
  const Action* a = actionOf(command);
  return a && a->keyInMenu ? a->keyText : nullptr;
}

// In the order of their texts in the language file, so that the table can
// keep each row beside its menu's others.
std::vector<TStatusLine::Item> statusItems() {
  std::vector<const Action*> shown;
  for (const Action& a : actions())
    if (a.statusText != 0) shown.push_back(&a);
  std::stable_sort(shown.begin(), shown.end(), [](const Action* x, const Action* y) { return x->statusText < y->statusText; });
  std::vector<TStatusLine::Item> items;
  for (const Action* a : shown) items.push_back({lngText(a->statusText), a->command});
  return items;
}

bool passesToApplication(finalcut::FKey key) {
  const auto& table = actions();
  return std::any_of(table.begin(), table.end(), [key](const Action& a) {
    return std::find(a.keys.begin(), a.keys.end(), key) != a.keys.end();
  });
}

}  // namespace brenmarrow
