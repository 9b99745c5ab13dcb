// The one dispatch of menus, hot keys and the status line: a command whose
// action (ui/action_table.h) composes a console line runs that line as if
// typed, so the log shows it; a command of the screen itself runs its
// handler from the table in command_dispatch.cpp.
#pragma once

#include "ui/commands.h"

namespace brenmarrow {

class TMainApp;

class CommandDispatch {
 public:
  explicit CommandDispatch(TMainApp& application) : app(application) {}

  void run(CommandId command);

 private:
  TMainApp& app;
};

}  // namespace brenmarrow
