#include "startup/startup_entry.h"

#include "base/errors.h"
#include "base/path_text.h"
#include "startup/run_value.h"

namespace koyomaru {

namespace {
constexpr char kCannotRegister[] = "Windows の起動時に実行するよう登録できません";
}

bool StartupEntry::Registered() {
  const std::optional<std::string> stored = key_.Read();
  return stored && RunValueNames(*stored, PathUtf8(executablePath_())) && !key_.TurnedOff();
}

void StartupEntry::Apply(bool wanted) {
  const std::string path = PathUtf8(executablePath_());
  switch (DecideRunValueChange(key_.Read(), path, wanted)) {
    case RunValueChange::kNone:
      break;
    case RunValueChange::kWrite:
      if (!key_.Write(RunValueFor(path))) throw Exception(kCannotRegister);
      break;
    case RunValueChange::kDelete:
      if (!key_.Delete()) throw Exception("Windows の起動時に実行する登録を解除できません");
      // The record of a value that is gone means nothing; a later value starts switched on.
      key_.ClearTurnedOff();
      return;
  }
  // Checking the box here is the user's newer word than switching it off in Task Manager.
  if (wanted && key_.TurnedOff() && !key_.ClearTurnedOff()) throw Exception(kCannotRegister);
}

}  // namespace koyomaru
