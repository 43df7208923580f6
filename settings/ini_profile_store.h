#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "settings/file_replace.h"
#include "settings/profile_store.h"

namespace koyomaru {

// The profile functions where Windows does not supply them: every call reads the whole file
// anew, and a write replaces the file in one step, so the file is either as it was or as it
// should be after the write.
class IniProfileStore : public ProfileStore {
 public:
  IniProfileStore() : IniProfileStore(SystemReplaceSteps()) {}
  explicit IniProfileStore(FileReplaceSteps steps) : steps_(std::move(steps)) {}

  std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view fallback) override;
  bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value) override;

 private:
  FileReplaceSteps steps_;
};

}  // namespace koyomaru
