#include <windows.h>

#include <string>

#include "settings/module_path.h"

namespace koyomaru {

std::filesystem::path ExecutablePath() {
  // The name may be longer than MAX_PATH (a long folder, or a "\\?\" start), and a cut one
  // names no file at all, so the room grows until the whole name fits.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    if (buffer.size() >= 32768) return {};  // no Windows path is longer
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace koyomaru
