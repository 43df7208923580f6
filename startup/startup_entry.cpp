#include "startup/startup_entry.h"

#include "base/errors.h"
#include "startup/run_value.h"

namespace koyomaru {

bool StartupEntry::Registered() {
  const std::optional<std::string> stored = key_.Read();
  return stored && RunValueNames(*stored, executablePath_(), leadBytes_);
}

void StartupEntry::Apply(bool wanted) {
  const std::string path = executablePath_();
  switch (DecideRunValueChange(key_.Read(), path, wanted, leadBytes_)) {
    case RunValueChange::kNone:
      return;
    case RunValueChange::kWrite:
      if (!key_.Write(RunValueFor(path))) {
        throw Exception("Windows の起動時に実行するよう登録できません");
      }
      return;
    case RunValueChange::kDelete:
      if (!key_.Delete()) throw Exception("Windows の起動時に実行する登録を解除できません");
      return;
  }
}

}  // namespace koyomaru
