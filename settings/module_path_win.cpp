#include <windows.h>

#include <cstring>
#include <string>

#include "settings/module_path.h"

namespace koyomaru {

std::string ExecutablePath() {
  char buffer[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  // An over-long path comes back cut and, on older systems, without its NUL.
  return std::string(buffer, strnlen(buffer, MAX_PATH));
}

}  // namespace koyomaru
