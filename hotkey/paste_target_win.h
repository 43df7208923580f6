#pragma once

#include "hotkey/hotkey_press.h"

namespace koyomaru {

// The foreground window's process and its token's integrity level, against this program's.
class Win32PasteTargetProbe : public PasteTargetProbe {
 public:
  std::uint32_t ForegroundProcess() override;
  TargetLevel LevelOf(std::uint32_t process) override;
};

}  // namespace koyomaru
