#include <unistd.h>

#include <string>

#include "settings/module_path.h"

namespace koyomaru {

std::filesystem::path ExecutablePath() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return {};
    // readlink fills the whole buffer when the path might not fit: grow it and ask again.
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace koyomaru
