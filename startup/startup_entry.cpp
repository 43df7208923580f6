#include "startup/startup_entry.h"

#include "base/errors.h"
#include "base/path_text.h"
#include "startup/run_value.h"

namespace koyomaru {

namespace {
constexpr char kCannotRegister[] = "Windows の起動時に実行するよう登録できません";
constexpr char kPathTooLong[] =
    "暦丸くんのフォルダーのパスが長すぎるため、Windows の起動時に実行するよう登録できません。"
    "短いパスのフォルダーに移してください。";

// A path known by its one name only.
class OneNameForms : public PathForms {
 public:
  std::optional<std::string> ShortForm(std::string_view) override { return std::nullopt; }
  std::string LongForm(std::string_view path) override { return std::string(path); }
};
}  // namespace

bool StartupEntry::Registered() {
  OneNameForms oneName;
  PathForms& forms = forms_ != nullptr ? *forms_ : oneName;
  const std::optional<std::string> stored = key_.Read();
  return stored && RunValueNamesFile(*stored, PathUtf8(executablePath_()), forms) &&
         !key_.TurnedOff();
}

void StartupEntry::Apply(bool wanted) {
  OneNameForms oneName;
  PathForms& forms = forms_ != nullptr ? *forms_ : oneName;
  const std::string path = PathUtf8(executablePath_());
  const std::optional<std::string> stored = key_.Read();
  RunValueChange change = RunValueChange::kNone;
  std::optional<std::string> value;
  if (wanted) {
    value = FittingRunValueFor(path, forms);
    // Windows would cut the command line and start nothing: refused before anything changes.
    if (!value) throw Exception(kPathTooLong);
    change = stored == value ? RunValueChange::kNone : RunValueChange::kWrite;
  } else if (stored && RunValueNamesFile(*stored, path, forms)) {
    change = RunValueChange::kDelete;
  }
  switch (change) {
    case RunValueChange::kNone:
      break;
    case RunValueChange::kWrite:
      if (!key_.Write(*value)) throw Exception(kCannotRegister);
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
