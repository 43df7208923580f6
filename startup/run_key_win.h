#pragma once

#include "startup/run_key.h"

namespace koyomaru {

// The value "Koyomaru" under HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run.
class Win32RunKey : public RunKey {
 public:
  std::optional<std::string> Read() override;
  bool Write(std::string_view value) override;
  bool Delete() override;
};

}  // namespace koyomaru
