#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace koyomaru {

// The value "Koyomaru" of the current user's Run key, as UTF-8 text, and Windows' record of
// whether the user turned it off. On Windows the registry; tests use a double that behaves as
// Windows does.
class RunKey {
 public:
  virtual ~RunKey() = default;
  // The stored text, or nothing when there is no such value (or it holds no text).
  virtual std::optional<std::string> Read() = 0;
  // False when the registry refuses.
  virtual bool Write(std::string_view value) = 0;
  // True also when there was nothing to delete.
  virtual bool Delete() = 0;

  // Whether the user turned the value off in Task Manager's start-up list (or in Settings,
  // Apps, Startup): Windows then leaves the program alone at sign-in though the value stands.
  virtual bool TurnedOff() = 0;
  // Forgets that choice, so that the value starts the program again. True also when there was
  // none.
  virtual bool ClearTurnedOff() = 0;
};

}  // namespace koyomaru
