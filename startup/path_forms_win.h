#pragma once

#include "startup/run_value.h"

namespace koyomaru {

// A file's names as the file system keeps them: GetShortPathNameW and GetLongPathNameW.
class Win32PathForms : public PathForms {
 public:
  std::optional<std::string> ShortForm(std::string_view path) override;
  std::string LongForm(std::string_view path) override;
};

}  // namespace koyomaru
