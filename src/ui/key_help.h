// Every key of the screen with what it does, made from the action table
// (ui/action_table.h): the help window lists it, and the manual's KEYS
// section is checked against it.
#pragma once

#include <string>
#include <vector>

namespace brenmarrow {

struct KeyHelp {
  std::string key;   // "Shift-F4"
  std::string what;  // "Put" (menu text without its hot-key marks and dots)
};

// The table's keys in table order, then the keys with a meaning of their own.
std::vector<KeyHelp> keyHelp();

}  // namespace brenmarrow
