#pragma once

#include "startup/run_key.h"

namespace koyomaru {

// The value "Koyomaru" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run,
// and the binary value of the same name under ...\Explorer\StartupApproved\Run in which Task
// Manager and Settings keep whether the user switched it off (first byte odd).
class Win32RunKey : public RunKey {
 public:
  std::optional<std::string> Read() override;
  bool Write(std::string_view value) override;
  bool Delete() override;
  bool TurnedOff() override;
  bool ClearTurnedOff() override;
};

}  // namespace koyomaru
